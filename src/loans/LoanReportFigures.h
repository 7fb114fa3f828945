// What the loan reports share in making their cells besides the figures (layout/ReportTexts.h):
// the days between two dates and names trimmed at the front.
#pragma once

#include <QString>

// The days from the earlier of two dates to the later (CountBsDays, on copies).
int DaysBetween(QString first, QString second);
// The text without its leading blanks.
QString WithoutLeadingBlanks(const QString& text);
