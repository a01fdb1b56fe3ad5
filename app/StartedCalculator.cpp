#include "StartedCalculator.h"

#include "Application.h"
#include "Extended.h"
#include "Fonts.h"
#include "NumberText.h"
#include "StartupMessages.h"

namespace quorvel {

namespace {

// What holds before Qt starts; the separator is read once, here.
char PrepareBeforeQt() {
    HoldStartupMessages();
    StartReadingFonts();
    MakeFloatingPointSettings();
    return ReadDecimalSeparator();
}

} // namespace

TStartedCalculator::TStartedCalculator(int& argc, char* argv[])
    : Separator(PrepareBeforeQt()), Application(argc, argv) {
    PrepareApplication();
    // Showing the window runs FormActivate.
    Form1.emplace(Separator);
    Form1->show();
    Form1->activateWindow();
}

int TStartedCalculator::Exec() {
    return QApplication::exec();
}

} // namespace quorvel
