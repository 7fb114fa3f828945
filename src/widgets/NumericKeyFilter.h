// The keys that amount, rate, quantity and number boxes take, and those that code boxes of
// digits take.
#pragma once

#include <QChar>
#include <QObject>

class QLineEdit;

enum class NumericKey {
    Keep,        // the key goes to the box
    Drop,        // the key is dropped silently
    DropWithBeep // the key is dropped with a beep
};

// What a box takes.
enum class NumericBox {
    // A figure (money/TypedFigure.h): every key that may stand in a figure reaches the box, a
    // comma, a second point and a minus among them, and the box's own check reads or refuses the
    // whole text in words; a key that never stands in one (a letter) is dropped with a beep.
    Figure,
    // A code of digits (a PAN, a serial picked, the beginning of a number searched): the digits
    // pass, any other key is dropped silently.
    Digits,
};

// What becomes of a typed character code in a box of that kind; Backspace (8) always passes.
NumericKey FilterNumericKey(int code, NumericBox box);
// For a figure box whose window reads its keys itself (a rate's "=" rule): true when the typed
// character is dropped, which beeps.
bool FigureKeyDropped(QChar typed);

class NumericKeyFilter : public QObject {
    Q_OBJECT
public:
    // Installs the filter on a box (owned by it). Keys without a printable character (arrows,
    // Delete, Enter, shortcuts) are not filtered.
    static void Install(QLineEdit* box, NumericBox kind = NumericBox::Figure);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NumericKeyFilter(QLineEdit* box, NumericBox kind);

    NumericBox kind_;
};
