#pragma once

#include "Controls.h"
#include "Engine.h"
#include "WindowOps.h"

#include <QFont>
#include <QMessageBox>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

class QAbstractButton;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;

namespace quorvel {

// The language of Qt's own texts (the display's context menu) and of what a screen reader says:
// Russian when the user's first language is, English otherwise. The calculator's own captions,
// hints and messages are the same in both.
enum class TLanguage { English, Russian };
TLanguage UserLanguage();

// The free face standing in for a face of the layout (Fonts.cpp), at the layout's pixel height.
QFont LayoutFont(const TFontStyle& style);

// Makes the fonts ready: Qt is to read the font list without the slow Type 1 copies, and the
// window font becomes the application's. Call before any widget exists.
void PrepareFonts();

// What the whole application shares: its title (the error box's title too), version, icon, Qt's
// translation, and the free faces that stand in for the layout's fonts. Call once, after the
// QApplication exists.
void PrepareApplication();

// Where a window of the given outer size goes when first shown: centred on the desktop, with the
// top-left corner clamped to 0, 0 when the desktop is the smaller one.
QPoint CentredOnDesktop(QSize desktop, QSize window);

// The window itself: its caption, a frame with a title bar and a close box that cannot be
// resized, and the size of its client area.
inline constexpr const char* Form1Caption = "Quorvel Calculator v1.1";
inline constexpr Qt::WindowFlags Form1Flags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
inline constexpr QSize Form1ClientSize{289, 351};

// The calculator's one window: the controls of the stored layout (window/Controls.cpp) over the
// engine. It holds no logic of its own: a click presses the key in the engine, the engine calls
// back through IWindowOps, and a failure the engine reports is shown in the error box.
//   Unit3.cpp      building the window from the control table, activation, pressing keys and
//                  the five window operations
//   KeyMap.cpp     the keyboard: dialog keys, FormKeyPress and the key preview
//   Clipboard.cpp  copy and paste
//   ErrorBox.cpp   the error box
//   WindowHints.cpp what the window asks of an X11 window manager
//   Fonts.cpp      the free faces that stand in for the layout's
class TForm1 : public QWidget, public IWindowOps {
public:
    explicit TForm1(char separator, QWidget* parent = nullptr);

    TCalcEngine& Calculator() { return Engine; }

    // Presses a key in the engine and shows the error box when it failed; what the key changed
    // before its failure stays changed. The mouse and the keyboard click keys through it. Returns
    // whether the key ran to its end.
    bool Press(const TKeyBinding& key);

    std::string DisplayText() const override;
    void SetDisplayText(const std::string& text) override;
    void SetImageVisible(TImage image, bool visible) override;
    void FocusDisplay() override;
    void FocusEqualsKey() override;

protected:
    bool event(QEvent* event) override;
    // The window's key preview: every key press meant for one of its widgets passes here first.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The modal box of a failed key; tests override it to see what a person would.
    virtual void ShowErrorBox(const QString& title, const QString& text, QMessageBox::Icon icon);

private:
    QWidget* MakeControl(const TControlRow& row);
    void SetTabOrder();
    void SetFixedFrameHints();
    void ReportFailure(const QString& boxText);

    // Clicks the key that a typed character stands for. Returns false when that key failed: the
    // character then goes no further.
    bool FormKeyPress(char32_t key);
    bool DialogKey(QWidget* focused, const QKeyEvent& key);
    // Runs a key or a paste in the engine: the display shows its last text once, at the end, and
    // a failure the engine reports goes to the error box. Returns whether it ran to its end.
    bool Run(const std::function<std::optional<std::string>()>& action);
    bool ClipboardKey(const QKeyEvent& key);
    QWidget* NextControl(QWidget* from, bool forward);

    TCalcEngine Engine;
    std::array<QWidget*, ControlCount> Controls{}; // by row of the control table
    QPlainTextEdit* Edit1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QAbstractButton* Button14 = nullptr;
    QString ShownText; // the display's text, as the engine last set it
    int Batching = 0;
    bool TextPending = false;
    bool Activated = false; // FormActivate has run: it runs once, when the window is first shown
};

} // namespace quorvel
