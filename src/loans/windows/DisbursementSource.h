// What the disbursement window reads of the set-up window that opened it: the loan it shows.
// The set-up window implements it; the disbursement finds it in the frame by its caller's tag.
#pragma once

#include "loans/LoanDisbursement.h"

class DisbursementSource {
public:
    virtual ~DisbursementSource() = default;
    virtual LoanToDisburse LoanShown() const = 0;
};
