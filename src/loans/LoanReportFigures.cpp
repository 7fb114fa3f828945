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

QString LastActiveDateSql(const QString& condition)
{
    const QString when = "CASE WHEN coalesce(m.Status, '') <> 'IntPosting'" +
                         (condition.isEmpty() ? QString() : " AND " + condition) + " THEN ";
    return "CASE WHEN abs(sum(" + when + "m.Debit END) - sum(" + when +
           "m.Credit END)) >= 0.005 THEN max(" + when + "m.Date END) END";
}
