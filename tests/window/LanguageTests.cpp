// The user's language changes what a screen reader hears and Qt's own words, and nothing the
// window shows of its own: under every language the program has, the window is the same to the
// pixel, each control keeps its place, caption and hint, and the error box its title and text,
// while the box's one button reads as Qt's catalogue for that language words it.
#include "FormFixture.h"
#include "Translations.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QTranslator>

namespace quorvel::test {

namespace {

// Every language the program has a catalogue for: "de", "pt_BR", ...
QStringList CatalogueLanguages() {
    const QString prefix = QLatin1String(CatalogueName) + u'_';
    QStringList languages;
    const QStringList files = QDir(QLatin1String(CatalogueFolder))
                                  .entryList({prefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files) {
        languages << file.mid(prefix.size()).chopped(3);
    }
    return languages;
}

// What a person sees of the window right after start.
struct TSeen {
    QImage Picture;
    QStringList Texts; // the title, then each control's place, caption and hint
};

TSeen Seen(TForm1& form) {
    TSeen seen{form.grab().toImage(), {form.windowTitle()}};
    for (const TControlRow& row : ControlTable) {
        QWidget* control = Control(form, QString::fromUtf8(row.Id.Name));
        const auto* button = qobject_cast<QAbstractButton*>(control);
        const auto* label = qobject_cast<QLabel*>(control);
        const QRect place = control->geometry();
        seen.Texts << QStringLiteral("%1 at %2,%3 %4x%5: \"%6\", hint \"%7\"")
                          .arg(control->objectName())
                          .arg(place.x())
                          .arg(place.y())
                          .arg(place.width())
                          .arg(place.height())
                          .arg(button != nullptr  ? button->text()
                               : label != nullptr ? label->text()
                                                  : QString(),
                               HintShown(*control));
    }
    return seen;
}

// The real error box of a failed key: its title, its text and the text of each button.
QStringList ErrorBoxTexts(TForm1& form) {
    QStringList texts;
    const TNextBox next([&texts](QMessageBox& box) {
        texts << box.windowTitle() << box.text();
        for (const QAbstractButton* button : box.buttons()) {
            texts << button->text();
        }
        TNextBox::ClickOk(box);
    });
    Click(form, "1 : 0 =");
    return next.Handled() ? texts : QStringList();
}

// The OK button's text as Qt's own catalogue for the language has it, read here on its own.
QString QtsOk(const QString& language) {
    QTranslator qt;
    if (qt.load(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        const QString ok = qt.translate("QPlatformTheme", "OK");
        if (!ok.isEmpty()) {
            return ok;
        }
    }
    return QStringLiteral("OK");
}

} // namespace

class TLanguageTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareApplication();
        QVERIFY(UseLanguages({QStringLiteral("en")}).isEmpty());
    }

    void cleanupTestCase() { UseLanguages({QStringLiteral("en")}); }

    void theProgramHasItsLanguages() {
        const QStringList languages = CatalogueLanguages();
        for (const char* language :
             {"ru", "de", "fr", "es", "it", "pt_BR", "pl", "uk", "cs", "nl", "zh_CN", "ja"}) {
            QVERIFY2(languages.contains(QLatin1String(language)), language);
        }
    }

    void everyLanguageShowsTheSameWindowAndBox() {
        TSeen english;
        QStringList englishBox;
        {
            TForm1 form(',');
            QVERIFY(Start(form));
            english = Seen(form);
            englishBox = ErrorBoxTexts(form);
        }
        QCOMPARE(englishBox,
                 QStringList({"Quorvel Calculator", "Floating point division by zero.", "OK"}));
        for (const QString& language : CatalogueLanguages()) {
            QCOMPARE(UseLanguages({language}), language);
            TForm1 form(',');
            QVERIFY(Start(form));
            const TSeen seen = Seen(form);
            QCOMPARE(seen.Texts, english.Texts);
            QVERIFY2(seen.Picture == english.Picture, qPrintable(language));
            QStringList box = englishBox;
            box.last() = QtsOk(language);
            QCOMPARE(ErrorBoxTexts(form), box);
        }
        // The catalogue has a word of its own where the platform's box is not "OK".
        QCOMPARE(QtsOk(QStringLiteral("es")), "Aceptar");
    }
};

} // namespace quorvel::test

QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TLanguageTests)
#include "LanguageTests.moc"
