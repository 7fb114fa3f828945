// What the loan reports share in making their cells.
#include "loans/LoanReportFigures.h"

#include "money/DecimalRounding.h"
#include "text/BsCalendar.h"

Money WholeRupees(Money amount)
{
    return Money::FromRupeesChecked(RoundHalfEven(amount.ToRupees(), 0));
}

QString PlainAmount(Money amount)
{
    return amount.ToText(QStringLiteral("0.00"));
}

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
