// Quorvel Calculator: the numeric settings, the application, its one window and the loop.
#include "Extended.h"
#include "NumberText.h"
#include "Unit3.h"

#include <QApplication>

int main(int argc, char* argv[]) {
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
