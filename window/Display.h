#pragma once

#include <QPlainTextEdit>

namespace quorvel {

// The calculator's display: a read-only text box that keeps the focus, a caret and selection,
// wraps its text anywhere and shows exactly one whole line of it. A text as long as the widest
// number is drawn condensed just enough to fit that line; a longer one (pi's digits) shows as
// many characters as fit, and the rest is reached with the wheel or the caret.
class TDisplay : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TDisplay(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The room a line of text has: the inside of the box less the caret's column.
    int TextWidth() const;
    int LineHeight() const;
    // The display's font for a text: condensed when the text is a number too wide for the line.
    QFont FittedFont(const QString& text) const;
    void FitText();
    void RecountLines();
    // Where Qt has drawn the top visible line, from the viewport's top edge.
    int TopLineShift() const;
    void PlaceViewport();
    void PaintSurround();

    mutable QFont LineHeightFont;
    mutable int LineHeightCache = 0;
};

// The display as the window shows it: a TDisplay in the system's greyed-out colours. The start-up
// benchmark's reference program builds it here too, so both measure the same widget.
QPlainTextEdit* MakeDisplay(QWidget* parent);

} // namespace quorvel
