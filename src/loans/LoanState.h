// The figures a loan computation leaves for the window or report that asked for it: the
// interest paid-up-to date, the disbursed and repaid totals and the interest days. The caller
// owns one object and passes it to each call; a call changes only the values it names and
// leaves the others as they were, so the caller reads them right after the call.
#pragma once

#include "money/Money.h"

#include <QString>

struct LoanState {
    // The interest paid-up-to date of the loan last computed (a BsDate, NoDate when none).
    QString LoanPaidUpto;
    // Every debit of the loan's disbursement and opening lines, over every fiscal year.
    Money LoanDisbursed;
    // Every credit on the loan account, over every fiscal year.
    Money LoanRepaid;
    // The days of the last interest computation.
    int LoanInterestDays = 0;
};
