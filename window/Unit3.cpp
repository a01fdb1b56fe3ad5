#include "Unit3.h"

#include "Accessibility.h"
#include "Clipboard.h"
#include "Colours.h"
#include "Desktop.h"
#include "Display.h"
#include "ErrorBox.h"
#include "FocusStyle.h"
#include "Fonts.h"
#include "Keyboard.h"
#include "LastFrame.h"
#include "MouseButtons.h"
#include "NormalState.h"
#include "Pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

namespace quorvel {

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

    for (std::size_t i = 0; i < ControlTable.size(); ++i) {
        const TControlRow& row = ControlTable[i];
        QWidget* control = MakeControl(row);
        control->setObjectName(QString::fromUtf8(row.Id.Name));
        if (row.Font.Face != nullptr) {
            control->setFont(LayoutFont(row.Font));
        }
        if (row.Hint != nullptr) {
            ShowHint(*control, QString::fromUtf8(row.Hint));
        }
        DescribeToScreenReaders(*control, row);
        control->setGeometry(row.Left, row.Top, row.Width, row.Height);
        if (row.Id.Kind == TControlKind::Notice) {
            control->adjustSize(); // the notice line sizes itself to its text
        }
        if (row.AtStart == TAtStart::Hidden) {
            control->hide();
        }
        Controls[i] = control;
        if (row.Id.Key != NoKey) {
            const TKeyBinding& key = KeyBindings[row.Id.Key];
            connect(static_cast<QAbstractButton*>(control), &QAbstractButton::clicked, this,
                    [this, &key] { Press(key); });
        }
    }
    Edit1 = static_cast<QPlainTextEdit*>(Controls[DisplayRow]);
    Image1 = static_cast<QLabel*>(Controls[LitLampRow]);
    Image2 = static_cast<QLabel*>(Controls[UnlitLampRow]);
    Button14 = static_cast<QAbstractButton*>(Controls[EqualsRow]);
    Announcer.emplace(*this, *Edit1, *Image1, *Image2);
    SetTabOrder();
    MarkFocus(*this);
    LeftButtonOnly(*this);
    KeyPreview(*this, *Edit1,
               {[this](const TKeyBinding& key) { return Press(key); },
                [this](const QString& text) { Paste(text); },
                [this](bool forward) { focusNextPrevChild(forward); }});
    // The menu's closing gives the display the focus back, and a screen reader reads it then.
    DisplayMenu(
        *Edit1, [this](const QString& text) { PasteText(text, true); },
        [this] { Announcer->MenuOpened(); });
    CentreOnDesktop(*this);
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
        radio->setChecked(row.AtStart == TAtStart::Selected);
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
            // Once: the platform window now made lasts as the form does.
            KeepNormalState(*this);
            CloseAfterLastFrame(*this);
        }
        SetFixedFrameHints(*this);
    }
    return QWidget::event(event);
}

bool TForm1::Press(const TKeyBinding& key) {
    return Run([&] {
        if (Batching == 1) {
            const TControlRow* row = FindKeyControl(key.Token);
            Announcer->KeyOf(*Controls[std::size_t(row - ControlTable.data())],
                             !key.Selects.Empty());
        }
        return Engine.Press(key);
    });
}

bool TForm1::Paste(const QString& text) {
    return PasteText(text, false);
}

bool TForm1::PasteText(const QString& text, bool displayFocused) {
    TPasteResult result;
    Run([&]() -> std::optional<std::string> {
        if (displayFocused) {
            Announcer->DisplayTookFocus();
        }
        result = Engine.Paste(text.toStdString());
        if (const auto* refusal = std::get_if<TPasteRefusal>(&result)) {
            const QString reason = RefusalReason(*refusal);
            Announcer->Refused(reason); // said in place of the unchanged display
            RefusePaste(reason);
        }
        return std::nullopt;
    });
    return std::holds_alternative<TPasteTaken>(result);
}

bool TForm1::Run(const std::function<std::optional<std::string>()>& action) {
    if (Batching == 0) {
        Announcer->KeyStarts();
    }
    ++Batching;
    const std::optional<std::string> failure = action();
    if (--Batching == 0 && TextPending) {
        TextPending = false;
        Edit1->setPlainText(ShownText); // the same text too: it shows from its first line again
    }
    if (failure.has_value()) {
        // Over the display the key left.
        ReportFailure(*this, QString::fromStdString(*failure),
                      [this](const QString& title, const QString& text, QMessageBox::Icon icon) {
                          ShowErrorBox(title, text, icon);
                      });
    } else if (Batching == 0) {
        Announcer->KeyEnded(ShownText);
    }
    return !failure.has_value();
}

void TForm1::ShowErrorBox(const QString& title, const QString& text, QMessageBox::Icon icon) {
    ErrorBox.Exec(title, text, icon);
}

void TForm1::RefusePaste(const QString& /*reason*/) {
    QApplication::beep();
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
    Announcer->DisplayTookFocus();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::FocusEqualsKey() {
    Button14->setFocus(Qt::OtherFocusReason);
}

} // namespace quorvel
