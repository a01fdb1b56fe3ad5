/*
 * Picks a language that has a catalogue, loads the program's and Qt's translators for it into one
 * shared state, and looks texts up there. Translated asks the program's translator directly, so
 * that one is never installed in the application object. Qt's is installed, which has to wait
 * until that object exists; a second call of UseUserLanguages then installs it without choosing
 * again.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <optional>

namespace quorvel {

namespace {

struct TCatalogues {
    std::optional<QTranslator> Own; // the program's; none for English
    std::optional<QTranslator> Qt;  // Qt's own, for the same language
    // Set by every UseLanguages call, even one that ends in English, so UseUserLanguages does not
    // override an explicit choice.
    bool Chosen = false;
    bool QtInstalled = false;
};

// Made before the application object and kept to the end: the command line reads it first.
TCatalogues& Catalogues() {
    static TCatalogues catalogues;
    return catalogues;
}

QString CataloguePath(const QString& language) {
    return QStringLiteral("%1/%2_%3.qm")
        .arg(QLatin1String(CatalogueFolder), QLatin1String(CatalogueName), language);
}

// With "de-AT" it tries de_AT, then de, before the next entry. "en-GB" shortens to en and ends the
// search, even if "de" follows.
QString FirstWithCatalogue(const QStringList& languages) {
    for (QString language : languages) {
        language.replace(u'-', u'_');
        for (;;) {
            if (language == u"en") {
                return {};
            }
            if (QFile::exists(CataloguePath(language))) {
                return language;
            }
            const qsizetype shortened = language.lastIndexOf(u'_');
            // -1 means no underscore is left; 0 would shorten the name to nothing.
            if (shortened <= 0) {
                break;
            }
            language.truncate(shortened);
        }
    }
    return {};
}

void InstallQtCatalogue(TCatalogues& catalogues) {
    if (catalogues.Qt && !catalogues.QtInstalled && QCoreApplication::instance() != nullptr) {
        catalogues.QtInstalled = QCoreApplication::installTranslator(&*catalogues.Qt);
    }
}

} // namespace

QString UseLanguages(const QStringList& languages) {
    TCatalogues& catalogues = Catalogues();
    catalogues.Chosen = true;
    // The application holds only a pointer to the translator, so it is taken out before reset()
    // destroys it. Clearing the flag lets the next one be installed.
    if (catalogues.QtInstalled) {
        QCoreApplication::removeTranslator(&*catalogues.Qt);
        catalogues.QtInstalled = false;
    }
    catalogues.Qt.reset();
    catalogues.Own.reset();
    const QString language = FirstWithCatalogue(languages);
    if (language.isEmpty()) {
        return {};
    }
    catalogues.Own.emplace();
    if (!catalogues.Own->load(CataloguePath(language))) {
        catalogues.Own.reset();
        return {};
    }
    // Without Qt's translations (a package the program only recommends) Qt's texts stay English.
    catalogues.Qt.emplace();
    if (!catalogues.Qt->load(QStringLiteral("qtbase_") + language,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        catalogues.Qt.reset();
    }
    InstallQtCatalogue(catalogues);
    return language;
}

void UseUserLanguages() {
    TCatalogues& catalogues = Catalogues();
    if (!catalogues.Chosen) {
        UseLanguages(QLocale::system().uiLanguages());
    }
    InstallQtCatalogue(catalogues);
}

QString Translated(const char* context, const char* text) {
    const TCatalogues& catalogues = Catalogues();
    if (catalogues.Own) {
        QString translated = catalogues.Own->translate(context, text);
        // A text the catalogue lacks comes back empty and falls through to the source text.
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(text);
}

} // namespace quorvel
