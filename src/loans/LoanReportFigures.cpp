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
