// The days of interest a member loan owes up to a date.
#include "loans/InterestDays.h"

#include "text/BsCalendar.h"
#include "text/BsDate.h"

// An empty string (a Null as read) and NoDate both count as no date.
bool IsLoanDate(const QString& date)
{
    return !date.isEmpty() && date != NoDate;
}

InterestDays CountInterestDays(const QString& paidUpto, const QString& loanStart,
                               const QString& upTo)
{
    InterestDays counted;
    // Falls back to the loan's start when there is no paid-up-to date; with NoDate, or an upTo not
    // after PaidUpTo, Days stays 0.
    counted.PaidUpTo = IsLoanDate(paidUpto) ? paidUpto : IsLoanDate(loanStart) ? loanStart : NoDate;
    if (counted.PaidUpTo == NoDate || upTo <= counted.PaidUpTo)
        return counted;
    QString from = counted.PaidUpTo;
    QString to = upTo;
    counted.Days = CountBsDays(from, to);
    return counted;
}
