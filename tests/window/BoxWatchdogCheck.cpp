// A box left open must not hang a test: the watchdog of TNextBox reports the failure within
// seconds and closes the box, so the loop that waits for it ends and the run goes on.
#include "FormFixture.h"

namespace quorvel::test {

class TBoxWatchdogCheck : public QObject {
    Q_OBJECT

private slots:
    void aBoxNobodyClosesIsReportedAndClosed() {
        QStringList reported;
        const TNextBox next([](QMessageBox&) {}, // looks at the box and leaves it open
                            std::chrono::seconds(10),
                            [&reported](const QString& why) { reported << why; });
        QMessageBox box(QMessageBox::Critical, QStringLiteral("planted"),
                        QStringLiteral("nobody closes this box"), QMessageBox::Ok);
        box.exec(); // returns only because the watchdog closes the box; ctest's limit is 60 s
        QVERIFY(next.Handled());
        QCOMPARE(reported, QStringList{"a box stayed open after 10000 ms: planted"});
        QVERIFY(!box.isVisible());
    }
};

} // namespace quorvel::test

QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TBoxWatchdogCheck)
#include "BoxWatchdogCheck.moc"
