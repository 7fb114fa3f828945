// What the loan reports share in making their cells.
#include "loans/LoanReportFigures.h"

#include "text/BsCalendar.h"

int DaysBetween(QString first, QString second)
{
    return CountBsDays(first, second);
}

QString WithoutLeadingBlanks(const QString& text)
{
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == ' ')
        ++blanks;
    return text.mid(blanks);
}
