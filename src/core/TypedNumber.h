// Whole numbers typed into boxes of digits (receipt, bill, pad, registration and purchase-order
// numbers), and the one check that such a number fits the column it is written to: a number
// past the column's largest value is refused with one form of message, never converted into
// another number.
#pragma once

#include "core/InputCheck.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The largest values of the columns: an int column, and a number kept as text that the program
// reads back as a 64-bit whole number (a loan receipt's BillNo).
inline constexpr qint64 kIntColumnMost = 2147483647;
inline constexpr qint64 kWholeNumberMost = 9223372036854775807;

// The number a box of digits holds: its leading digits after any blanks (none: 0, as an empty
// box); none when that number is above most.
std::optional<qint64> TypedNumber(const QString& text, qint64 most);

// "A <what> may not be above <most>."
QString NumberTooLargeMessage(const QString& what, qint64 most);
QString NumberTooLargeMessage(const QString& what, const QString& most);

// Passes when the box's number fits; otherwise NumberTooLargeMessage with the focus on the box.
InputCheck CheckTypedNumber(const QString& text, qint64 most, const QString& what,
                            const QString& box);
