#pragma once

#include "Accessibility.h"
#include "Controls.h"
#include "Engine.h"
#include "ErrorBox.h"
#include "WindowOps.h"

#include <QMessageBox>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

class QAbstractButton;
class QLabel;
class QPlainTextEdit;

namespace quorvel {

// The window itself: its caption, a frame with a title bar and a close box that cannot be
// resized, and the size of its client area.
inline constexpr const char* Form1Caption = "Quorvel Calculator v1.1";
inline constexpr Qt::WindowFlags Form1Flags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
inline constexpr QSize Form1ClientSize{289, 351};

// The calculator's one window: the controls of the stored layout over the engine. It holds no
// logic of its own: a click presses the key in the engine, the engine calls back through
// IWindowOps, and a failure the engine reports is shown in the error box. Each feature is a room
// of its own that the window only wires in:
//   Controls.h       one row per control: place, caption, font, hint, tab order, spoken names,
//                    keyboard characters, and the engine's key it presses
//   Display.h        the display          Pictures.h     the lamps and key pictures
//   Fonts.h          the layout's faces   Colours.h      the layout's colours
//   FocusStyle.h     the focus mark       MouseButtons.h only the left button presses a key
//   Keyboard.h       the key preview: copy and paste, dialog keys, the key map
//   Clipboard.h      copy, paste and the display's menu
//   ErrorBox.h       the box of a failed key
//   Accessibility.h  what a screen reader is told
//   Desktop.h        the window's place and its fixed frame
//   NormalState.h    on Wayland, the normal state whatever state is asked for
//   LastFrame.h      on Wayland, closing once the last frame is answered
// Application.h sets up the whole program before the window exists; Translations.h gives the texts
// a screen reader hears in the user's language.
class TForm1 : public QWidget, public IWindowOps {
public:
    explicit TForm1(char separator, QWidget* parent = nullptr);

    TCalcEngine& Calculator() { return Engine; }

    // Presses a key in the engine and shows the error box when it failed; what the key changed
    // before its failure stays changed. The mouse and the keyboard click keys through it. Returns
    // whether the key ran to its end.
    bool Press(const TKeyBinding& key);
    // Pastes a text into the display as one number, the same way; a text the paste rule refuses
    // changes nothing: the bell rings (RefusePaste) and a screen reader says why. Returns whether
    // the number took.
    bool Paste(const QString& text);

    std::string DisplayText() const override;
    void SetDisplayText(const std::string& text) override;
    void SetImageVisible(TImage image, bool visible) override;
    void FocusDisplay() override;
    void FocusEqualsKey() override;

protected:
    bool event(QEvent* event) override;

    // The modal box of a failed key; tests override it to see what a person would.
    virtual void ShowErrorBox(const QString& title, const QString& text, QMessageBox::Icon icon);
    // A paste the rule refused: the bell rings. `reason` is what a screen reader is told of it;
    // tests override this to see what a person would hear.
    virtual void RefusePaste(const QString& reason);

private:
    QWidget* MakeControl(const TControlRow& row);
    void SetTabOrder();
    // A paste; `displayFocused` when the display will have the focus as it ends, which a screen
    // reader reads out.
    bool PasteText(const QString& text, bool displayFocused);
    // Runs a key or a paste in the engine: the display shows its last text once, at the end, and
    // a failure the engine reports goes to the error box; a screen reader hears the outcome
    // (TAnnouncer). Returns whether it ran to its end.
    bool Run(const std::function<std::optional<std::string>()>& action);

    TCalcEngine Engine;
    std::array<QWidget*, ControlCount> Controls{}; // by row of the control table
    QPlainTextEdit* Edit1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QAbstractButton* Button14 = nullptr;
    std::optional<TAnnouncer> Announcer; // made once the display and the lamps exist
    TErrorBox ErrorBox{*this};
    QString ShownText; // the display's text, as the engine last set it
    int Batching = 0;
    bool TextPending = false;
    bool Activated = false; // FormActivate has run: it runs once, when the window is first shown
};

} // namespace quorvel
