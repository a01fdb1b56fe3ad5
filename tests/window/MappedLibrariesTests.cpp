// What the window loads to draw: once it has painted its first frame, no GL vendor library and no
// driver is mapped into the process. The window draws in software, so bringing up Mesa's EGL or
// GLX would only cost start-up time and memory (and Mesa keeps memory to the end). Run on X11 and
// on native Wayland (tests/window/CMakeLists.txt).
#include "FormFixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace quorvel::test {

namespace {

// Generous: the display server shares a loaded machine with the test.
constexpr int ExposeTimeout = 30000;

// The libraries of a GL implementation, as opposed to the dispatch libraries QtGui links
// (libEGL.so.1, libGLX.so.0, libOpenGL.so.0, libGLdispatch.so.0), which load no driver.
QStringList MappedGlImplementation() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    }
    static const QRegularExpression implementation(QStringLiteral(
        R"((^|/)(libEGL_mesa[^/]*|libGLX_mesa[^/]*|[^/]*_dri\.so[^/]*|libgallium[^/]*|libLLVM[^/]*|libQt6OpenGL[^/]*)$)"));
    QSet<QString> found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromUtf8(line).section(QLatin1Char(' '), 5).trimmed();
        if (implementation.match(path).hasMatch()) {
            found.insert(path);
        }
    }
    QStringList sorted(found.begin(), found.end());
    sorted.sort();
    return sorted;
}

} // namespace

class TMappedLibrariesTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    void noGlImplementationAfterTheFirstFrame() {
        TForm1 form(',');
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, ExposeTimeout));
        form.repaint(); // the first frame, painted and handed to the display server now
        QCoreApplication::processEvents();

        const QStringList mapped = MappedGlImplementation();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.4's Wayland platform brings up the EGL client buffer integration to decide whether
        // it may draw a title bar, and draws none without it; on a desktop that draws none
        // itself, a window without one could not be moved or closed. So there it is listed.
        if (QGuiApplication::platformName() == QLatin1String("wayland")) {
            QSKIP(qPrintable(QStringLiteral("Qt %1 on Wayland maps for its title bar: %2")
                                 .arg(QLatin1String(qVersion()),
                                      mapped.isEmpty() ? QStringLiteral("nothing")
                                                       : mapped.join(QStringLiteral(", ")))));
        }
#endif
        QVERIFY2(mapped.isEmpty(), qPrintable(mapped.join(QStringLiteral(", "))));
        QVERIFY(form.close());
    }
};

} // namespace quorvel::test

QUORVEL_WINDOW_TEST_MAIN(quorvel::test::TMappedLibrariesTests)
#include "MappedLibrariesTests.moc"
