#include "Application.h"

#include "Accessibility.h"
#include "Fonts.h"
#include "Pictures.h"
#include "Translations.h"

#include <QApplication>
#include <QIcon>
#include <clocale>

namespace quorvel {

void PrepareApplication() {
    // Qt has taken the user's locale for the whole process. The separator was read from it before
    // (ReadDecimalSeparator), and nothing else of ours converts numbers through the C library; but
    // fontconfig reads its configuration's numbers with strtod, which aborts under a locale whose
    // decimal point is empty. The C locale's numbers hold for what the libraries read.
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel Calculator"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    UseUserLanguages(); // chosen already where the command line needed it; Qt's texts now follow
    // Ties the window to its desktop entry, so docks and taskbars show the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.Calculator"));

    PrepareFonts();
    InstallAccessibleRoles();

    // The icon of the application, one 32-pixel image; the window keeps none of its own and shows
    // this one. Desktops take larger ones from the desktop entry's icon theme.
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Picture("MAINICON.png"))));
}

} // namespace quorvel
