// Figures typed into a box key by key, as a hand types them. Each beginning of a figure ("35,",
// ".") is no figure yet: the box keeps it as typed, and the whole text reads as the same text
// pasted. Window tests type these through their boxes, leave each box one of the ways a user
// leaves it, and save.
#pragma once

#include <optional>

class QLineEdit;
class QString;

struct KeyByKeyCase {
    const char* Text;
    const char* Reads; // the figure, to two decimals
};

inline constexpr KeyByKeyCase kKeyByKeyCases[] = {
    {"35,250.75", "35250.75"},
    {"2,50,000", "250000.00"},
    {"1,250", "1250.00"},
    {".5", "0.50"},
    {".05", "0.05"},
    {"0.5", "0.50"},
    {"1,00,000.50", "100000.50"},
};

// A figure without a fraction, which a box of whole numbers takes.
bool IsWhole(const KeyByKeyCase& c);

// Texts pasted over a saved figure that are no figure: a decimal comma, Devanagari digits.
inline constexpr const char* kPastedNoFigures[] = {"2.50.000,00",
                                                   "\u0967,\u0966\u0966,\u0966\u0966\u0966"};

// How a box is left after the typing: by Tab, by a click into another box, or not at all (the
// window saves or adds the line with the focus still in it).
enum class Leaving { Tab, Click, NotLeft };
inline constexpr Leaving kLeavings[] = {Leaving::Tab, Leaving::Click, Leaving::NotLeft};
const char* LeavingName(Leaving way);

// Enters the box (its window shown and active, so that the box's rules for entering run), selects
// its text, types the text key by key with the event loop running after each key, and leaves it
// as told; a click goes into `other`.
void TypeKeyByKeyAndLeave(QLineEdit* box, const QString& text, Leaving way, QLineEdit* other);

// How a box that shows a figure of the books is touched and its text put back, key by key: a key
// typed at its end and taken back with Backspace, its text replaced by a key and that taken back
// with Ctrl+Z, or the same text typed again over it.
enum class PutBack { KeyAndBackspace, KeyAndUndo, TypedAgain };
inline constexpr PutBack kPutBacks[] = {PutBack::KeyAndBackspace, PutBack::KeyAndUndo,
                                        PutBack::TypedAgain};
const char* PutBackName(PutBack way);
// A box passed through as loaded (none), or touched and put back each way.
inline constexpr std::optional<PutBack> kPassedOrPutBack[] = {
    std::nullopt, PutBack::KeyAndBackspace, PutBack::KeyAndUndo, PutBack::TypedAgain};
// Enters the box as TypeKeyByKeyAndLeave does, touches it and puts its text back as told, and
// leaves it with Tab or not at all. The box shows the text it showed once entered.
void TouchAndPutBack(QLineEdit* box, PutBack way, Leaving leaving = Leaving::NotLeft);
// The same keys sent to the box itself, where it stands (its window need not be shown).
void PutBackKeys(QLineEdit* box, PutBack way);

// Pastes the text over the box's whole text, with the focus in the box, as Ctrl+V does.
void PasteOver(QLineEdit* box, const QString& text);
