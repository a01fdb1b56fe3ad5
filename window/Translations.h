#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// The program's own texts are written in English and translated through Qt's catalogues: the
// program's own, one per language, built into it, and Qt's (qtbase_XX) for the same language, which
// words Qt's own texts: the display's menu and the error box's button.

// Where the program's catalogues are built in: quorvel_de.qm, quorvel_pt_BR.qm, ...
inline constexpr const char* CatalogueFolder = ":/i18n";
inline constexpr const char* CatalogueName = "quorvel";

// Chooses the first of `languages` (as QLocale::uiLanguages gives them, most wanted first) that has
// a catalogue, each tried as given and then shortened: "pt-BR" as pt_BR, then as pt. English, the
// texts' own language, ends the search, so whoever puts English before German reads English; so
// does the end of the list. Loads the program's catalogue and Qt's for that language in place of
// those loaded before, and installs Qt's in the application object if there is one. Returns the
// language, "de" or "pt_BR", or "" for English.
QString UseLanguages(const QStringList& languages);

// The user's languages (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG), chosen on the first call and
// kept; once the application object exists, it also installs Qt's catalogue in it. Call before the
// first text is needed and again once the application object is made.
void UseUserLanguages();

// A text of the program in the chosen language, or as written when the language is English or the
// catalogue lacks it. It needs no application object: the command line's help and messages come
// before one exists. lupdate reads its calls as it reads QCoreApplication::translate's (the option
// -tr-function-alias translate+=Translated); QT_TRANSLATE_NOOP marks a text translated later.
QString Translated(const char* context, const char* text);

} // namespace quorvel
