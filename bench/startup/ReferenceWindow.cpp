// The yardstick for the calculator's start-up: a bare Qt window with one button, nothing else.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(289, 351);
    QPushButton button(QStringLiteral("OK"), &window);
    window.show();
    return application.exec();
}
