// Quorvel Calculator: the numeric settings, the application, its one window and the loop.
#include "Application.h"
#include "CommandLine.h"
#include "Extended.h"
#include "NumberText.h"
#include "StartupMessages.h"
#include "Unit3.h"

#include <QApplication>
#include <optional>

int main(int argc, char* argv[]) {
    // Before Qt reads the arguments or opens a display: the help, the version or an unknown
    // option end the program here.
    if (const std::optional<int> status = quorvel::PrepareToStart(argc, argv)) {
        return *status;
    }
    quorvel::HoldStartupMessages();

    // The numeric settings hold before anything else runs; the separator is read once, here.
    quorvel::MakeFloatingPointSettings();
    const char separator = quorvel::ReadDecimalSeparator();

    QApplication application(argc, argv);
    quorvel::PrepareApplication();

    // Showing the window runs FormActivate; it is made the active window too, as a desktop would,
    // and on an X server without a window manager. Closing the window ends the loop.
    quorvel::TForm1 Form1(separator);
    Form1.show();
    Form1.activateWindow();
    return application.exec();
}
