// The days of interest a member loan owes up to a date.
#include "loans/InterestDays.h"

#include "text/BsCalendar.h"
#include "text/BsDate.h"

namespace {

// A stored date: a Null (read as "") and NoDate are none.
bool IsDate(const QString& date)
{
    return !date.isEmpty() && date != NoDate;
}

} // namespace

InterestDays CountInterestDays(const QString& paidUpto, const QString& loanStart,
                               const QString& upTo)
{
    InterestDays counted;
    counted.PaidUpTo = IsDate(paidUpto) ? paidUpto : IsDate(loanStart) ? loanStart : NoDate;
    if (counted.PaidUpTo == NoDate || upTo <= counted.PaidUpTo)
        return counted;
    QString from = counted.PaidUpTo;
    QString to = upTo;
    counted.Days = CountBsDays(from, to);
    return counted;
}
