// A few accounts of the vouchers tests beside the seeded chart: cash and a party under the
// assets, a fee income with a bill rate and one without.
#pragma once

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "vouchers/JournalVoucher.h"

inline constexpr int kCash = 9201;
inline constexpr int kParty = 9202;
inline constexpr int kBillFees = 9101; // bill rate 10, under the income group
inline constexpr int kOtherIncome = 9102;

inline void AddTestChart(OfficeFixture& office)
{
    BookBuilder book(office);
    book.Group(901, IncomeGroupName, "PL");
    book.Ledger(9011, 901, "Test income", "PL");
    book.SubLedger(90111, 9011, "Test fees", "PL");
    book.Account(kBillFees, 90111, "Bill fees", "PL");
    book.Account(kOtherIncome, 90111, "Other fees", "PL");
    RunSql(office.Db(), "UPDATE Acc SET BillRate = 10 WHERE Accode = ?", {kBillFees});
    book.Group(902, "Test assets");
    book.Ledger(9021, 902, "Test ledger");
    book.SubLedger(90211, 9021, "Test sub-ledger");
    book.Account(kCash, 90211, "Cash");
    book.Account(kParty, 90211, "Party");
}

inline Money Rs(double rupees)
{
    return Money::FromRupeesChecked(rupees);
}

// A balanced two-line receipt: cash debited, the party credited.
inline JournalVoucher Receipt(double rupees = 500)
{
    JournalVoucher v;
    v.Vtype = "Journal-A";
    v.Date = kBookDate;
    v.Remarks = "Fees received";
    v.AccountOf = kParty;
    v.BranchId = 1;
    v.Lines = {{.Code = kCash, .Debit = Rs(rupees), .Particular = "cash"},
               {.Code = kParty, .Credit = Rs(rupees)}};
    return v;
}
