// The yardstick for the calculator's start-up: its window as a plain Qt program builds it. The
// same controls from the control table, at the same places and sizes, with the same tooltips and
// tab order, in a window with the same caption and frame; the display is built by the calculator's
// own code. Nothing else: captions as text in the default font (a picture key shows its token), no
// pictures, no icon, no engine. A click on "5" shows 5.
//   reference-window              shows the window
//   reference-window --place NAME prints the place of a control of the table, LEFT TOP WIDTH HEIGHT
#include "Controls.h"
#include "Display.h"
#include "Unit3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace quorvel;

QWidget* MakeControl(const TControlRow& row, QWidget* window) {
    switch (row.Id.Kind) {
    case TControlKind::Picture:
        return new QLabel(window); // a lamp, empty
    case TControlKind::Notice:
        return new QLabel(QString::fromUtf8(row.Caption), window);
    case TControlKind::Display: {
        QPlainTextEdit* display = MakeDisplay(window);
        display->setPlainText(QStringLiteral("0"));
        return display;
    }
    case TControlKind::PushButton:
        return new QPushButton(QString::fromUtf8(row.Caption), window);
    case TControlKind::BitmapButton:
        return new QPushButton(QString::fromUtf8(row.Id.Token), window);
    case TControlKind::RadioButton: {
        auto* radio = new QRadioButton(QString::fromUtf8(row.Caption), window);
        radio->setChecked(row.AtStart == TAtStart::Selected);
        return radio;
    }
    }
    return nullptr;
}

int PrintPlace(std::string_view name) {
    const TControlRow* row = FindControl(name);
    if (row == nullptr) {
        std::fprintf(stderr, "reference-window: no control named %.*s\n", int(name.size()),
                     name.data());
        return 1;
    }
    std::printf("%d %d %d %d\n", row->Left, row->Top, row->Width, row->Height);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::string_view(argv[1]) == "--place") {
        return PrintPlace(argv[2]);
    }
    QApplication application(argc, argv);
    QWidget window(nullptr, Form1Flags);
    window.setWindowTitle(QString::fromUtf8(Form1Caption));
    window.setFixedSize(Form1ClientSize);

    QPlainTextEdit* display = nullptr;
    QAbstractButton* five = nullptr;
    std::vector<std::pair<int, QWidget*>> stops;
    for (const TControlRow& row : ControlTable) {
        QWidget* control = MakeControl(row, &window);
        control->setGeometry(row.Left, row.Top, row.Width, row.Height);
        if (row.Hint != nullptr) {
            control->setToolTip(QString::fromUtf8(row.Hint));
        }
        if (row.AtStart == TAtStart::Hidden) {
            control->hide();
        }
        if (row.TabOrder != NoTabStop) {
            stops.emplace_back(row.TabOrder, control);
        }
        if (row.Id.Kind == TControlKind::Display) {
            display = static_cast<QPlainTextEdit*>(control);
        } else if (row.Id.Name == "Button5") {
            five = static_cast<QAbstractButton*>(control);
        }
    }
    std::sort(stops.begin(), stops.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
    }
    QObject::connect(five, &QAbstractButton::clicked, display,
                     [display] { display->setPlainText(QStringLiteral("5")); });

    // Shown and made active as the calculator is, so both draw the same focused window.
    window.show();
    window.activateWindow();
    return application.exec();
}
