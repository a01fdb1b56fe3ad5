#include "Controls.h"
#include "Unit3.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

// The resource initialiser is declared where the macro stands, so it must stand outside the
// namespace; the pictures sit in this static library and nothing else would pull them in.
static void RegisterPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace quorvel {

void LoadPictureResources() {
    static const bool registered = (RegisterPictures(), true);
    (void)registered;
}

void PrepareApplication() {
    LoadPictureResources();
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel Calculator"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.0.0"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    // Ties the window to its desktop entry, so docks and taskbars show the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.Calculator"));

    // Free faces with the same roles as the layout's: metric-compatible sans, an old-style serif
    // with lining figures (a calculator's "1" must not look like an "I"), a chancery script and a
    // bold condensed sans.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Garamond"), QStringLiteral("Linux Libertine O"));
    QFont::insertSubstitution(QStringLiteral("Monotype Corsiva"), QStringLiteral("Z003"));
    QFont::insertSubstitution(QStringLiteral("Franklin Gothic Medium"),
                              QStringLiteral("Nimbus Sans Narrow"));

    // The icon of the application; the window keeps none of its own and shows this one. The
    // larger sizes come from the icon theme, where the package installs them.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/MAINICON.png")));
}

} // namespace quorvel
