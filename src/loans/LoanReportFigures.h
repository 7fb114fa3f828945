// What the loan reports share in making their cells: amounts rounded to whole rupees (halves
// to even), the plain "0.00" format, the days between two dates, names trimmed at the front,
// and a loan's last active date as its grouped query reads it.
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

// The select expression of a loan's last active date over its grouped lines `m`: the latest date
// of its lines other than interest postings that also meet `condition` (SQL over `m`, or empty
// for none; its values are bound once for each of the three places it is used in), Null when
// their debits and credits cancel out. It comes from the same pass as the loan's sums.
QString LastActiveDateSql(const QString& condition = {});
