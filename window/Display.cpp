#include "Display.h"

#include "Colours.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// The longest text the number format gives, "-3,08656515759348E-4343", and how far such a text
// may be condensed: its letters keep at least this much of their advance, in percent.
constexpr int WidestNumber = 23;
constexpr qreal LeastSpacing = 96;

constexpr int MarkWidth = 1; // the focus mark, just inside the sunken frame
// The document's margin: the caret after a full line's last character stays in the box. On the
// left the margin's column lies under the focus mark.
constexpr int Inset = 1;

qreal NaturalWidth(const QString& text, const QFont& face, QPaintDevice* device) {
    QTextLayout layout(text, face, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line.naturalTextWidth();
}

} // namespace

TDisplay::TDisplay(QWidget* parent) : QPlainTextEdit(parent) {
    // Read-only, but it keeps the focus and a caret like a text box; only the engine sets the text.
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A number has no spaces: a text longer than the line breaks at the edge, after any character.
    setWordWrapMode(QTextOption::WrapAnywhere);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    document()->setDefaultTextOption(option);
    document()->setDocumentMargin(Inset);
    // The box paints its background itself, beneath the viewport. An opaque viewport would have
    // Qt move its pixels when it scrolls, the hidden rows' too, instead of painting them afresh.
    viewport()->setAutoFillBackground(false);
    // Its text is copied, never dragged out (see mousePressEvent), and nothing is dropped on it.
    setAcceptDrops(false);

    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        FitText();
        RecountLines();
    });
    // Every scroll and repaint passes here, whatever moved the text: the wheel, the caret, a key.
    connect(this, &QPlainTextEdit::updateRequest, this, [this] { PlaceViewport(); });
    // Lines never pass the edge, so there is nothing to scroll sideways; Qt still counts a few
    // pixels after a line gets shorter.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (maximum > 0) {
            horizontalScrollBar()->setRange(0, 0);
        }
    });
    PlaceViewport();
}

int TDisplay::TextWidth() const {
    // The viewport spans the inside but for the mark's right column (see PlaceViewport), and the
    // document's margins take a column off either side.
    return contentsRect().width() - (MarkWidth - Inset) - MarkWidth - 2 * Inset;
}

int TDisplay::LineHeight() const {
    // Asked at every repaint and scroll; measured again only when the font has changed.
    if (LineHeightFont == document()->defaultFont() && LineHeightCache > 0) {
        return LineHeightCache;
    }
    LineHeightFont = document()->defaultFont();
    QTextLayout probe(QStringLiteral("0"), LineHeightFont, viewport());
    probe.beginLayout();
    QTextLine line = probe.createLine();
    line.setLeadingIncluded(true); // as the document lays out its lines
    probe.endLayout();
    LineHeightCache = static_cast<int>(std::ceil(line.height()));
    return LineHeightCache;
}

QFont TDisplay::FittedFont(const QString& text) const {
    QFont face = font();
    // Hinting that rounds every advance to a whole pixel makes the widest number 7 pixels wider
    // than its design, more than the condensing may take back.
    face.setHintingPreference(QFont::PreferVerticalHinting);
    if (text.size() > WidestNumber) {
        return face; // pi's digits break at the edge instead
    }
    const qreal room = TextWidth();
    const qreal natural = NaturalWidth(text, face, viewport());
    if (natural <= room) {
        return face;
    }
    // The spacing is kept in 64ths of a percent; take the largest that fits the line.
    for (qreal spacing = std::floor(64 * 100 * room / natural) / 64; spacing >= LeastSpacing;
         spacing -= 1.0 / 64) {
        face.setLetterSpacing(QFont::PercentageSpacing, spacing);
        if (NaturalWidth(text, face, viewport()) <= room) {
            return face;
        }
    }
    face.setLetterSpacing(QFont::PercentageSpacing, 100);
    return face;
}

void TDisplay::FitText() {
    const QFont fitted = FittedFont(toPlainText());
    if (document()->defaultFont() != fitted) {
        document()->setDefaultFont(fitted);
    }
}

void TDisplay::RecountLines() {
    // Qt recounts the lines it can scroll to on a resize; one that keeps the size does only that.
    QResizeEvent unchanged(viewport()->size(), viewport()->size());
    QPlainTextEdit::resizeEvent(&unchanged);
}

int TDisplay::TopLineShift() const {
    const QTextBlock block = firstVisibleBlock();
    if (!block.isValid() || block.layout()->lineCount() == 0) {
        return 0;
    }
    const QTextLayout& layout = *block.layout();
    const int index = std::clamp(verticalScrollBar()->value() - block.firstLineNumber(), 0,
                                 layout.lineCount() - 1);
    return static_cast<int>(std::lround(
        blockBoundingGeometry(block).translated(contentOffset()).top() + layout.lineAt(index).y()));
}

void TDisplay::PlaceViewport() {
    // Qt scrolls by a line's natural height, which has a fraction here, and rounds: the top line
    // lands a pixel lower or higher depending on the way it scrolled and on the document's
    // margin. The viewport moves by as much, so the line stays in its place.
    const int shift = std::clamp(TopLineShift(), 0, Inset);
    const int line = LineHeight();
    // Qt counts the lines a viewport shows from its height less the margins and a pixel, so it
    // is that much taller than a line; the mask shows only the line and the caret's column.
    const int height = line + 2 * Inset + 1;
    const int top = MarkWidth - shift;
    const QMargins margins(MarkWidth - Inset, top, MarkWidth,
                           std::max(0, contentsRect().height() - top - height));
    if (viewportMargins() != margins) {
        setViewportMargins(margins);
    }
    const QRegion shown(Inset, shift,
                        contentsRect().width() - margins.left() - margins.right() - Inset, line);
    if (viewport()->mask() != shown) {
        viewport()->setMask(shown);
    }
}

void TDisplay::PaintSurround() {
    QPainter painter(this);
    const QRect inside = contentsRect();
    // The whole inside, beneath the see-through viewport too: below the line it is all that shows.
    painter.fillRect(inside, palette().brush(QPalette::Base));
    if (hasFocus()) { // only ever in the active window
        const QRegion mark = QRegion(inside) -
                             QRegion(inside.adjusted(MarkWidth, MarkWidth, -MarkWidth, -MarkWidth));
        for (const QRect& part : mark) {
            painter.fillRect(part, palette().brush(QPalette::ButtonText));
        }
    }
}

bool TDisplay::event(QEvent* event) {
    if (event->type() == QEvent::FontChange &&
        font().hintingPreference() != QFont::PreferVerticalHinting) {
        // The box itself takes the hinting its text is drawn with, before it lays anything out:
        // one font to load instead of two. Setting it sends this event again, hinted.
        QFont hinted = font();
        hinted.setHintingPreference(QFont::PreferVerticalHinting);
        setFont(hinted);
        return true;
    }
    if (event->type() == QEvent::Resize) {
        FitText();
        PlaceViewport();
    }
    if (event->type() == QEvent::Timer && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        // The display's one timer is Qt's: it scrolls a mouse selection while the pointer is off
        // the text, and only a release that comes here stops it. One that never does (a box that
        // came up meanwhile took it) would leave it scrolling for ever, a core busy: the
        // selection ends now, as that release would have ended it, and Qt then finds this tick's
        // timer stopped.
        const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
        QMouseEvent release(QEvent::MouseButtonRelease, at, viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, QGuiApplication::keyboardModifiers());
        QPlainTextEdit::mouseReleaseEvent(&release);
    }
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint) {
        PaintSurround();
    }
    return handled;
}

void TDisplay::mousePressEvent(QMouseEvent* event) {
    // The text is copied, never dragged: a press on the selection starts a new selection there, as
    // a press anywhere else does. Qt would start an X11 drag at the first motion, which takes the
    // button's release; its scrolling of the selection, still waiting for that release, then
    // starts drags of its own that take every later click. The caret goes to the press first, on
    // the line shown, so that nothing scrolls.
    if (event->button() == Qt::LeftButton && event->modifiers() != Qt::ShiftModifier &&
        textCursor().hasSelection()) {
        setTextCursor(cursorForPosition(event->position().toPoint()));
    }
    QPlainTextEdit::mousePressEvent(event);
}

void TDisplay::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
        FitText(); // after a font change Qt has put back the plain one
        PlaceViewport();
        break;
    default:
        break;
    }
}

QPlainTextEdit* MakeDisplay(QWidget* parent) {
    auto* display = new TDisplay(parent);
    QPalette colours = display->palette();
    colours.setColor(QPalette::Base, clGrayText());
    colours.setColor(QPalette::Text, clWindowText());
    display->setPalette(colours);
    return display;
}

} // namespace quorvel
