// Two books of one history. Book A lives: its vouchers are entered, edited, cancelled, deleted,
// merged and given new texts through the program's own calls, before and after the office has
// branches, across two fiscal years, with its opening balances corrected and applied again, a
// budget, bill pads and loans set up, paid out, repaid and lent again. Book B holds the same chart,
// the final opening balances, budget, pads and loan set-ups, and the final vouchers entered once,
// in date order, under their final branch and year. Both are built once per test process.
#pragma once

#include "support/OfficeFixture.h"

#include <QString>

#include <memory>
#include <vector>

namespace lived {

// The chart beside the seeded one (the same in both books).
inline constexpr int kDepositsSub = 9001, kCapitalSub = 9002, kGoodsSub = 9003, kDebtorsSub = 9004,
                     kCreditorsSub = 9005, kOfficeSub = 9006, kRepairsSub = 9007, kFeesSub = 9008;
inline constexpr int kCash = 9101, kBank = 9102, kCapital = 9103, kDepositA = 9104,
                     kDepositB = 9105, kCustomer = 9106, kSupplier = 9107;
inline constexpr int kRice = 9111, kMaize = 9112, kSugar = 9113; // stock items, in kg
inline constexpr int kRent = 9121, kFuel = 9122, kStationery = 9123, kRepairs = 9124;
inline constexpr int kFees = 9131;                            // an income account with bills
inline constexpr int kRam = 9141, kSita = 9142, kHari = 9143; // member loans
inline constexpr int kHead = 1, kWard = 2;                    // the branches
inline constexpr int kFront = 1, kBack = 2;                   // the counters
inline constexpr int kYear1 = 1, kYear2 = 2;                  // 2081/82 and 2082/83
inline constexpr int kBillType = 1;                           // 50 bills to a pad

// A date of the books: year 2081 or 2082 (the first year runs from 2081÷04÷01 to 2082÷03's end,
// the second from 2082÷04÷01).
QString Day(int year, int month, int day);
// The last day of the month.
QString MonthEnd(int year, int month);
// The stock items, the loans, and every account of the chart above with lines.
const std::vector<int>& Items();
const std::vector<int>& Loans();
const std::vector<int>& Accounts();
// The seeded accounts the books post to: the loans' interest income.
int InterestIncome(const QSqlDatabase& db);

// What A did that B does not hold: a cancelled voucher's zeroed lines, which the reports of A
// still list.
struct CancelledVoucher {
    int Fyear = 0;
    int VoucherNo = 0;
    QString Vno; // its class serial
    QString Date;
};

struct Books {
    std::unique_ptr<OfficeFixture> A; // the books that lived
    std::unique_ptr<OfficeFixture> B; // the same books entered once in their final form
    std::vector<CancelledVoucher> Cancelled;
};

// A and B, built on the first call of the process.
Books& TheBooks();

// Makes the year current in the books and in the session, as the fiscal-year window and a new
// login do; the session keeps the branch applied.
void MakeCurrent(OfficeFixture& office, int fyear);

} // namespace lived
