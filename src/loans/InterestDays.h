// The days of interest a member loan owes up to a date: the one rule of every loan view (the
// interest due, the receipt's proposal and a loaded receipt, the ageing and its report, the
// overdue list and the loan dues). Interest paid up to a date is owed from the day after it; a
// loan with no paid-up-to date stored owes it from the day after its start. Days already paid
// are no days owed.
#pragma once

#include <QString>

struct InterestDays {
    QString PaidUpTo; // the last day not owed: the paid-up-to date, else the loan's start;
                      // NoDate when the loan has neither
    int Days = 0;     // the days after it up to and including the date; 0 when the date is not
                      // later
};

// paidUpto: the greatest paid-up-to date stored on the loan's lines ("" for a Null, or NoDate,
// when none); loanStart: the loan's start (GetLoanStartDate, or the same figure read with a
// report's other sums).
InterestDays CountInterestDays(const QString& paidUpto, const QString& loanStart,
                               const QString& upTo);

// A stored date of a loan's line: a Null (read as "") and NoDate are none.
bool IsLoanDate(const QString& date);
