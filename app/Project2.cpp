// Quorvel Calculator: the command line, then the application, its one window and the loop.
#include "CommandLine.h"
#include "StartedCalculator.h"

#include <optional>

int main(int argc, char* argv[]) {
    // Before Qt reads the arguments or opens a display: the help, the version or an unknown
    // option end the program here.
    if (const std::optional<int> status = quorvel::PrepareToStart(argc, argv)) {
        return *status;
    }
    quorvel::TStartedCalculator calculator(argc, argv);
    return calculator.Exec();
}
