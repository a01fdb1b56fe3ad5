// A box left open: the watchdog of TNextBox must fail this test within seconds and close the box,
// so the run goes on. ctest passes it only when it fails that way (tests/window/CMakeLists.txt).
#include "FormFixture.h"

namespace quorvel::test {

class TBoxWatchdogCheck : public QObject {
    Q_OBJECT

private slots:
    void aBoxNobodyClosesFailsTheTest() {
        const TNextBox next([](QMessageBox&) {}); // looks at the box and leaves it open
        QMessageBox box(QMessageBox::Critical, QStringLiteral("planted"),
                        QStringLiteral("nobody closes this box"), QMessageBox::Ok);
        box.exec();
        QVERIFY(next.Handled());
    }
};

} // namespace quorvel::test

QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TBoxWatchdogCheck)
#include "BoxWatchdogCheck.moc"
