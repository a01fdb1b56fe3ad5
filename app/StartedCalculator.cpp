#include "StartedCalculator.h"

#include "Application.h"
#include "Fonts.h"
#include "NumberText.h"
#include "StartupMessages.h"

#include <cerrno>
#include <fcntl.h>

namespace quorvel {

namespace {

// Some launchers start programs with standard input, output or error closed. The next file Qt
// opens would then take that number, the X connection for one, and Qt's next warning would be
// written into it; /dev/null holds the place instead.
void OpenClosedStandardDescriptors() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) {
            open("/dev/null", O_RDWR); // the lowest free number: this one
        }
    }
}

// What holds before Qt starts; the separator is read once, here.
char PrepareBeforeQt() {
    OpenClosedStandardDescriptors();
    HoldStartupMessages();
    StartReadingFonts();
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
