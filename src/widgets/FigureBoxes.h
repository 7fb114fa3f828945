// Boxes that take a typed figure (money/TypedFigure.h): the refusal when the user leaves one, and
// the cap on the characters a box takes.
#pragma once

#include "money/TypedFigure.h"

#include <functional>

class QAbstractButton;
class QLineEdit;

// Shows a figure stored in the books in the box (StoredFigureText) and keeps it: while the box
// holds the text shown, it holds that figure as stored, which leaving the box does not refuse
// nor rewrite and which its save writes back unchanged (HeldIn), whatever decimals or fraction
// the box refuses or rounds when they are typed. Once the text changes, the box's own rule
// applies to what it holds.
void ShowStoredFigure(QLineEdit* box, double stored, int leastDecimals = 2);
void ShowStoredFigure(QLineEdit* box, Money stored);
// The stored figure while the box holds the text it was shown with; none once it changed.
std::optional<double> StoredFigureIn(const QLineEdit* box);
// The stored figure while the box shows the text it was shown with, also once a change was taken
// back (a key and Backspace, Ctrl+Z, the same text typed again or pasted over itself); none while
// its text differs.
std::optional<double> StoredFigureShown(const QLineEdit* box);
// What the box holds for its save: its text, with the stored figure while it is unchanged.
HeldFigure HeldIn(const QLineEdit* box);
// A box left: refuses a text that is no figure the box takes (RefuseOnLeaving). True when the
// box holds a figure typed, which the window may show in its own form; false when it refused,
// and while the box holds a stored figure as it was shown.
bool LeftWithTypedFigure(QLineEdit* box, const FigureBox& figure);

// Refuses a text that is no figure the box takes: shows the message that names the box and puts
// the focus back in it with the text selected, the text kept as typed. True when it refused.
// A box left for a button that discards what it holds (MarkDiscarding) or for its window's title
// bar (the close box), or one that can no longer be typed in (hidden as its window closes or its
// frame goes, disabled or locked), is refused without a word and the focus goes on: the cancel or
// close is done at the first click, and what it keeps is checked where it is saved.
bool RefuseOnLeaving(QLineEdit* box, const FigureBox& figure);
// The same for a box whose text its own rule checks (a rate's "=r" formula): refuses when the
// check failed. Neither refuses a stored figure that the box holds as it was shown.
bool RefuseOnLeaving(QLineEdit* box, const InputCheck& check);

// Marks the button as one that discards what the window's boxes hold (its Cancel or Close), or
// no longer does: leaving a box for it refuses nothing.
void MarkDiscarding(QAbstractButton* button, bool discards = true);
// What a key typed past a box's cap does.
enum class PastTheCap {
    Stops,   // typing stops there (a list of numbers, a code of digits)
    Refused, // the key is refused in words, as a longer paste is (a figure)
};
// A box that takes at most mostChars characters from the user, never a cut text: a key typed past
// the cap stops or is refused, and a paste (Ctrl+V, Shift+Insert, the context menu's Paste, a
// middle click) or a drop that would make the text longer than the cap is refused whole with
// TooLongMessage naming the box (`what`, as its figure's messages call it; asked at each
// refusal), the box left as it was. What the program shows in the box is shown whole, whatever
// its length.
void CapFigureBox(QLineEdit* box, int mostChars, std::function<QString()> what,
                  PastTheCap typing = PastTheCap::Stops);
// The box of a figure whose largest is plainChars characters written without grouping: it takes
// GroupedChars(plainChars), and a box of whole numbers three more, for a point and two decimals
// (a fraction typed is refused as one, not stopped at its point); a key past them is refused in
// words.
void CapFigureBox(QLineEdit* box, int plainChars, const FigureBox& figure);
// The characters of a figure of plainChars characters with the grouping commas of as many digits
// (in lakhs and crores, which take more than thousands): 12 gives 17, room for "1,23,45,678.90".
int GroupedChars(int plainChars);
// The most characters the user may give a box: its cap, or the box's own limit without one.
int CappedChars(const QLineEdit* box);
