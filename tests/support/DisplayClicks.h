// Clicks into a box as a real display delivers them, replayed on the offscreen platform. A
// hand's press and release are two events with the event loop running between them, and the
// click finds the box in one of three states: without the focus (the press gives it), with the
// focus it got from the keyboard, or with the focus it kept while another window was active
// (the window manager activates its window before the press arrives).
#pragma once

class QLineEdit;
class QString;
class QWidget;

enum class DisplayClick {
    FromAnotherBox, // the box before has the focus; the press moves it
    IntoEnteredBox, // the box was entered by Tab, its text selected; the click comes later
    AfterActivation // as IntoEnteredBox, then another window was active until the click
};

inline constexpr DisplayClick kDisplayClicks[] = {
    DisplayClick::FromAnotherBox, DisplayClick::IntoEnteredBox, DisplayClick::AfterActivation};

const char* DisplayClickName(DisplayClick way);

// Puts the focus where the click finds it (in `before`, or in the box), then clicks in the
// middle of the box as a hand does. The box's window must be shown and active.
void ClickAsOnADisplay(QLineEdit* box, DisplayClick way, QWidget* before);

// Clicks in the middle of the widget (a button) as a hand does: the press, the event loop, the
// release, the event loop again.
void ClickAsOnADisplay(QWidget* widget);

// Another window is active for a while, then the window again, as a window manager activates
// them; the event loop has run after each.
void AnotherWindowInFront(QWidget* window);

// Types the text key by key, each key to the widget that has the focus then, the event loop
// running after each.
void TypeKeyByKey(const QString& text);
