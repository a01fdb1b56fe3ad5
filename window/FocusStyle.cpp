#include "FocusStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace quorvel {

namespace {

// One pixel of the layout: the switches leave no more room between caption and neighbour.
constexpr int MarkWidth = 1;
// The style puts six pixels between a switch's circle and its caption; with three, the mark around
// the caption ends before the overlapping neighbour begins.
constexpr int CaptionSpacing = 3;

void DrawMark(QPainter& painter, const QRect& around, const QColor& colour) {
    // Filled strips, not a pen: whole device pixels at any scale, no blended edge.
    painter.fillRect(QRect(around.left(), around.top(), around.width(), MarkWidth), colour);
    painter.fillRect(
        QRect(around.left(), around.bottom() - MarkWidth + 1, around.width(), MarkWidth), colour);
    painter.fillRect(QRect(around.left(), around.top(), MarkWidth, around.height()), colour);
    painter.fillRect(
        QRect(around.right() - MarkWidth + 1, around.top(), MarkWidth, around.height()), colour);
}

class TFocusStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // The style outlines a key in the window's colour darkened, a dark blue that no mark in black
    // could stand out from; the key face's colour darkened leaves room. The style keeps a drawn
    // key face for each palette object it meets, and every key holds a copy of the window's
    // palette of its own; one palette object for equal colours lets it draw the face once.
    const QPalette& Outlined(const QPalette& palette) const {
        if (!(palette == OutlinedFrom)) {
            OutlinedFrom = palette;
            OutlinedPalette = palette;
            OutlinedPalette.setColor(QPalette::Window, palette.color(QPalette::Button));
        }
        return OutlinedPalette;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing) {
            return CaptionSpacing;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) {
            return; // the mark below replaces it
        }
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (button != nullptr &&
            (element == PE_PanelButtonCommand || element == PE_IndicatorRadioButton)) {
            // Without the keyboard-change flag the style draws no focus highlight of its own.
            QStyleOptionButton plain = *button;
            plain.state &= ~State_KeyboardFocusChange;
            if (element == PE_PanelButtonCommand) {
                plain.palette = Outlined(button->palette);
            }
            QProxyStyle::drawPrimitive(element, &plain, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (button == nullptr || !(option->state & State_HasFocus)) {
            return;
        }
        const QColor colour = option->palette.color(QPalette::ButtonText);
        if (element == CE_PushButton) {
            DrawMark(*painter, option->rect, colour);
        } else if (element == CE_RadioButton) {
            // Around the caption alone: the right-hand neighbour covers the rest of the box.
            const QRect contents = subElementRect(SE_RadioButtonContents, option, widget);
            const QRect caption =
                itemTextRect(option->fontMetrics, contents, Qt::AlignLeft | Qt::AlignVCenter,
                             option->state & State_Enabled, button->text);
            const int outside = MarkWidth + 1;
            DrawMark(
                *painter,
                caption.adjusted(-outside, -outside, outside, outside).intersected(option->rect),
                colour);
        }
    }

private:
    mutable QPalette OutlinedFrom;
    mutable QPalette OutlinedPalette;
};

} // namespace

void MarkFocus(QWidget& form) {
    // A proxy over the application's own style, so only the marks change. Made after the
    // controls, as the window's child, it outlives them.
    auto* style = new TFocusStyle(QApplication::style()->name());
    style->setParent(&form);
    for (QAbstractButton* control :
         form.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        control->setStyle(style);
    }
}

} // namespace quorvel
