/*
 * Decides, before Qt's application object exists, whether the program goes on to start or ends
 * with an exit status. PrepareToStart drives the rest: it picks the language, has ReadCommandLine
 * sort the arguments, and only for a normal run checks the scale settings and chooses the platform
 * through the environment. The parsing and checking functions take their input as parameters and
 * return a decision, while printing, getenv and setenv stay in Print and PrepareToStart.
 * NoDisplayLine and ClassifyStartupFailure serve a later moment, when the message handler has
 * caught a fatal message from Qt.
 */
#include "CommandLine.h"

#include "Faults.h"
#include "Translations.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace quorvel {

namespace {

// Also the status for an unusable scale setting in the environment, not just for bad arguments.
constexpr int BadUsage = 2;
constexpr int StartFailed = 1;

// How a Qt option takes its value. Qt 6.4 reads "-style=fusion" and "-stylesheet=FILE" and
// "-qmljsdebugger=ARGS", but not "-platform=xcb": that one would reach Qt as a stray argument.
enum class TValue {
    None,         // -reverse
    Next,         // -platform xcb
    NextOrJoined, // -style fusion, -style=fusion
    JoinedOnly,   // -dialogs=none: the Windows plugin's options, passed on and unused here
};

// The kind decides what ReadCommandLine does with the argument after the option and with an "="
// inside it, so a wrong kind here makes it skip an option as a value, or refuse a value as an
// unknown option.
struct TQtOption {
    std::string_view Name; // without the leading dash
    TValue Value;
};

// Qt GUI reads most of them, Qt Widgets -stylesheet and -widgetcount, Qt Core -qmljsdebugger, and
// the X platform -display and -geometry.
constexpr TQtOption QtOptions[] = {
    {"platform", TValue::Next},
    {"platformpluginpath", TValue::Next},
    {"platformtheme", TValue::Next},
    {"plugin", TValue::Next},
    {"qwindowgeometry", TValue::Next},
    {"qwindowicon", TValue::Next},
    {"qwindowtitle", TValue::Next},
    {"display", TValue::Next},
    {"geometry", TValue::Next},
    {"session", TValue::Next},
    {"style", TValue::NextOrJoined},
    {"stylesheet", TValue::NextOrJoined},
    {"qmljsdebugger", TValue::NextOrJoined},
    {"dialogs", TValue::JoinedOnly},
    {"fontengine", TValue::JoinedOnly},
    {"reverse", TValue::None},
    {"widgetcount", TValue::None},
};

// The match is exact and case-sensitive. No entry has an empty name, so an empty one finds
// nothing, which is how ReadCommandLine gets plain words refused. The pointer goes into the
// constant table and stays valid.
const TQtOption* FindQtOption(std::string_view name) {
    for (const TQtOption& option : QtOptions) {
        if (option.Name == name) {
            return &option;
        }
    }
    return nullptr;
}

// The text carries no program name and no line end; PrepareToStart adds both when it prints the
// error.
TCommandLine Refused(const QString& error) {
    TCommandLine refused;
    refused.Action = TCommandAction::Refuse;
    refused.Error = error.toStdString();
    return refused;
}

QString Quote(std::string_view argument) {
    return QString::fromStdString(Quoted(argument));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Writes the whole text to standard output; a failure is reported and gives the exit status.
int Print(const std::string& text) {
    // Standard output is buffered, so fputs can succeed although nothing has been written yet; a
    // full disk or a closed pipe may show up only at the flush.
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        // errno is read first, before the translation and the printing below can change it.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        std::fprintf(
            stderr, "quorvel-calculator: %s\n",
            qPrintable(
                Translated("CommandLine", "cannot write to standard output: %1").arg(reason)));
        return StartFailed;
    }
    return 0;
}

// A number as Qt reads one from the environment (QByteArray::toDouble, toInt): blanks around it,
// an optional "+"; "nan" and "inf" are numbers too. Nothing for a text Qt would not read, which Qt
// then ignores.
std::optional<double> QtNumber(std::string_view text, bool integer) {
    // The cast matters: isspace is undefined for a negative char, which a byte above 127 can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    // from_chars does not accept a leading "+", so it is taken off here. In "+-5" it stays on, so
    // that the text fails to parse instead of being read as -5.
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-') {
        text.remove_prefix(1);
    }
    double value = 0;
    const char* const end = text.data() + text.size();
    std::from_chars_result read{};
    if (integer) {
        long long whole = 0;
        read = std::from_chars(text.data(), end, whole);
        value = static_cast<double>(whole);
    } else {
        read = std::from_chars(text.data(), end, value);
    }
    // The whole text must be used up: "2x" stops at the "x" and gives nothing, as does "96.5" read
    // as an integer, which stops at the point. A number out of range sets ec and gives nothing
    // too.
    if (text.empty() || read.ec != std::errc{} || read.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// The refusal texts spell this limit out as 16 and, times 96, as 1536, so a change here needs
// those texts and their translations changed as well.
constexpr double MaximumScale = 16;

// "nan" and "inf" get through QtNumber as numbers and are turned down here.
bool UsableScale(double scale) {
    return std::isfinite(scale) && scale > 0 && scale <= MaximumScale;
}

std::string RefusedScale(const char* name, std::string_view value) {
    // Both values go into one arg call, which fills the places in a single pass. With two chained
    // calls, a "%2" inside the user's text would itself be replaced.
    return Translated("Startup", "%1 %2 is not a usable scale factor: give a number above 0 and "
                                 "at most 16, or unset it")
        .arg(QLatin1String(name), Quote(value))
        .toStdString();
}

} // namespace

// Unlike the texts from Refused and RefusedScale, this line already begins with the program's
// name, so the caller adds just the line end.
std::string NoDisplayLine() {
    return "quorvel-calculator: " +
           Translated("Startup",
                      "cannot open a display; without a desktop run: xvfb-run quorvel-calculator")
               .toStdString();
}

TCommandLine ReadCommandLine(std::span<const std::string_view> arguments) {
    TCommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Compared as a whole before the dashes are stripped, so "-help" is not taken as help: it
        // goes on to the table, is not found there and is refused.
        if (argument == "-h" || argument == "--help") {
            result.Action = TCommandAction::ShowHelp;
            return result;
        }
        if (argument == "-v" || argument == "--version") {
            result.Action = TCommandAction::ShowVersion;
            return result;
        }

        // One or two dashes, as Qt takes them; the value may follow an "=" in the same argument.
        std::string_view name = argument;
        // The longer prefix is tested first; otherwise "--style" would lose one dash and be looked
        // up as "-style". An argument without a dash gets an empty name and is refused as unknown.
        if (name.starts_with("--")) {
            name.remove_prefix(2);
        } else if (name.starts_with("-")) {
            name.remove_prefix(1);
        } else {
            name = {};
        }
        // Kept optional to tell "-style", whose value is the next argument, from "-style=", whose
        // value is there but empty.
        std::optional<std::string_view> joined;
        // The split is at the first "=", so a value may contain more of them: "-style=a=b" gives
        // the name "style" and the value "a=b".
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            joined = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const TQtOption* option = FindQtOption(name);
        if (option == nullptr ||
            (joined && (option->Value == TValue::None || option->Value == TValue::Next))) {
            return Refused(
                Translated("CommandLine", "unknown option %1 (see --help)").arg(Quote(argument)));
        }
        // The option as the user typed it, dashes included and value left out, for the messages
        // below: "--style=" is reported as "--style".
        const std::string_view spelt = argument.substr(0, argument.find('='));
        if (joined) {
            if (joined->empty()) {
                return Refused(Translated("CommandLine", "option %1 needs a value (see --help)")
                                   .arg(Quote(spelt)));
            }
        } else if (option->Value == TValue::JoinedOnly) {
            return Refused(
                Translated("CommandLine", "option %1 needs a value, as in %2=VALUE (see --help)")
                    .arg(Quote(spelt), QString::fromStdString(std::string(spelt))));
        } else if (option->Value != TValue::None) {
            // The option is the last argument, so there is no value to skip.
            if (i + 1 == arguments.size()) {
                return Refused(Translated("CommandLine", "option %1 needs a value (see --help)")
                                   .arg(Quote(spelt)));
            }
            ++i; // the value, whatever it looks like: Qt takes the next argument as it is
        }
        if (option->Name == "platform") {
            result.PlatformGiven = true;
        }
    }
    return result;
}

// The option list in this text is written by hand and not built from QtOptions, so an option added
// to the table has to be added here too.
std::string UsageText() {
    QString usage = QStringLiteral("quorvel-calculator: ");
    usage += Translated("CommandLine", "Quorvel Calculator, a small exact desktop calculator");
    usage += u'\n';
    usage += Translated("CommandLine", "Usage: %1 [OPTION]...").arg(u"quorvel-calculator");
    usage += QStringLiteral("\n\n  -h, --help     ");
    usage += Translated("CommandLine", "print this help and exit");
    usage += QStringLiteral("\n  -v, --version  ");
    usage += Translated("CommandLine", "print the version and exit");
    usage += QStringLiteral("\n\n");
    usage += Translated("CommandLine", "Qt's standard options are accepted and passed to Qt, with "
                                       "one or two leading dashes:");
    // Qt's options as Qt names them, in every language.
    usage += QStringLiteral(
        "\n"
        "  -platform NAME, -platformpluginpath PATH, -platformtheme NAME, -plugin NAME,\n"
        "  -display DISPLAY, -geometry GEOMETRY, -qwindowgeometry GEOMETRY, -qwindowicon ICON,\n"
        "  -qwindowtitle TITLE, -style STYLE, -stylesheet FILE, -session ID, -reverse,\n"
        "  -widgetcount, -qmljsdebugger ARGS, -dialogs=VALUE, -fontengine=VALUE\n"
        "  ");
    usage += Translated("CommandLine", "(-style, -stylesheet and -qmljsdebugger also as "
                                       "-style=STYLE; see qt6options(7)).");
    usage += QStringLiteral("\n\n");
    usage += Translated("CommandLine", "The calculator needs an X or Wayland display; without a "
                                       "desktop run it under\nxvfb-run. The manual: man "
                                       "quorvel-calculator");
    usage += u'\n';
    return usage.toStdString();
}

std::string VersionText() {
    // QUORVEL_VERSION has to be a string literal, since it is joined to its neighbours at compile
    // time. The line end belongs to the text because Print adds none.
    return "Quorvel Calculator " QUORVEL_VERSION "\n";
}

std::optional<std::string> PlatformToSet(const char* qpaPlatform, const char* display,
                                         bool platformGiven) {
    // A variable that is set but empty counts as unset, for both settings.
    const bool platformSet = qpaPlatform != nullptr && *qpaPlatform != '\0';
    const bool displaySet = display != nullptr && *display != '\0';
    if (platformSet || platformGiven || !displaySet) {
        return std::nullopt;
    }
    return "xcb;wayland";
}

// This relies on the wording of Qt's messages. If a text does not match, the result falls to
// NoPlatform or Other, and the message handler then shows what Qt said instead of the single line.
// One matching earlier message is enough, wherever it stands.
TStartupFailure ClassifyStartupFailure(std::string_view fatal,
                                       std::span<const std::string> earlier) {
    if (!Contains(fatal, "no Qt platform plugin could be initialized")) {
        return TStartupFailure::Other;
    }
    // The X plugin's and the Wayland plugin's words for a display they cannot reach.
    for (const std::string& message : earlier) {
        if (Contains(message, "could not connect to display") ||
            Contains(message, "Failed to create wl_display")) {
            return TStartupFailure::NoDisplay;
        }
    }
    return TStartupFailure::NoPlatform;
}

std::optional<std::string>
UnusableScaleSetting(const char* scaleFactor, const char* screenScaleFactors, const char* fontDpi) {
    if (scaleFactor != nullptr) {
        const std::optional<double> scale = QtNumber(scaleFactor, false);
        if (scale && !UsableScale(*scale)) {
            return RefusedScale("QT_SCALE_FACTOR", scaleFactor);
        }
    }
    // One factor for every screen in turn, or NAME=FACTOR for one, separated by ";".
    if (screenScaleFactors != nullptr) {
        // Traced for "1;HDMI=20;2": the entry "1" passes, then "HDMI=20" gives 20, which is above
        // 16, so the whole setting is refused and "2" is not looked at. An empty entry, as in
        // "1;;2", is no number and is passed over.
        std::string_view rest = screenScaleFactors;
        while (!rest.empty()) {
            const std::string_view entry = rest.substr(0, rest.find(';'));
            // Drops the entry and its ";". The last entry has no ";" after it, so without the min
            // this would remove one character more than is left, which is undefined.
            rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
            // The last "=" is used, so a screen name may itself contain one.
            const std::size_t equals = entry.rfind('=');
            const std::optional<double> scale = QtNumber(
                equals == std::string_view::npos ? entry : entry.substr(equals + 1), false);
            if (scale && !UsableScale(*scale)) {
                return RefusedScale("QT_SCREEN_SCALE_FACTORS", screenScaleFactors);
            }
        }
    }
    // Qt scales the window by the font resolution over 96 DPI; it ignores one of 0 or less.
    if (fontDpi != nullptr) {
        const std::optional<double> dpi = QtNumber(fontDpi, true);
        // 1536 is still accepted and 1537 is refused.
        if (dpi && *dpi > MaximumScale * 96) {
            return Translated("Startup", "%1 %2 is not a usable font resolution: give at most "
                                         "1536 dots per inch, or unset it")
                .arg(QStringLiteral("QT_FONT_DPI"), Quote(fontDpi))
                .toStdString();
        }
    }
    return std::nullopt;
}

std::optional<int> PrepareToStart(int argc, char* argv[]) {
    UseUserLanguages(); // the help and the messages are in the user's language too
    // With argc 0 there is no program name to skip, and the range has to begin at argv itself to
    // be empty rather than reversed. The views point into argv and copy no text.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const TCommandLine commandLine = ReadCommandLine(arguments);
    switch (commandLine.Action) {
    case TCommandAction::ShowHelp:
        return Print(UsageText());
    case TCommandAction::ShowVersion:
        return Print(VersionText());
    case TCommandAction::Refuse:
        std::fprintf(stderr, "quorvel-calculator: %s\n", commandLine.Error.c_str());
        return BadUsage;
    case TCommandAction::Run:
        break;
    }
    // Checked after the switch, so the help and the version can still be printed while a scale
    // setting is unusable.
    if (const std::optional<std::string> refused = UnusableScaleSetting(
            std::getenv("QT_SCALE_FACTOR"), std::getenv("QT_SCREEN_SCALE_FACTORS"),
            std::getenv("QT_FONT_DPI"))) {
        std::fprintf(stderr, "quorvel-calculator: %s\n", refused->c_str());
        return BadUsage;
    }
    if (const std::optional<std::string> platform = PlatformToSet(
            std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), commandLine.PlatformGiven)) {
        // Overwriting (the 1) is needed: the variable may exist with an empty value, which
        // PlatformToSet treats as unset and setenv would otherwise leave in place.
        setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
    }
    return std::nullopt;
}

} // namespace quorvel
