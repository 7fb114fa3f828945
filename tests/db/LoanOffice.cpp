// The loan side of an office whose every kind of posting a test saves.
#include "db/LoanOffice.h"

#include "loans/LoanBook.h"

namespace {
// The code of the loan account opened under the loans sub-ledger; the receipt voucher names the
// same code, so the two must stay equal.
constexpr int kLoan = 301;
} // namespace

int AddLoanOffice(OfficeFixture& office)
{
    LoanBook loans(office);
    const int year = loans.WorkingYear();
    loans.Builder().Account(402, 40, InterestIncomeName, "PL");
    loans.Builder().Account(403, 40, PenaltyIncomeName, "PL");
    loans.Builder().Account(kLoan, LoanBook::kLoansSubLedger, "12 Ram");
    // The 2000 disbursed here is the amount the receipt voucher states as LoanDue.
    loans.Disburse(kLoan, "2081÷04÷10", 2000, 2, NoDate, year);
    return year;
}

LoanReceiptVoucher ReceiptOnTheLoan()
{
    LoanReceiptVoucher v;
    v.Code = kLoan;
    v.Date = v.InterestUpTo = "2081÷05÷10";
    v.ReceiptNo = "77";
    // Principal and Total are equal, so the whole 100 goes to principal.
    v.Principal = v.Total = Rs(100);
    v.Remarks = "received";
    v.LoanDue = Rs(2000);
    return v;
}

int CashAccount()
{
    return LoanBook::kCash;
}

int OtherAccount()
{
    return LoanBook::kElsewhere;
}
