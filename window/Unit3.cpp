#include "Unit3.h"

#include "Colours.h"
#include "Display.h"
#include "FocusStyle.h"
#include "MouseButtons.h"
#include "Pictures.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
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

constexpr std::size_t EqualsKey = KeyIndexOfControl("Button14");
static_assert(EqualsKey != NoKey);

} // namespace

QPoint CentredOnDesktop(QSize desktop, QSize window) {
    return {std::max(0, (desktop.width() - window.width()) / 2),
            std::max(0, (desktop.height() - window.height()) / 2)};
}

TForm1::TForm1(char separator, QWidget* parent)
    : QWidget(parent, Form1Flags), Engine(*this, separator) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(Form1Caption));
    setFixedSize(Form1ClientSize);
    setFont(LayoutFont(WindowFont));

    QPalette colours = palette();
    colours.setColor(QPalette::Window, clBackground);
    colours.setColor(QPalette::WindowText, clWindowText());
    colours.setColor(QPalette::ButtonText, clWindowText());
    setPalette(colours);
    setAutoFillBackground(true);

    const bool russian = UserLanguage() == TLanguage::Russian;
    for (std::size_t i = 0; i < ControlTable.size(); ++i) {
        const TControlRow& row = ControlTable[i];
        QWidget* control = MakeControl(row);
        control->setObjectName(
            QString::fromLatin1(row.Id.Name.data(), qsizetype(row.Id.Name.size())));
        if (row.Font.Face != nullptr) {
            control->setFont(LayoutFont(row.Font));
        }
        if (row.Hint != nullptr) {
            control->setToolTip(QString::fromUtf8(row.Hint));
        }
        // What a screen reader says, in the user's language. Left empty, the description would be
        // the Russian hint in every language.
        if (const char* name = russian ? row.Spoken.Russian : row.Spoken.English) {
            control->setAccessibleName(QString::fromUtf8(name));
        }
        const char* description = russian ? row.Hint : row.Spoken.Description;
        control->setAccessibleDescription(QString::fromUtf8(description));
        control->setGeometry(row.Left, row.Top, row.Width, row.Height);
        if (row.Id.Kind == TControlKind::Notice) {
            control->adjustSize(); // the notice line sizes itself to its text
        }
        if (!row.Visible) {
            control->hide();
        }
        Controls[i] = control;
        if (row.Id.Key != NoKey) {
            auto* key = static_cast<QAbstractButton*>(control);
            const TKeyBinding& binding = KeyBindings[row.Id.Key];
            connect(key, &QAbstractButton::clicked, this, [this, &binding] { Press(binding); });
            if (row.Id.Key == EqualsKey) {
                Button14 = key;
            }
        }
    }
    Edit1 = static_cast<QPlainTextEdit*>(Controls[DisplayRow]);
    Image1 = static_cast<QLabel*>(Controls[LitLampRow]);
    Image2 = static_cast<QLabel*>(Controls[UnlitLampRow]);
    SetTabOrder();
    MarkFocus(*this);
    LeftButtonOnly(*this);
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
    switch (row.Id.Kind) {
    case TControlKind::Picture:
        return MakePictureLabel(row.Caption, this); // unscaled, at the top-left corner
    case TControlKind::Notice: {
        auto* notice = new QLabel(caption, this);
        notice->setAutoFillBackground(true);
        QPalette colours = notice->palette();
        colours.setColor(QPalette::WindowText, clSilver);
        notice->setPalette(colours);
        return notice;
    }
    case TControlKind::PushButton:
        return new QPushButton(caption, this);
    case TControlKind::BitmapButton:
        return MakePictureButton(row.Caption, palette().color(QPalette::ButtonText), this);
    case TControlKind::Display:
        return MakeDisplay(this);
    case TControlKind::RadioButton: {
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
    for (std::size_t i = 0; i < ControlTable.size(); ++i) {
        if (ControlTable[i].TabOrder != NoTabStop) {
            stops.emplace_back(ControlTable[i].TabOrder, Controls[i]);
        }
    }
    std::sort(stops.begin(), stops.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < stops.size(); ++i) {
        setTabOrder(stops[i - 1].second, stops[i].second);
    }
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::Show) {
        // The calculator starts as its window is first shown, before the first frame: a desktop
        // that does not activate new windows must not leave it blank. Showing it again after
        // minimizing does not count, nor does any activation.
        if (!Activated) {
            Activated = true;
            Engine.FormActivate();
        }
        SetFixedFrameHints(); // Qt has written its own by now; the window is not yet mapped
    }
    return QWidget::event(event);
}

bool TForm1::Press(const TKeyBinding& key) {
    return Run([&] { return Engine.Press(key); });
}

bool TForm1::Run(const std::function<std::optional<std::string>()>& action) {
    ++Batching;
    const std::optional<std::string> failure = action();
    if (--Batching == 0 && TextPending) {
        TextPending = false;
        Edit1->setPlainText(ShownText); // the same text too: it shows from its first line again
    }
    if (failure.has_value()) {
        ReportFailure(QString::fromStdString(*failure)); // over the display the key left
    }
    return !failure.has_value();
}

std::string TForm1::DisplayText() const {
    return ShownText.toStdString();
}

// A key may set the display more than once ("0" and "5" make "05", then "5"); while it runs the
// engine reads back what it set, and the display lays out and shows only the last text.
void TForm1::SetDisplayText(const std::string& text) {
    ShownText = QString::fromStdString(text);
    if (Batching == 0) {
        Edit1->setPlainText(ShownText);
    } else {
        TextPending = true;
    }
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
