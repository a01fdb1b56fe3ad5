// The faces the window draws with: free faces from Debian in place of the layout's.
#include "Fonts.h"

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <future>
#include <string_view>
#include <system_error>

namespace quorvel {

namespace {

// The free face with the same role as each of the layout's: metric-compatible sans, an old-style
// serif with lining figures (a calculator's "1" must not look like an "I"), a chancery script and
// a bold condensed sans. Named directly, so no substitution is looked up.
QString InstalledFamily(std::string_view face) {
    if (face == "Arial" || face == "MS Sans Serif") {
        return QStringLiteral("Liberation Sans");
    }
    if (face == "Garamond") {
        return QStringLiteral("Linux Libertine O");
    }
    if (face == "Monotype Corsiva") {
        return QStringLiteral("Z003");
    }
    if (face == "Franklin Gothic Medium") {
        return QStringLiteral("Nimbus Sans Narrow");
    }
    qFatal("the layout names a face with no stand-in: %s", std::string(face).c_str());
}

// The system's font configuration and font list, without the Type 1 copies: Debian installs the
// script and the condensed face both as Type 1 and as OpenType fonts of the same names, and the
// Type 1 files are the slower to open and draw. Null when fontconfig fails; Qt then reads the
// configuration itself.
FcConfig* ReadFontConfiguration() {
    FcConfig* config = FcInitLoadConfig();
    constexpr auto noType1 =
        "<fontconfig><selectfont><rejectfont><pattern><patelt name=\"fontformat\">"
        "<string>Type 1</string></patelt></pattern></rejectfont></selectfont></fontconfig>";
    if (config != nullptr && !(FcConfigParseAndLoadFromMemory(
                                   config, reinterpret_cast<const FcChar8*>(noType1), FcFalse) &&
                               FcConfigBuildFonts(config))) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

// The same in the C locale, whatever the process's is: fontconfig reads the configuration's
// numbers with strtod, which aborts under a locale whose decimal point is empty, and Qt sets the
// user's locale for the whole process while this may run in a thread of its own.
FcConfig* ReadFontConfigurationInC() {
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t before = c != locale_t{} ? uselocale(c) : locale_t{};
    FcConfig* config = ReadFontConfiguration();
    if (c != locale_t{}) {
        uselocale(before);
        freelocale(c);
    }
    return config;
}

// The reading StartReadingFonts began, if it did.
std::future<FcConfig*>& Reading() {
    static std::future<FcConfig*> reading;
    return reading;
}

} // namespace

QFont LayoutFont(const TFontStyle& style) {
    QFont font(InstalledFamily(style.Face));
    font.setPixelSize(std::abs(style.Height));
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setStrikeOut(style.StrikeOut);
    return font;
}

void StartReadingFonts() {
    // Qt takes the desktop's start-up token out of the environment as it starts, and fontconfig
    // reads the environment while it loads; the C library's environment may not change while
    // another thread reads it. Launched with a token, the program reads the configuration after.
    if (std::getenv("DESKTOP_STARTUP_ID") != nullptr ||
        std::getenv("XDG_ACTIVATION_TOKEN") != nullptr) {
        return;
    }
    try {
        Reading() = std::async(std::launch::async, ReadFontConfigurationInC);
    } catch (const std::system_error&) {
        // No thread to spare: PrepareFonts reads the configuration itself.
    }
}

void PrepareFonts() {
    // Made current before Qt reads the font list, which it does at the first font it needs.
    FcConfig* config = Reading().valid() ? Reading().get() : ReadFontConfigurationInC();
    if (config != nullptr) {
        FcConfigSetCurrent(config);
        FcConfigDestroy(config); // the current configuration keeps its own reference
    }
    // The window font is the application's: nothing draws in another face it would have to load.
    QApplication::setFont(LayoutFont(WindowFont));
}

} // namespace quorvel
