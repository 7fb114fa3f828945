// What a loan computation leaves for the receipt window to show: the interest paid-up-to date
// and the interest days. The caller owns one object and passes it to each call; a call changes
// only the values it names and leaves the others as they were, so the caller reads them right
// after the call.
#pragma once

#include <QString>

struct LoanState {
    // The interest paid-up-to date of the loan last computed (a BsDate, NoDate when none).
    QString LoanPaidUpto;
    // The days of the last interest computation.
    int LoanInterestDays = 0;
};
