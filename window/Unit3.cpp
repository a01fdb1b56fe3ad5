#include "Unit3.h"

#include "Controls.h"
#include "Display.h"
#include "Extended.h"
#include "Faults.h"
#include "KeyTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

// Linux desktops keep no background colour that a program could read, so the window takes the
// classic steel-blue desktop; black text and the silver notice both read well on it.
const QColor clBackground(0x3A, 0x6E, 0xA5);
const QColor clSilver(192, 192, 192);

// The system's greyed-out text and window text are the style's, as a desktop theme sets them.
QColor clGrayText() {
    return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
}
QColor clWindowText() {
    return QApplication::palette().color(QPalette::Active, QPalette::Text);
}

QFont MakeFont(const TFontStyle& style) {
    QFont font(QString::fromLatin1(style.Face)); // the face the layout names; substitutes map it
    font.setPixelSize(std::abs(style.Height));
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setStrikeOut(style.StrikeOut);
    return font;
}

// Every picture of the layout takes the colour of its bottom-left pixel, pure black, as
// see-through; the near-black ink stays opaque.
QPixmap SeeThrough(const QString& resource) {
    QImage image = QImage(resource).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        return {};
    }
    const QRgb clear = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == clear) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return QPixmap::fromImage(std::move(image));
}

QPlainTextEdit* MakeDisplay(QWidget* parent) {
    auto* display = new TDisplay(parent);
    QPalette colours = display->palette();
    colours.setColor(QPalette::Base, clGrayText());
    colours.setColor(QPalette::Text, clWindowText());
    display->setPalette(colours);
    return display;
}

} // namespace

QPoint CentredOnDesktop(QSize desktop, QSize window) {
    return {std::max(0, (desktop.width() - window.width()) / 2),
            std::max(0, (desktop.height() - window.height()) / 2)};
}

TForm1::TForm1(char separator, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      Engine(*this, separator) {
    LoadPictureResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvel Calculator v1.1"));
    setFixedSize(289, 351);
    setFont(MakeFont(WindowFont));

    QPalette colours = palette();
    colours.setColor(QPalette::Window, clBackground);
    colours.setColor(QPalette::WindowText, clWindowText());
    colours.setColor(QPalette::ButtonText, clWindowText());
    setPalette(colours);
    setAutoFillBackground(true);

    for (const TControlRow& row : ControlTable) {
        QWidget* control = MakeControl(row);
        control->setObjectName(QString::fromLatin1(row.Name));
        if (row.Font.Face != nullptr) {
            control->setFont(MakeFont(row.Font));
        }
        if (row.Hint != nullptr) {
            control->setToolTip(QString::fromUtf8(row.Hint));
        }
        control->setGeometry(row.Left, row.Top, row.Width, row.Height);
        if (row.Type == TControlType::Notice) {
            control->adjustSize(); // the notice line sizes itself to its text
        }
        if (!row.Visible) {
            control->hide();
        }
    }
    Edit1 = findChild<QPlainTextEdit*>(QStringLiteral("Edit1"));
    Image1 = findChild<QLabel*>(QStringLiteral("Image1"));
    Image2 = findChild<QLabel*>(QStringLiteral("Image2"));
    Button14 = findChild<QAbstractButton*>(QStringLiteral("Button14"));
    SetTabOrder();
    ConnectKeys();
    SetAccessibleNames();
    // On the application, not on each control: the preview sees a key before any widget of this
    // window does, whichever widget has the focus.
    QCoreApplication::instance()->installEventFilter(this);

    const QScreen* desktop = QGuiApplication::primaryScreen();
    if (desktop != nullptr) {
        // X11 tells the frame's size only once the window is shown, so this centres the client
        // area; the window is not moved again.
        move(CentredOnDesktop(desktop->virtualSize(), frameGeometry().size()));
    }
}

QWidget* TForm1::MakeControl(const TControlRow& row) {
    const QString caption = QString::fromUtf8(row.Caption);
    switch (row.Type) {
    case TControlType::Picture: {
        auto* picture = new QLabel(this);
        picture->setPixmap(SeeThrough(caption));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop); // unscaled, at the top-left corner
        return picture;
    }
    case TControlType::Notice: {
        auto* notice = new QLabel(caption, this);
        notice->setAutoFillBackground(true);
        QPalette colours = notice->palette();
        colours.setColor(QPalette::WindowText, clSilver);
        notice->setPalette(colours);
        return notice;
    }
    case TControlType::PushButton:
        return new QPushButton(caption, this);
    case TControlType::BitmapButton: {
        auto* button = new QPushButton(this);
        const QPixmap picture = SeeThrough(caption);
        button->setIcon(picture);
        button->setIconSize(picture.size());
        return button;
    }
    case TControlType::Display:
        return MakeDisplay(this);
    case TControlType::RadioButton: {
        auto* radio = new QRadioButton(caption, this);
        // Opaque on the window's colour: overlapping switches hide each other's edge.
        radio->setBackgroundRole(QPalette::Window);
        radio->setAutoFillBackground(true);
        // Only the selected switch is a tab stop; a mouse press still gives any of them the focus.
        connect(radio, &QAbstractButton::toggled, radio, [radio](bool checked) {
            radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
        radio->setFocusPolicy(Qt::ClickFocus);
        radio->setChecked(row.Checked);
        return radio;
    }
    }
    return nullptr;
}

void TForm1::SetTabOrder() {
    std::vector<std::pair<int, QWidget*>> stops;
    for (const TControlRow& row : ControlTable) {
        if (row.TabOrder != NoTabStop) {
            stops.emplace_back(row.TabOrder, findChild<QWidget*>(QString::fromLatin1(row.Name)));
        }
    }
    std::sort(stops.begin(), stops.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < stops.size(); ++i) {
        setTabOrder(stops[i - 1].second, stops[i].second);
    }
}

void TForm1::ConnectKeys() {
    for (const TKeyBinding& key : KeyBindings) {
        auto* control = findChild<QAbstractButton*>(
            QString::fromLatin1(key.Control.data(), static_cast<qsizetype>(key.Control.size())));
        if (key.Kind == TControlKind::RadioButton) {
            // A switch runs its handler as it becomes selected: clicking the selected one runs
            // nothing.
            connect(control, &QAbstractButton::toggled, this, [this, &key](bool checked) {
                if (checked) {
                    Run(key.Click);
                }
            });
        } else {
            connect(control, &QAbstractButton::clicked, this, [this, &key] { Run(key.Click); });
        }
    }
}

bool TForm1::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The error box and other programs take the activation away and give it back; only the
    // first activation starts the calculator.
    if (event->type() == QEvent::WindowActivate && !Activated) {
        Activated = true;
        Run(&TCalcEngine::FormActivate);
    }
    return handled;
}

bool TForm1::Run(void (TCalcEngine::*click)()) {
    std::string failure;
    try {
        (Engine.*click)();
        return true;
    } catch (const EMathError& fault) {
        MakeFloatingPointSettings(); // the settings hold again after every fault
        failure = fault.what();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    ReportFailure(failure);
    return false;
}

std::string TForm1::DisplayText() const {
    return Edit1->toPlainText().toStdString();
}

void TForm1::SetDisplayText(const std::string& text) {
    Edit1->setPlainText(QString::fromStdString(text));
}

void TForm1::SetImageVisible(TImage image, bool visible) {
    (image == TImage::Image1 ? Image1 : Image2)->setVisible(visible);
}

void TForm1::FocusDisplay() {
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::FocusEqualsKey() {
    Button14->setFocus(Qt::OtherFocusReason);
}

} // namespace quorvel
