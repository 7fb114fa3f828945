// What the loan reports share in making their cells: amounts rounded to whole rupees (halves
// to even), the plain "0.00" format, the days between two dates, and names trimmed at the
// front.
#pragma once

#include "money/Money.h"

#include <QString>

// The amount rounded to whole rupees, halves to the even neighbour.
Money WholeRupees(Money amount);
// "0.00": no thousands separators.
QString PlainAmount(Money amount);
// The days from the earlier of two dates to the later (CountBsDays, on copies).
int DaysBetween(QString first, QString second);
// The text without its leading blanks.
QString WithoutLeadingBlanks(const QString& text);
