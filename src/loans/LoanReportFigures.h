// What the loan reports share in making their cells besides the figures (layout/ReportTexts.h):
// the days between two dates, names trimmed at the front, and a loan's last active date as its
// grouped query reads it.
#pragma once

#include <QString>

// The days from the earlier of two dates to the later (CountBsDays, on copies).
int DaysBetween(QString first, QString second);
// The text without its leading blanks.
QString WithoutLeadingBlanks(const QString& text);

// The select expression of a loan's last active date over its grouped lines `m`: the latest date
// of its lines other than interest postings that also meet `condition` (SQL over `m`, or empty
// for none; its values are bound once for each of the three places it is used in), Null when
// their debits and credits cancel out. It comes from the same pass as the loan's sums.
QString LastActiveDateSql(const QString& condition = {});
