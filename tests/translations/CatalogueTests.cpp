// The catalogues: each holds every text of the program, translated, and the language chosen is the
// first of the user's that has one.
#include "Translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace quorvel::test {

namespace {

QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found << match.captured();
    }
    found.sort();
    return found;
}

// What is wrong in one catalogue as lupdate left it: a text not yet translated (new to it), one
// the program no longer has, a translation that drops or adds a placeholder, a language that is
// not the one the file is named for.
QStringList Faults(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {path + QStringLiteral(": cannot be read")};
    }
    const QString name = QFileInfo(path).fileName();
    const QString language = name.mid(QLatin1String(CatalogueName).size() + 1).chopped(3);
    QStringList faults;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto element = xml.name();
        if (element == u"TS") {
            if (xml.attributes().value(QLatin1String("language")) != language) {
                faults << name + QStringLiteral(": its language is not ") + language;
            }
        } else if (element == u"name") {
            context = xml.readElementText();
        } else if (element == u"source") {
            source = xml.readElementText();
        } else if (element == u"translation") {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString translation = xml.readElementText();
            const QString what = QStringLiteral("%1: %2 \"%3\"").arg(name, context, source);
            if (type == u"unfinished") {
                faults << what + QStringLiteral(" is not translated");
            } else if (type == u"vanished" || type == u"obsolete") {
                faults << what + QStringLiteral(" is no longer a text of the program");
            } else if (translation.isEmpty()) {
                faults << what + QStringLiteral(" has an empty translation");
            } else if (Placeholders(translation) != Placeholders(source)) {
                faults << what + QStringLiteral(" is translated with other placeholders");
            }
        }
    }
    if (xml.hasError()) {
        faults << name + QStringLiteral(": ") + xml.errorString();
    }
    return faults;
}

} // namespace

class TCatalogueTests : public QObject {
    Q_OBJECT

private slots:
    // lupdate, run over the program's sources as the build's update_translations runs it, but
    // into copies of the catalogues, has nothing to add, nothing to retire and nothing left
    // unfinished in any of them.
    void everyCatalogueTranslatesEveryText() {
        QFile argumentsFile(QStringLiteral(QUORVEL_LUPDATE_ARGUMENTS));
        QVERIFY(argumentsFile.open(QIODevice::ReadOnly));
        QStringList arguments = QString::fromUtf8(argumentsFile.readAll()).split(u'\n');
        arguments.removeAll(QString());
        const QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QDir catalogues(QStringLiteral(QUORVEL_CATALOGUES));
        const QStringList files = catalogues.entryList({QStringLiteral("*.ts")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        arguments << QStringLiteral("-ts");
        for (const QString& file : files) {
            const QString copy = scratch.filePath(file);
            QVERIFY(QFile::copy(catalogues.filePath(file), copy));
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            arguments << copy;
        }
        QProcess lupdate;
        lupdate.start(QStringLiteral(QUORVEL_LUPDATE), arguments);
        QVERIFY(lupdate.waitForFinished(60000));
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAllStandardError().constData());
        QStringList faults;
        for (const QString& file : files) {
            faults << Faults(scratch.filePath(file));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void choosesTheFirstLanguageWithACatalogue_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("as given") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
        QTest::newRow("shortened") << QStringList{"de-AT", "de-Latn-AT"} << "de";
        QTest::newRow("not another country's") << QStringList{"pt-PT", "pt"} << "";
        QTest::newRow("one without, then one with") << QStringList{"eo", "fr-CA"} << "fr";
        QTest::newRow("English first") << QStringList{"en-GB", "de"} << "";
        QTest::newRow("Chinese") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << "zh_CN";
        QTest::newRow("traditional Chinese") << QStringList{"zh-TW", "zh-Hant-TW", "zh"} << "";
        QTest::newRow("the C locale") << QStringList{"C"} << "";
        QTest::newRow("none") << QStringList{} << "";
    }

    void choosesTheFirstLanguageWithACatalogue() {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QCOMPARE(UseLanguages(languages), chosen);
        // English is the texts as written, whatever was chosen before.
        const QString text = Translated("Paste", "Not a number");
        QCOMPARE(text == u"Not a number", chosen.isEmpty());
    }
};

} // namespace quorvel::test

QTEST_GUILESS_MAIN(quorvel::test::TCatalogueTests)
#include "CatalogueTests.moc"
