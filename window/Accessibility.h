#pragma once

#include "Controls.h"

#include <QObject>
#include <QString>

class QWidget;

namespace quorvel {

// Tells a screen reader what a control is, in the user's language: its name, and as its
// description its hint, rendered in that language (in Russian the hint itself), unless that only
// repeats the name.
void DescribeToScreenReaders(QWidget& control, const TControlRow& row);

// Shows the hint while the mouse rests on the control, as a tool tip does. It is not the
// control's tool tip: Qt hands a screen reader the tool tip as the description of a control that
// has none, which would bring back a description that repeats the name, or the Russian hint in
// English.
void ShowHint(QWidget& control, const QString& hint);

// The roles Qt gets wrong or has no widget for: a window that is a plain QWidget is a frame (Qt
// makes it a filler, which a screen reader takes for layout only), and the announcer's parts.
// Call once, after the QApplication exists: the factory installed last is asked first, and the
// QApplication installs the one for Qt's own widgets, which answers for every widget.
void InstallAccessibleRoles();

// The object name of the announcer's widget on the window, where Qt needs one (below).
inline constexpr const char* AnnouncerName = "Announcer";

// What a screen reader is told while the focus stays where it is: after each key or paste, the
// display's text once and in full, even when the key left it unchanged, with the lamp's new name
// when it lit or went out ("5. Memory in use"); or any short text.
//   A key that gives the display the focus (a digit, "00", the separator) says nothing more: the
//   screen reader echoes the key and reads the display that took the focus; so does a paste from
//   the display's menu, whose closing gives the display the focus back. A key that failed says
//   nothing either: its error box is announced as an alert.
//   An angle switch changes no number: it says its unit and its new state ("Radians, selected")
//   in place of the display. A key that a mouse press has just given the focus says its name
//   before the display ("Memory clear. 5"): a screen reader reads the focus as it moves, and
//   what is told at the click's end cuts that reading short, sooner or later as it comes.
//   Nothing is drawn and nothing takes the focus; without a screen reader nothing happens. With
//   Qt 6.8 and later it is a polite announcement sent from the display: a screen reader speaks
//   any announcement, and one from a text object even right after another event. Earlier Qt has
//   no announcements, and the screen readers of its time speak a notification that appears,
//   without the word "notification" when it lies in a status bar: so a never-drawn notification in
//   a never-drawn status bar (AnnouncerName) appears with the text as its name.
class TAnnouncer : public QObject {
public:
    TAnnouncer(QWidget& window, QWidget& display, const QWidget& litLamp, const QWidget& unlitLamp);

    // Around each key or paste, the outermost only: KeyStarts before it runs, KeyOf with the
    // pressed key's control, DisplayTookFocus when it gives the display the focus, KeyEnded when
    // it ran to its end and the display shows its text.
    void KeyStarts();
    void KeyOf(const QWidget& control, bool selectsUnit);
    void DisplayTookFocus();
    void KeyEnded(const QString& shown);
    // A paste that changed nothing: KeyEnded says why instead of the display's text.
    void Refused(const QString& reason);
    // The display's menu has opened: said as such, since Qt tells a screen reader nothing of it.
    void MenuOpened();

    // Says a short text, once and in full: one call is one utterance. Say what belongs together
    // in one call, as KeyEnded does: a screen reader may drop or cut short a second text said at
    // once.
    void Say(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& Window;
    QWidget& Display;
    const QWidget& LitLamp;
    const QWidget& UnlitLamp;
    bool LampWasLit = false;
    bool DisplayFocused = false;
    QString Instead; // said in place of the display: a refusal, an angle switch's new state
    QString Before;  // said before the display: the name of a key the mouse gave the focus
    const QObject* FocusedByMouse = nullptr; // since the last key
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QWidget* Line; // the notification
#endif
};

} // namespace quorvel
