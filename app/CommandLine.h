#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvel {

enum class TCommandAction { Run, ShowHelp, ShowVersion, Refuse };

struct TCommandLine {
    TCommandAction Action = TCommandAction::Run;
    std::string Error; // Refuse: the line for standard error, after the program's name, in UTF-8
    bool PlatformGiven = false; // Run: a -platform option chooses Qt's platform
};

// Reads the arguments after the program's name in order, up to the first that decides: -h or
// --help, -v or --version, or one that is none of Qt's options. Qt's options are passed over with
// their values, spelt as Qt 6 reads them.
TCommandLine ReadCommandLine(std::span<const std::string_view> arguments);

std::string UsageText();
std::string VersionText();

// The QT_QPA_PLATFORM to set before Qt starts, or nothing to leave Qt's own choice. In a session
// with an X display (Wayland desktops run XWayland) the window goes to X first, then to native
// Wayland; the arguments are the environment's QT_QPA_PLATFORM and DISPLAY, null when unset.
std::optional<std::string> PlatformToSet(const char* qpaPlatform, const char* display,
                                         bool platformGiven);

// Qt's scale settings from the environment (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS,
// QT_FONT_DPI; null when unset): the first whose value Qt would take but that cannot give a
// usable window (Qt then waits for ever without one, or makes one of gigabytes), as the line to
// refuse it with. A scale factor must be above 0 and at most 16, a font resolution at most 16 ×
// 96 DPI; a value Qt does not read as a number it ignores, and so does this.
std::optional<std::string>
UnusableScaleSetting(const char* scaleFactor, const char* screenScaleFactors, const char* fontDpi);

enum class TStartupFailure {
    NoDisplay,  // no platform plugin started, and a display could not be reached
    NoPlatform, // no platform plugin started, for another reason
    Other,      // any other fatal message
};

// Why Qt's fatal start-up message came, from its text and the texts of the messages before it.
TStartupFailure ClassifyStartupFailure(std::string_view fatal,
                                       std::span<const std::string> earlier);

// The one line a start without a display prints on standard error, in the user's language.
std::string NoDisplayLine();

// At the top of main(), before Qt sees the arguments: chooses the user's language, prints the help
// or the version, or refuses what is not Qt's, and gives the exit status then; otherwise sets the
// platform to try.
std::optional<int> PrepareToStart(int argc, char* argv[]);

} // namespace quorvel
