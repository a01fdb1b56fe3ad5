// quorvel-keys: runs the calculator engine without a window. Each key token prints the display
// text, "M" or "-" for the memory lamp, and on failure the text the error box would show.
#include "Engine.h"
#include "Faults.h"
#include "KeyTable.h"
#include "MemoryWindow.h"
#include "NumberText.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace quorvel;

namespace {

// Turns arguments or standard input into key presses, one output line per key. Options are settled
// first, because the separator has to be known when the one TKeyRunner is built; its window and
// engine then carry the state from key to key. A key that fails in the engine only adds text to
// its line and the run goes on, while bad usage and read or write errors leave through Fail with a
// non-zero status. Output is buffered, so each way to status 0 passes through FlushOutput.
constexpr int BadUsage = 2;
constexpr int OutputFailed = 1;

const char* const Usage =
    "usage: quorvel-keys [--separator C] [KEY ...]\n"
    "Runs the keys given, or read from standard input, on the calculator and prints, per key,\n"
    "the display, the memory lamp (M or -) and any error.\n"
    "\n"
    "  --separator C   the decimal separator (default: the locale's, LC_NUMERIC)\n"
    "  -h, --help      show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "The keys and the output are described in quorvel-keys(1).\n";

// Flushes standard output first, so the lines of the keys already run come out ahead of the
// message. It never returns, and callers rely on that: the code after a call assumes the check
// held.
[[noreturn]] void Fail(int status, const std::string& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "quorvel-keys: %s\n", message.c_str());
    std::exit(status);
}

// A full disk or closed pipe may show only when the buffer is written out, after each fwrite has
// seemed to succeed.
void FlushOutput() {
    if (std::fflush(stdout) != 0) {
        Fail(OutputFailed, std::string("cannot write to standard output: ") + std::strerror(errno));
    }
}

class TKeyRunner {
public:
    explicit TKeyRunner(char separator) : Engine(Window, separator) { Engine.FormActivate(); }

    // An unknown token ends the run with status 2, but the keys before it have already run and
    // printed their lines.
    void Press(std::string_view token) {
        const TKeyBinding* key = FindKeyByToken(token);
        if (key == nullptr) {
            Fail(BadUsage, "unknown key " + Quoted(token));
        }
        const std::optional<std::string> failure = Engine.Press(*key);
        std::string line = Window.Display;
        line += Window.LampLit() ? "\tM" : "\t-";
        if (failure.has_value()) {
            line += '\t';
            line += *failure;
        }
        line += '\n';
        if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() ||
            std::ferror(stdout)) {
            Fail(OutputFailed,
                 std::string("cannot write to standard output: ") + std::strerror(errno));
        }
    }

private:
    // Declared before Engine, whose constructor is handed it: members are built in this order and
    // destroyed in reverse.
    TMemoryWindow Window;
    TCalcEngine Engine;
};

// Keys on standard input are separated by blanks or line ends; they run as they arrive.
void PressKeysFromInput(TKeyRunner& runner) {
    std::string token;
    // An int, so that EOF stays distinct from each byte value.
    for (int c = std::getchar();; c = std::getchar()) {
        // EOF ends a token as a blank does, so in "2 +" without a line end the "+" still runs.
        // Repeated blanks leave the token empty and press nothing.
        if (c == EOF || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            if (!token.empty()) {
                runner.Press(token);
                token.clear();
            }
            if (c == EOF) {
                break;
            }
        } else {
            token += static_cast<char>(c);
            // No key is this long: reported at once, so a stream without blanks cannot fill the
            // memory.
            if (token.size() > QuotedBytes) {
                // Counts on Press not returning for such a token, which is not cleared here.
                runner.Press(token);
            }
        }
    }
    // getchar gives EOF for a read error as well as for the end of input; only ferror tells them
    // apart.
    if (std::ferror(stdin)) {
        Fail(OutputFailed, "cannot read standard input");
    }
}

std::optional<char> SeparatorFrom(std::string_view value) {
    // The size is tested first, so an empty value is never indexed. It counts bytes: a character
    // that takes two in UTF-8 is refused.
    if (value.size() != 1 || !IsUsableSeparator(value[0])) {
        return std::nullopt;
    }
    return value[0];
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN); // a closed pipe shows as a write error, reported below

    // Zero means no option chose one; an argument cannot contain that character.
    char separator = 0;
    int first = 1;
    // Options come before the first key; "-" and "+/-" are keys, so only "-h" is taken with one
    // dash.
    while (first < argc && (std::string_view(argv[first]).starts_with("--") ||
                            std::string_view(argv[first]) == "-h")) {
        const std::string_view option = argv[first];
        if (option == "--help" || option == "-h") {
            std::fputs(Usage, stdout);
            FlushOutput();
            return 0;
        }
        if (option == "--version") {
            std::fputs("quorvel-keys (Quorvel Calculator) " QUORVEL_VERSION "\n", stdout);
            FlushOutput();
            return 0;
        }
        std::optional<std::string_view> value;
        if (option == "--separator") {
            if (first + 1 >= argc) {
                Fail(BadUsage, "option '--separator' needs a character");
            }
            // Steps onto the value, and the increment at the loop's end steps past it: with
            // "--separator , 5", first goes 1, 2, 3 and the keys start at argv[3].
            value = argv[++first];
        } else if (option.starts_with("--separator=")) {
            value = option.substr(std::strlen("--separator="));
        } else {
            Fail(BadUsage, "unknown option " + Quoted(option) + " (see --help)");
        }
        const std::optional<char> chosen = SeparatorFrom(*value);
        if (!chosen) {
            Fail(BadUsage, "bad separator " + Quoted(*value) +
                               ": give one character other than a digit, a sign, a blank or E");
        }
        separator = *chosen;
        ++first;
    }
    if (separator == 0) {
        separator = ReadDecimalSeparator();
    }

    TKeyRunner runner(separator);
    if (first == argc) {
        // On a terminal each result shows as its line ends. The mode has to be set before anything
        // is written to the stream.
        if (isatty(fileno(stdout))) {
            std::setvbuf(stdout, nullptr, _IOLBF, 0);
        }
        PressKeysFromInput(runner);
    } else {
        for (int i = first; i < argc; ++i) {
            runner.Press(argv[i]);
        }
    }
    FlushOutput();
    return 0;
}
