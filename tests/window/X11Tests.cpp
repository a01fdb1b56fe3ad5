// The window on a real X server without a window manager, where nothing activates a new window.
#include "FormFixture.h"

namespace quorvel::test {

class TX11Tests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), "xcb");
        PrepareApplication();
    }

    void aWindowNeverActivatedStillStartsTheCalculator() {
        TForm1 form(',');
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::qWait(100); // time for an activation that must not be needed
        QVERIFY(!form.isActiveWindow());
        QCOMPARE(Shown(form), "0");
        Click(form, "1 + 2 =");
        QCOMPARE(Shown(form), "3");
    }
};

} // namespace quorvel::test

QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TX11Tests)
#include "X11Tests.moc"
