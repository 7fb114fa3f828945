// Amount, rate and quantity boxes accept only digits (and one "." where decimals are allowed).
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

enum class NumericKey {
    Keep,        // the key goes to the box
    Drop,        // the key is dropped silently
    DropWithBeep // the key is dropped with a beep
};

// What becomes of a typed character code in a box holding text: Backspace (8) and the digits
// pass; with dots allowed a "." passes while the text holds none yet and any other key is
// dropped with a beep; without dots every other key is dropped silently.
NumericKey FilterNumericKey(int code, const QString& text, bool dotAllowed);

// The text a typed key joins: the box's text without its selection, which the key replaces (a
// "." typed over a selected "1250.00" starts ".5").
QString TextBesideTyping(const QLineEdit* box);

class NumericKeyFilter : public QObject {
    Q_OBJECT
public:
    // Installs the filter on a box (owned by it). Keys without a printable character (arrows,
    // Delete, Enter, shortcuts) are not filtered.
    static void Install(QLineEdit* box, bool dotAllowed);
    // The filter of a box of whole numbers: digits, and one point, which the box's own check
    // then refuses in words with its fraction ("12.5" is not a whole number): a point dropped
    // without a word would make 125 of a typed 12.5.
    static void InstallWholeNumber(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NumericKeyFilter(QLineEdit* box, bool dotAllowed);

    QLineEdit* box_;
    bool dotAllowed_;
};
