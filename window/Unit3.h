#pragma once

#include "Engine.h"
#include "WindowOps.h"

#include <QMessageBox>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <string>

class QAbstractButton;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;

namespace quorvel {

struct TControlRow;

// What the whole application shares: its title (the error box's title too), version, icon, and
// the free faces that stand in for the layout's fonts. Call once, after the QApplication exists.
void PrepareApplication();

// Where a window of the given outer size goes when first shown: centred on the desktop, with the
// top-left corner clamped to 0, 0 when the desktop is the smaller one.
QPoint CentredOnDesktop(QSize desktop, QSize window);

// The calculator's one window: the controls of the stored layout over the engine. It holds no
// logic of its own; a click runs the key's handler, and the engine calls back through IWindowOps.
class TForm1 : public QWidget, public IWindowOps {
public:
    explicit TForm1(char separator, QWidget* parent = nullptr);

    TCalcEngine& Calculator() { return Engine; }

    // Runs one handler of the engine: the program's only catch. A failure ends in the error box;
    // what the handler changed before it stays changed. The keyboard clicks keys through it too.
    // Returns whether the handler ran to its end.
    bool Run(void (TCalcEngine::*click)());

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
    void ConnectKeys();
    void SetAccessibleNames();
    void ReportFailure(const std::string& message);

    // Clicks the key that a typed character stands for. Returns false when that key failed: the
    // character then goes no further.
    bool FormKeyPress(char32_t key);
    bool DialogKey(QWidget* focused, const QKeyEvent& key);
    QWidget* NextControl(QWidget* from, bool forward);

    TCalcEngine Engine;
    QPlainTextEdit* Edit1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QAbstractButton* Button14 = nullptr;
    bool Activated = false; // FormActivate runs at the first activation only
};

} // namespace quorvel
