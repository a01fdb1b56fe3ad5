#include "Language.h"

#include <QLocale>
#include <QStringList>

namespace quorvel {

TLanguage UserLanguage() {
    // LANGUAGE, then LC_ALL, LC_MESSAGES and LANG; LC_NUMERIC only chooses the separator.
    const QStringList languages = QLocale::system().uiLanguages();
    const QString first = languages.isEmpty() ? QString() : languages.first();
    return first == u"ru" || first.startsWith(u"ru-") ? TLanguage::Russian : TLanguage::English;
}

} // namespace quorvel
