// An amount of rupees and paise in Nepali words, in the legacy font encoding, with the Indian
// grouping of digits (crore, lakh, thousand, hundred).
#pragma once

#include "money/Money.h"

#include <QString>

// The limit text that stands for any amount above nine digits of rupees.
extern const QString AmountTooLargeWords;

// Words for whole rupees from 0 to 999,999,999 and paise from 0 to 99. A fractional number of
// rupees is rounded half away from zero on its decimal value (RoundHalfAway); above the limit the
// result is AmountTooLargeWords. Input outside the contract (negative or not-a-number rupees, paise
// outside 0 to 99) gives the empty text.
QString GetAmountInWords(double rupees, int paise);

// The words of an amount; the empty text when it is negative.
QString GetAmountInWords(Money amount);

// The words of an amount shown as "##,##0.00" (see Money::FromText); the empty text when the
// text is not an amount or the amount is negative.
QString GetAmountTextInWords(const QString& amountText);
