#pragma once

#include "Unit3.h"

#include <QApplication>
#include <optional>

namespace quorvel {

// The calculator started as the program starts it: Qt's start-up messages held back
// (StartupMessages.h), the numeric settings made and the separator read before Qt starts, the
// application prepared, then the one window built, shown and made the active window, as a desktop
// would, and on an X server without a window manager. The leak run starts the calculator through
// it too, so memcheck watches the real start-up. Closing the window ends Exec's loop.
class TStartedCalculator {
public:
    TStartedCalculator(int& argc, char* argv[]);
    TStartedCalculator(const TStartedCalculator&) = delete;
    TStartedCalculator& operator=(const TStartedCalculator&) = delete;

    TForm1& Form() { return *Form1; }
    int Exec();

private:
    const char Separator;
    QApplication Application;
    std::optional<TForm1> Form1; // built once the application is prepared
};

} // namespace quorvel
