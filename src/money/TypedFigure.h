// Figures typed or pasted into the amount and number boxes of every window, read by one
// grammar: digits, plain ("100000.50") or grouped in thousands ("100,000.50") or in lakhs and
// crores ("1,00,000.50"), with a point and decimals, a leading "-" or "+" where the box takes a
// sign, and blanks around them; a grouped figure's first group starts with 1-9. An empty box and
// the empty-field mark "===" hold 0. Any other text ("1,0000", "10,00", "0,500", "1.000,50",
// "500/-", "Rs. 500", "12abc", "1e5", Devanagari digits) is no figure: the box refuses it with a
// message that names it, and nothing is written, never 0, never its leading digits, never the
// figure with its separators dropped.
#pragma once

#include "core/InputCheck.h"
#include "money/Decimal.h"
#include "money/Money.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The largest values of the columns: an int column, and a number kept as text that the program
// reads back as a 64-bit whole number (a loan receipt's BillNo).
inline constexpr qint64 kIntColumnMost = 2147483647;
inline constexpr qint64 kWholeNumberMost = 9223372036854775807;

// What a box holds, and so its limits.
enum class FigureKind {
    Amount,      // rupees, below 10^13; decimals past the paisa are rounded
    Number,      // a rate, quantity, percentage or sort number
    WholeNumber, // a pad, receipt, order or bill number, days: no fraction, at most Most
};

// One box: how its messages name it and what it takes.
struct FigureBox {
    QString What; // "bill rate": "The bill rate "12abc" is not a number..."
    QString Name; // the box's object name, which a refusal gives the focus
    FigureKind Kind = FigureKind::Number;
    bool Signed = false; // takes a leading sign
    // The largest value: a whole-number box is held to it (kIntColumnMost when none is given);
    // a number box only when it is given, for a figure the save rounds into an int column or a
    // column that declares its largest value. Amounts keep their own range.
    std::optional<qint64> Most = std::nullopt;
    int MostDecimals = -1; // refuses more decimals than this (-1: any)
};

// True for a box of whole numbers: one of that kind, or a number box that takes no decimals
// (digits only, written to a column of any number).
bool TakesWholeNumbers(const FigureBox& box);

// True for a character that may stand in a typed figure, or in a text that the grammar refuses
// in words: a digit of any script, the point, the grouping comma, a sign and a blank. A box of
// figures lets every one reach it, since dropping one would make another figure of what was
// typed ("1250,50" would be 125050); it may drop any other key (a letter).
bool MayStandInFigure(QChar typed);

// The grammar alone: the figure a text stands for; none for any other text, and for an empty
// text or "===", which only a box reads as 0.
std::optional<Decimal> ReadFigure(const QString& text, bool signedAllowed);

// Passes a figure within the box's limits; otherwise the message that names the box, with the
// focus there: not a figure, a sign the box does not take, a fraction in a whole number, too
// many decimals, or a figure past the box's largest.
InputCheck CheckFigure(const QString& text, const FigureBox& box);

// The value of a text that passes CheckFigure; none when it does not.
std::optional<Decimal> FigureIn(const QString& text, const FigureBox& box);
// The same rounded to so many decimals (halves away from zero): the figure of a box that shows
// it so once left, which its save writes whether the box was left or not.
std::optional<Decimal> FigureIn(const QString& text, const FigureBox& box, int places);
std::optional<double> NumberIn(const QString& text, const FigureBox& box);
std::optional<Money> AmountIn(const QString& text, const FigureBox& box);
std::optional<qint64> WholeNumberIn(const QString& text, const FigureBox& box);

// The text a box shows for a figure stored in the books: the shortest that reads back as the very
// same number, with at least leastDecimals decimals and never in exponent form: 12345.67 gives
// "12345.67", 1.125 "1.125", 2500000 "2500000.00", 1000000 with no decimals asked "1000000".
// A value that is no number gives "nan", "inf" or "-inf", which no box takes when typed.
QString StoredFigureText(double value, int leastDecimals = 2);
QString StoredFigureText(Money amount);

// What a box holds for its save: the text it shows, and while that text is the one a figure of
// the books was shown with (widgets/FigureBoxes.h), that figure as stored. A stored figure is
// written back as it is: it passes the box's check and is neither rounded nor refused, whatever
// decimals or fraction it carries; a text changed since is read by the box's own rule.
struct HeldFigure {
    QString Text;
    std::optional<double> Stored = std::nullopt;

    HeldFigure() = default;
    HeldFigure(const QString& text, std::optional<double> stored = std::nullopt)
        : Text(text), Stored(stored)
    {
    }
};
InputCheck CheckFigure(const HeldFigure& held, const FigureBox& box);
// The stored figure as it is; a typed one as NumberIn reads it, or rounded to so many places as
// FigureIn does.
std::optional<double> NumberIn(const HeldFigure& held, const FigureBox& box);
std::optional<double> NumberIn(const HeldFigure& held, const FigureBox& box, int places);
// The stored figure to the paisa; a typed one as AmountIn reads it.
std::optional<Money> AmountIn(const HeldFigure& held, const FigureBox& box);

// "The <what> "<text>" is longer than the <mostChars> characters the box takes.": a paste that
// a box of that many characters refuses (widgets/FigureBoxes.h). A text of more than 40
// characters is quoted by its beginning.
QString TooLongMessage(const QString& what, const QString& text, int mostChars);

// "A <what> may not be above <most>."
QString NumberTooLargeMessage(const QString& what, qint64 most);
QString NumberTooLargeMessage(const QString& what, const QString& most);
