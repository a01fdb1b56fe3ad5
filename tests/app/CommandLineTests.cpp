/*
 * Checks what the calculator decides before its window exists: what the arguments ask for, which
 * platform Qt should try, whether a scale setting is usable and why Qt failed to start. The
 * decisions are plain function calls that take their input as parameters, so most tests walk a
 * table of inputs and expected answers, and a failing row prints its input because rows have no
 * names. The state shared between tests is the language chosen with UseLanguages: the test that
 * changes it must put it back, as the others compare English texts.
 */
#include "CommandLine.h"
#include "Translations.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {
namespace {

using enum TCommandAction;

// One command line and the answer expected for it. Action and Error are compared in each row;
// PlatformGiven only where the program would run.
struct TArgumentsCase {
    // Views of string literals, which live as long as the program, so the static table can hold
    // them without copies.
    std::vector<std::string_view> Arguments;
    TCommandAction Action;
    const char* Error; // Refuse only
    // True only when -platform stands as an option of its own. In "-qwindowtitle -platform" the
    // second word is the title's value, so that row keeps false.
    bool PlatformGiven = false;
};

// Rows pin three kinds of option with a value: -platform takes the next argument only, -dialogs
// and -fontengine take "=" only, -style takes either. So "-platform=xcb" is an unknown option,
// while "-dialogs" alone is a known one lacking its value, and "--style=" counts as missing too
// and is quoted without its "=". The cut in the last rows goes by bytes and may split a character:
// of a final é only the first byte is left, shown as \xC3.
const TArgumentsCase ArgumentsCases[] = {
    {{}, Run, ""},
    {{"-h"}, ShowHelp, ""},
    {{"--help"}, ShowHelp, ""},
    {{"-v"}, ShowVersion, ""},
    {{"--version"}, ShowVersion, ""},
    // The first argument that decides wins, as the arguments are read in order.
    {{"--help", "--bogus"}, ShowHelp, ""},
    {{"--bogus", "--help"}, Refuse, "unknown option '--bogus' (see --help)"},
    {{"-v", "-h"}, ShowVersion, ""},
    {{"-reverse", "--version"}, ShowVersion, ""},
    // Qt's options with one or two dashes; a value is the next argument, whatever it looks like.
    {{"-platform", "offscreen"}, Run, "", true},
    {{"--platform", "xcb"}, Run, "", true},
    {{"-platformpluginpath", "/opt/qt/plugins", "-platformtheme", "gtk3", "-plugin", "evdev"},
     Run,
     ""},
    {{"-qwindowgeometry", "100x100+50+50", "-qwindowicon", "calc", "--qwindowtitle", "Calc"},
     Run,
     ""},
    {{"-display", ":1", "-geometry", "+0+0", "-session", "1234_5", "-reverse", "--widgetcount"},
     Run,
     ""},
    {{"-style", "fusion", "--stylesheet", "a.qss", "-qmljsdebugger", "port:1234"}, Run, ""},
    {{"-qwindowtitle", "--help"}, Run, ""},
    {{"-qwindowtitle", "-platform"}, Run, ""},
    {{"-display", ""}, Run, ""},
    // "=" only where Qt reads it.
    {{"-style=fusion", "--stylesheet=a.qss", "-qmljsdebugger=port:1234,block"}, Run, ""},
    {{"-dialogs=none", "--fontengine=freetype"}, Run, ""},
    {{"-platform=xcb"}, Refuse, "unknown option '-platform=xcb' (see --help)"},
    {{"--qwindowtitle=Calc"}, Refuse, "unknown option '--qwindowtitle=Calc' (see --help)"},
    {{"-reverse=yes"}, Refuse, "unknown option '-reverse=yes' (see --help)"},
    // A missing value.
    {{"-platform"}, Refuse, "option '-platform' needs a value (see --help)"},
    {{"-reverse", "--display"}, Refuse, "option '--display' needs a value (see --help)"},
    {{"-style"}, Refuse, "option '-style' needs a value (see --help)"},
    {{"--style="}, Refuse, "option '--style' needs a value (see --help)"},
    {{"-dialogs"}, Refuse, "option '-dialogs' needs a value, as in -dialogs=VALUE (see --help)"},
    {{"-fontengine", "freetype"},
     Refuse,
     "option '-fontengine' needs a value, as in -fontengine=VALUE (see --help)"},
    // Anything else.
    {{"--bogus"}, Refuse, "unknown option '--bogus' (see --help)"},
    {{"5"}, Refuse, "unknown option '5' (see --help)"},
    {{"-"}, Refuse, "unknown option '-' (see --help)"},
    {{"--"}, Refuse, "unknown option '--' (see --help)"},
    {{""}, Refuse, "unknown option '' (see --help)"},
    {{"-help"}, Refuse, "unknown option '-help' (see --help)"},
    {{"--v"}, Refuse, "unknown option '--v' (see --help)"},
    {{"-V"}, Refuse, "unknown option '-V' (see --help)"},
    {{"---reverse"}, Refuse, "unknown option '---reverse' (see --help)"},
    {{"-Platform", "xcb"}, Refuse, "unknown option '-Platform' (see --help)"},
    {{"-title", "Calc"}, Refuse, "unknown option '-title' (see --help)"},
    {{"-platform", "xcb", "extra"}, Refuse, "unknown option 'extra' (see --help)"},
    // Quoted as one line of plain ASCII; past 64 bytes cut.
    {{"--bo\ngus\x7F"}, Refuse, "unknown option '--bo\\x0Agus\\x7F' (see --help)"},
    {{"--größe"}, Refuse, "unknown option '--gr\\xC3\\xB6\\xC3\\x9Fe' (see --help)"},
    {{"-style\\=x"}, Refuse, "unknown option '-style\\x5C=x' (see --help)"},
    {{"--%1%2"}, Refuse, "unknown option '--%1%2' (see --help)"}, // placed once, not read again
    {{"--xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
     Refuse,
     "unknown option '--xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx' (see "
     "--help)"},
    {{"--xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxy"},
     Refuse,
     "unknown option '--xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'... (see "
     "--help)"},
    {{"--xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxé"},
     Refuse,
     "unknown option '--xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\\xC3'... "
     "(see --help)"},
};

TEST(CommandLine, AnswersHelpAndVersionAndRefusesWhatIsNotQts) {
    for (const TArgumentsCase& one : ArgumentsCases) {
        // Brackets keep an empty argument visible: {"-display", ""} prints as " [-display] []",
        // which differs from "-display" alone.
        std::string shown;
        for (const std::string_view argument : one.Arguments) {
            shown += " [" + std::string(argument) + "]";
        }
        const TCommandLine commandLine = ReadCommandLine(one.Arguments);
        EXPECT_EQ(commandLine.Action, one.Action) << shown;
        EXPECT_EQ(commandLine.Error, one.Error) << shown;
        // After a refusal the flag is left unchecked: "-platform xcb extra" has already read a
        // platform when "extra" is refused, and the table makes no promise about the flag there.
        if (one.Action == TCommandAction::Run) {
            EXPECT_EQ(commandLine.PlatformGiven, one.PlatformGiven) << shown;
        }
    }
}

TEST(CommandLine, UsageNamesTheProgramItsOptionsQtsAndTheManual) {
    const std::string usage = UsageText();
    // Only the first line is compared whole; the option list below it is checked by its parts, so
    // its layout can change without touching this test.
    EXPECT_EQ(usage.substr(0, usage.find('\n')),
              "quorvel-calculator: Quorvel Calculator, a small exact desktop calculator");
    // "-fontengine=VALUE" must be shown with its "=", since the reader refuses that option when
    // the value follows as a separate argument.
    for (const char* part : {"-h, --help", "-v, --version", "Qt's standard options",
                             "-platform NAME", "-fontengine=VALUE", "man quorvel-calculator"}) {
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(usage.back(), '\n');
    EXPECT_EQ(VersionText(), "Quorvel Calculator 1.1.0.0\n");
}

// In the user's language before Qt's application object exists, which this test never makes.
TEST(CommandLine, SpeaksTheUsersLanguageBeforeQtStarts) {
    // An assertion that ends the test, because the German texts below mean nothing unless "de" was
    // taken. The list runs from the most specific name to the plainest, and the answer is the name
    // that was used.
    ASSERT_EQ(UseLanguages({"de-DE", "de-Latn-DE", "de"}), "de");
    const std::vector<std::string_view> bogus = {"--bogus"};
    // Both texts are fetched while German is active and compared after the reset, so a failed
    // comparison cannot leave German behind for later tests.
    const std::string error = ReadCommandLine(bogus).Error;
    const std::string usage = UsageText();
    UseLanguages({});
    EXPECT_EQ(error, "unbekannte Option '--bogus' (siehe --help)");
    EXPECT_EQ(usage.substr(0, usage.find('\n')),
              "quorvel-calculator: Quorvel Calculator, ein kleiner, exakter Taschenrechner für den "
              "Desktop");
    // The spaces belong to the text searched for: the translated description must still start in
    // its column.
    EXPECT_NE(usage.find("  -v, --version  die Version anzeigen und beenden\n"), std::string::npos);
    EXPECT_NE(usage.find("-platform NAME"), std::string::npos); // Qt's options stay Qt's
    // The same arguments give English again, so the message follows the language in force at the
    // call, not the one of an earlier call.
    EXPECT_EQ(ReadCommandLine(bogus).Error, "unknown option '--bogus' (see --help)");
}

// A value is set only when three things hold: no platform is named in the environment, none was
// given as an option, and a display is named. An empty string counts as unset for both variables.
TEST(Platform, PrefersXThenWaylandWhenNothingElseChooses) {
    struct TCase {
        const char* QpaPlatform;
        const char* Display;
        bool PlatformGiven;
        // No value means the platform setting is left as it is. Otherwise this is Qt's list of
        // platforms, tried from left to right.
        std::optional<std::string> Set;
    };
    const TCase cases[] = {
        {nullptr, ":0", false, "xcb;wayland"},
        {"", ":0", false, "xcb;wayland"},
        {nullptr, "localhost:10.0", false, "xcb;wayland"},
        {"wayland", ":0", false, std::nullopt},
        {"offscreen", ":0", false, std::nullopt},
        {nullptr, ":0", true, std::nullopt},
        {nullptr, nullptr, false, std::nullopt},
        {nullptr, "", false, std::nullopt},
        {"", "", false, std::nullopt},
    };
    for (const TCase& one : cases) {
        EXPECT_EQ(PlatformToSet(one.QpaPlatform, one.Display, one.PlatformGiven), one.Set)
            << (one.QpaPlatform ? one.QpaPlatform : "(unset)") << " "
            << (one.Display ? one.Display : "(unset)") << " " << one.PlatformGiven;
    }
}

// A factor must be above 0 and at most 16, a font resolution at most 1536. Text that Qt would not
// read as a number passes, since it has no effect.
TEST(ScaleSetting, RefusesWhatCannotGiveAUsableWindow) {
    struct TCase {
        const char* ScaleFactor;
        const char* ScreenScaleFactors;
        const char* FontDpi;
        std::optional<std::string> Refused;
    };
    const std::string factor = " is not a usable scale factor: give a number above 0 and at most "
                               "16, or unset it";
    const std::string dpi = " is not a usable font resolution: give at most 1536 dots per inch, "
                            "or unset it";
    // The limits are tested on both sides: 16 passes and 16.0001 does not, 1536 passes and 1537
    // does not. The same text can differ by setting: "1e9" is a number as a factor and refused,
    // but not as a font resolution, so it is ignored there. One bad entry in the screen list
    // refuses the list, and the message quotes the whole value, as with "1;100".
    const TCase cases[] = {
        {nullptr, nullptr, nullptr, std::nullopt},
        {"1", "2", "96", std::nullopt},
        {"16", "0.5;16", "1536", std::nullopt},
        {" +1.5 ", "DP-1=1.25;HDMI-1=2", "-5", std::nullopt},
        // What Qt does not read as a number it ignores.
        {"", "", "", std::nullopt},
        {"abc", "two;x=;=", "96dpi", std::nullopt},
        {"0x10", nullptr, "1e9", std::nullopt},
        {"0", nullptr, nullptr, "QT_SCALE_FACTOR '0'" + factor},
        {"-1", nullptr, nullptr, "QT_SCALE_FACTOR '-1'" + factor},
        {"16.0001", nullptr, nullptr, "QT_SCALE_FACTOR '16.0001'" + factor},
        {"1e9", nullptr, nullptr, "QT_SCALE_FACTOR '1e9'" + factor},
        {"nan", nullptr, nullptr, "QT_SCALE_FACTOR 'nan'" + factor},
        {"inf", nullptr, nullptr, "QT_SCALE_FACTOR 'inf'" + factor},
        {nullptr, "1;100", nullptr, "QT_SCREEN_SCALE_FACTORS '1;100'" + factor},
        {nullptr, "DP-1=2;HDMI-1=0", nullptr, "QT_SCREEN_SCALE_FACTORS 'DP-1=2;HDMI-1=0'" + factor},
        {nullptr, nullptr, "100000", "QT_FONT_DPI '100000'" + dpi},
        {nullptr, nullptr, "1537", "QT_FONT_DPI '1537'" + dpi},
        // The first refused, in the order Qt applies them.
        {"0", "100", "100000", "QT_SCALE_FACTOR '0'" + factor},
        {"2", "100", "100000", "QT_SCREEN_SCALE_FACTORS '100'" + factor},
    };
    const auto shown = [](const char* value) { return value != nullptr ? value : "(unset)"; };
    for (const TCase& one : cases) {
        EXPECT_EQ(UnusableScaleSetting(one.ScaleFactor, one.ScreenScaleFactors, one.FontDpi),
                  one.Refused)
            << shown(one.ScaleFactor) << " " << shown(one.ScreenScaleFactors) << " "
            << shown(one.FontDpi);
    }
}

// Qt 6.4's own words, as it prints them when no platform plugin starts.
TEST(StartupFailure, IsNoDisplayOnlyWhenADisplayCouldNotBeReached) {
    // Qt ends with this same text whether the display is missing or the plugin is, so the cause
    // has to come from the warnings printed before it. That xcb is listed here as available says
    // nothing about the display.
    const std::string fatal =
        "This application failed to start because no Qt platform plugin could be initialized. "
        "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
        "minimal, linuxfb, offscreen, xcb, eglfs, vnc, vkkhrdisplay, minimalegl.\n";
    // "Even though it was found" separates a plugin that is installed but could not start from one
    // that "could not find" reports as absent.
    const std::string xcbLoad =
        "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.";
    const std::string noWayland = "Could not find the Qt platform plugin \"wayland\" in \"\"";
    // A warning that has nothing to do with displays, to show that the mere presence of warnings
    // does not change the answer.
    const std::vector<std::string> paths = {
        "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/x'"};

    // The name after "display" is empty here, as when no display is set; the next list names one
    // that does not answer. Both must count.
    const std::vector<std::string> noDisplay = {"could not connect to display ", xcbLoad};
    // Also holds a missing wayland plugin: the display that could not be reached outweighs it, and
    // the answer stays NoDisplay.
    const std::vector<std::string> deadDisplay = {"could not connect to display :99", xcbLoad,
                                                  noWayland};
    const std::vector<std::string> noWaylandDisplay = {
        "Failed to create wl_display (No such file or directory)",
        "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found."};
    const std::vector<std::string> unknownPlatform = {
        "Could not find the Qt platform plugin \"nosuch\" in \"\""};
    const std::vector<std::string> none;

    EXPECT_EQ(ClassifyStartupFailure(fatal, noDisplay), TStartupFailure::NoDisplay);
    EXPECT_EQ(ClassifyStartupFailure(fatal, deadDisplay), TStartupFailure::NoDisplay);
    EXPECT_EQ(ClassifyStartupFailure(fatal, noWaylandDisplay), TStartupFailure::NoDisplay);
    EXPECT_EQ(ClassifyStartupFailure(fatal, unknownPlatform), TStartupFailure::NoPlatform);
    EXPECT_EQ(ClassifyStartupFailure(fatal, none), TStartupFailure::NoPlatform);
    EXPECT_EQ(ClassifyStartupFailure(fatal, paths), TStartupFailure::NoPlatform);
    // The final message is weighed first: when it is not the one about platform plugins, the
    // answer is Other, even after warnings that would otherwise mean NoDisplay.
    EXPECT_EQ(ClassifyStartupFailure("Could not find DRM device!", paths), TStartupFailure::Other);
    EXPECT_EQ(ClassifyStartupFailure("Could not find DRM device!", noDisplay),
              TStartupFailure::Other);
}

} // namespace
} // namespace quorvel
