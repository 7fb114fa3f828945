// The two books of one history: the table of final-form vouchers, each row saying how it lived
// in A, and the steps that build A through the program's own calls and B from the final forms.
#include "compare/LivedBooks.h"

#include "accounts/ChartEditing.h"
#include "accounts/ChartNames.h"
#include "accounts/MergeTransactions.h"
#include "accounts/OpeningBalances.h"
#include "admin/Branches.h"
#include "app/FiscalYears.h"
#include "bills/BillTypes.h"
#include "bills/PadIssue.h"
#include "bills/PadRegistration.h"
#include "db/Sql.h"
#include "inventory/InventoryKinds.h"
#include "inventory/InventoryLineEntry.h"
#include "inventory/InventoryLoading.h"
#include "inventory/InventoryPosting.h"
#include "inventory/StockIssuePricing.h"
#include "loans/LoanDisbursement.h"
#include "loans/LoanDues.h"
#include "loans/LoanReceiptPosting.h"
#include "loans/LoanSetup.h"
#include "reports/BudgetSheet.h"
#include "support/BookBuilder.h"
#include "text/BsCalendar.h"
#include "text/BsDate.h"
#include "vouchers/AccountPicker.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/VoucherCancel.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherLoading.h"
#include "vouchers/VoucherTextEditing.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace lived {

namespace {

Money Rs(double rupees)
{
    return Money::FromRupeesChecked(rupees);
}

// The rate of an issue line: its first-in-first-out cost when it is entered, as the inventory
// window prices a stock-journal issue.
constexpr double kAtCost = -1;

struct Line {
    int Code = 0;
    double Debit = 0;
    double Credit = 0;
    double Qty = 0;     // an item's kg
    double Rate = 0;    // per kg, or kAtCost
    QString Bills = {}; // the bill ranges of a receipt's income line ("1M10")
    int InA = 0;        // the account A's line named until a merge moved it (0: the same)
};

// When A entered a voucher.
enum class Stage {
    BeforeBranches, // year 1, before the office had branches: its lines carry none
    Year1,          // year 1, once the branches were added
    Year2,          // the second year, current
    Late,           // year 1 again, once the second year held vouchers
};

// What happened to a voucher in A before it stood in its final form.
enum class Lived {
    Entered,                  // entered as it stands
    Edited,                   // first entered as First, then opened and saved as it stands
    EditedFromWard,           // the same, the edit saved while the ward office was applied
    MendedAfterNext,          // a purchase entered as First, mended once the next row (an
                              // issue priced from it) was entered
    TextsChanged,             // first entered with FirstTexts; the texts changed afterwards
    Cancelled,                // entered and cancelled: B does not hold it
    CancelledLate,            // the same, cancelled once the second year held vouchers
    Deleted,                  // a loan receipt entered and deleted: B does not hold it
    EnteredAfterLaterReceipt, // a top-up entered after the receipt of the row before it
    SavedAgainAfterNext,      // a receipt opened and saved again (its remark changed) once the
                              // next row was entered
};

struct Texts {
    QString Remarks = QStringLiteral("===");
    QString ChequeNo = QStringLiteral("===");
    QString PaidTo = QStringLiteral("===");
};

// The types besides the journal's and the inventory's.
const QString kPayout = QStringLiteral("Pay-out");  // a loan disbursement: loan, then paid by
const QString kReceipt = QStringLiteral("Receipt"); // a loan receipt: loan credited, then into

struct Voucher {
    QString Name;
    QString Date;
    QString Type;
    std::vector<Line> Lines;
    Stage When = Stage::Year1;
    int Branch = kHead;
    Lived How = Lived::Entered;
    int Counter = 0;
    int Ref = 0; // the reference account ("Account Of")
    Texts Text = {};
    QString FirstDate = {};         // the date first typed (empty: the same)
    std::vector<Line> FirstLines{}; // the lines first typed (none: the same)
    Texts FirstText = {};           // the texts first typed, where they changed

    // The row's other columns, each named as it is set.
    Voucher At(int branch) const
    {
        return With([&](Voucher& v) { v.Branch = branch; });
    }
    Voucher AtCounter(int counter) const
    {
        return With([&](Voucher& v) { v.Counter = counter; });
    }
    Voucher Of(int reference) const
    {
        return With([&](Voucher& v) { v.Ref = reference; });
    }
    Voucher Saying(const Texts& texts) const
    {
        return With([&](Voucher& v) { v.Text = texts; });
    }
    Voucher Lives(Lived how) const
    {
        return With([&](Voucher& v) { v.How = how; });
    }
    Voucher FirstOn(const QString& date) const
    {
        return With([&](Voucher& v) { v.FirstDate = date; });
    }
    Voucher FirstAs(std::vector<Line> lines) const
    {
        return With([&](Voucher& v) { v.FirstLines = std::move(lines); });
    }
    Voucher FirstSaying(const Texts& texts) const
    {
        return With([&](Voucher& v) { v.FirstText = texts; });
    }

private:
    template <typename Change> Voucher With(Change change) const
    {
        Voucher v = *this;
        change(v);
        return v;
    }
};

// A row: entered once as it stands, in the head office, unless its other columns say otherwise.
Voucher V(const QString& name, const QString& date, const QString& type, std::vector<Line> lines)
{
    return {name, date, type, std::move(lines)};
}

// The rows A entered at one stage.
std::vector<Voucher> EnteredAt(Stage stage, std::vector<Voucher> rows)
{
    for (Voucher& v : rows)
        v.When = stage;
    return rows;
}

QString D1(int month, int day) // a date of the first year
{
    return Day(month >= 4 ? 2081 : 2082, month, day);
}
QString D2(int month, int day) // a date of the second year
{
    return Day(month >= 4 ? 2082 : 2083, month, day);
}

// Every voucher of the books in their final form, in the order A entered them. A receipt's
// interest is what the receipt window proposed when A entered it; B takes the same figure.
// No two vouchers of one day name one account, but the same-day renewal's repayment and
// pay-out of Sita's loan.
const std::vector<Voucher>& History()
{
    using enum Lived;
    static const std::vector<Voucher> table = [] {
        std::vector<Voucher> rows;
        for (std::vector<Voucher> stage : {
                 EnteredAt(
                     Stage::BeforeBranches,
                     {V("capital paid in", D1(4, 3), "Journal-A",
                        {{kCash, 10000, 0}, {kCapital, 0, 10000}})
                          .Saying({"share capital"}),
                      V("rice bought", D1(4, 5), "Purchase",
                        {{kRice, 5000, 0, 50, 100}, {kSupplier, 0, 5000}})
                          .Of(kSupplier)
                          .Saying({"rice"}),
                      V("rice sold", D1(4, 9), "Sales",
                        {{kCustomer, 4500, 0}, {kRice, 0, 4500, 30, 150}})
                          .Of(kCustomer)
                          .Saying({"rice"}),
                      V("rent paid", D1(4, 14), "Journal-B", {{kRent, 2000, 0}, {kCash, 0, 2000}})
                          .Saying({"rent"})
                          .Lives(Edited)
                          .FirstAs({{kRent, 1800, 0}, {kCash, 0, 1800}}),
                      V("Sita lent", D1(4, 20), kPayout, {{kSita, 6000, 0}, {kCash, 0, 6000}}),
                      V("Ram lent", D1(5, 1), kPayout, {{kRam, 12000, 0}, {kBank, 0, 12000}}),
                      V("fuel paid, date moved", D1(5, 4), "Journal-B",
                        {{kFuel, 300, 0}, {kCash, 0, 300}})
                          .Saying({"fuel"})
                          .Lives(Edited)
                          .FirstOn(D1(4, 28))}),
                 EnteredAt(
                     Stage::Year1,
                     {V("sugar bought", D1(5, 8), "Purchase",
                        {{kSugar, 2000, 0, 20, 100}, {kBank, 0, 2000}})
                          .Of(kSupplier)
                          .Saying({"sugar"})
                          .Lives(MendedAfterNext)
                          .FirstAs({{kSugar, 1900, 0, 20, 95}, {kBank, 0, 1900}}),
                      V("sugar used in the office", D1(5, 12), "Stock Journal",
                        {{kRent, 0, 0}, {kSugar, 0, 0, 5, kAtCost}}),
                      V("fees at the front", D1(5, 18), "Journal-A",
                        {{kCash, 500, 0}, {kFees, 0, 500, 0, 0, "1M10"}})
                          .AtCounter(kFront),
                      V("fees at the back", D1(5, 22), "Journal-A",
                        {{kBank, 300, 0}, {kFees, 0, 300, 0, 0, "51M56"}})
                          .AtCounter(kBack),
                      V("fees at the front, cancelled", D1(5, 26), "Journal-A",
                        {{kCash, 200, 0}, {kFees, 0, 200, 0, 0, "11M14"}})
                          .AtCounter(kFront)
                          .Lives(Cancelled),
                      V("Ram repays in June", D1(6, 1), kReceipt, {{kRam, 0, 1000}, {kCash}}),
                      V("sugar sold, edited from the ward", D1(6, 5), "Sales",
                        {{kCash, 650, 0}, {kSugar, 0, 650, 5, 130}})
                          .Saying({"sugar"})
                          .Lives(EditedFromWard)
                          .FirstAs({{kCash, 520, 0}, {kSugar, 0, 520, 4, 130}}),
                      V("Sita repays by journal", D1(6, 10), "Journal-A",
                        {{kBank, 1000, 0}, {kSita, 0, 1000}}),
                      V("rice returned to the supplier", D1(6, 15), "Purchase Return",
                        {{kSupplier, 500, 0}, {kRice, 0, 500, 5, 100}})
                          .Of(kSupplier),
                      V("rice returned by the customer", D1(6, 20), "Sales Return",
                        {{kRice, 300, 0, 2, 150}, {kCustomer, 0, 300}})
                          .Of(kCustomer),
                      V("stationery at the ward", D1(6, 25), "Journal-B",
                        {{kStationery, 400, 0}, {kCash, 0, 400}})
                          .At(kWard),
                      V("Ram repays in July, edited", D1(7, 1), kReceipt,
                        {{kRam, 0, 1000}, {kCash}})
                          .Lives(Edited)
                          .FirstAs({{kRam, 0, 800}, {kCash}}),
                      V("Ram's receipt cancelled", D1(7, 8), kReceipt, {{kRam, 0, 500}, {kBank}})
                          .Lives(Cancelled),
                      V("Ram's receipt deleted", D1(7, 12), kReceipt, {{kRam, 0, 500}, {kCash}})
                          .Lives(Deleted),
                      V("deposit", D1(7, 16), "Journal-D",
                        {{kCash, 2000, 0}, {kDepositB, 0, 2000, 0, 0, {}, kDepositA}}),
                      V("maize bought", D1(7, 20), "Purchase",
                        {{kRice, 2550, 0, 30, 85, {}, kMaize}, {kSupplier, 0, 2550}})
                          .Of(kSupplier),
                      V("maize sold at the ward", D1(7, 25), "Sales",
                        {{kCustomer, 4800, 0}, {kRice, 0, 4800, 40, 120, {}, kMaize}})
                          .At(kWard)
                          .Of(kCustomer),
                      V("Ram topped up, Journal-B", D1(8, 1), "Journal-B",
                        {{kRam, 2000, 0}, {kCash, 0, 2000}}),
                      V("Ram repays in August", D1(8, 20), kReceipt, {{kRam, 0, 1000}, {kCash}}),
                      V("Ram topped up, Journal-E, entered late", D1(8, 10), "Journal-E",
                        {{kRam, 5000, 0}, {kBank, 0, 5000}})
                          .Lives(EnteredAfterLaterReceipt),
                      V("repairs, account moved", D1(8, 25), "Journal-B",
                        {{kRepairs, 700, 0}, {kCash, 0, 700}})
                          .Saying({"repairs"})
                          .Lives(Edited)
                          .FirstAs({{kFuel, 700, 0}, {kCash, 0, 700}}),
                      V("Ram topped up, Journal-F", D1(9, 5), "Journal-F",
                        {{kRam, 1000, 0}, {kCash, 0, 1000}}),
                      V("Sita repays in full", D1(9, 15), kReceipt, {{kSita, 0, 5000}, {kBank}})
                          .Saying({"repaid in full"})
                          .Lives(SavedAgainAfterNext)
                          .FirstSaying({"repayment"}),
                      V("Sita lent again", D1(9, 15), kPayout,
                        {{kSita, 8000, 0}, {kCash, 0, 8000}}),
                      V("customer pays, texts changed", D1(9, 20), "Journal-A",
                        {{kCash, 1000, 0}, {kCustomer, 0, 1000}})
                          .Of(kCustomer)
                          .Saying({"paid by cheque", "chq 4711", "customer"})
                          .Lives(TextsChanged)
                          .FirstSaying({"paid", "===", "==="}),
                      V("rice bought at the ward, edited", D1(10, 5), "Purchase",
                        {{kRice, 4400, 0, 40, 110}, {kSupplier, 0, 4400}})
                          .At(kWard)
                          .Of(kSupplier)
                          .Saying({"rice"})
                          .Lives(Edited)
                          .FirstAs({{kRice, 4200, 0, 40, 105}, {kSupplier, 0, 4200}}),
                      V("rent by bank, merged by number", D1(10, 10), "Journal-B",
                        {{kRent, 2000, 0, 0, 0, {}, kFuel}, {kBank, 0, 2000}}),
                      V("Ram repays in October", D1(10, 20), kReceipt, {{kRam, 0, 1000}, {kBank}}),
                      V("rice sold, cancelled in the second year", D1(11, 5), "Sales",
                        {{kCustomer, 3200, 0}, {kRice, 0, 3200, 20, 160}})
                          .Of(kCustomer)
                          .Lives(CancelledLate),
                      V("Sita repays in November", D1(11, 15), kReceipt,
                        {{kSita, 0, 1000}, {kCash}}),
                      V("fees at the front in December", D1(12, 1), "Journal-A",
                        {{kCash, 250, 0}, {kFees, 0, 250, 0, 0, "15M19"}})
                          .AtCounter(kFront),
                      V("sugar bought, cancelled", D1(12, 10), "Purchase",
                        {{kSugar, 1050, 0, 10, 105}, {kSupplier, 0, 1050}})
                          .Of(kSupplier)
                          .Lives(Cancelled)}),
                 EnteredAt(
                     Stage::Year2,
                     {V("fees of the new pad", D2(4, 6), "Journal-A",
                        {{kCash, 400, 0}, {kFees, 0, 400, 0, 0, "101M108"}})
                          .AtCounter(kFront),
                      V("fees of the old pad", D2(4, 8), "Journal-A",
                        {{kBank, 250, 0}, {kFees, 0, 250, 0, 0, "20M24"}})
                          .AtCounter(kFront),
                      V("sugar bought, second year", D2(4, 10), "Purchase",
                        {{kSugar, 1100, 0, 10, 110}, {kSupplier, 0, 1100}})
                          .Of(kSupplier),
                      V("rice sold, second year", D2(4, 15), "Sales",
                        {{kCustomer, 2550, 0}, {kRice, 0, 2550, 15, 170}})
                          .Of(kCustomer),
                      V("sugar returned, second year", D2(4, 18), "Purchase Return",
                        {{kSupplier, 220, 0}, {kSugar, 0, 220, 2, 110}})
                          .Of(kSupplier),
                      V("rice returned, second year", D2(4, 22), "Sales Return",
                        {{kRice, 170, 0, 1, 170}, {kCustomer, 0, 170}})
                          .Of(kCustomer),
                      V("rice used, second year", D2(4, 26), "Stock Journal",
                        {{kStationery, 0, 0}, {kRice, 0, 0, 3, kAtCost}}),
                      V("rent, second year", D2(5, 2), "Journal-B",
                        {{kRent, 2000, 0}, {kCash, 0, 2000}}),
                      V("deposit, second year", D2(5, 6), "Journal-D",
                        {{kBank, 1000, 0}, {kDepositB, 0, 1000}}),
                      V("Ram repays, second year", D2(5, 10), kReceipt, {{kRam, 0, 1000}, {kCash}}),
                      V("Hari lent", D2(5, 15), kPayout, {{kHari, 5000, 0}, {kBank, 0, 5000}}),
                      V("fuel at the ward, second year", D2(5, 20), "Journal-B",
                        {{kFuel, 350, 0}, {kCash, 0, 350}})
                          .At(kWard),
                      V("fund voucher, second year", D2(5, 25), "Journal-E",
                        {{kDepositB, 500, 0}, {kBank, 0, 500}}),
                      V("sugar bought, typed as rice, merged by number", D2(5, 28), "Purchase",
                        {{kSugar, 1250, 0, 10, 125, {}, kRice}, {kSupplier, 0, 1250}})
                          .Of(kSupplier),
                      V("repairs, second year", D2(6, 1), "Journal-F",
                        {{kRepairs, 450, 0}, {kCash, 0, 450}}),
                      V("sugar bought in the morning, mended after the next", D2(6, 3), "Purchase",
                        {{kSugar, 1000, 0, 10, 100}, {kSupplier, 0, 1000}})
                          .Of(kSupplier)
                          .Lives(MendedAfterNext)
                          .FirstAs({{kSugar, 950, 0, 10, 95}, {kSupplier, 0, 950}}),
                      V("sugar bought again that day", D2(6, 3), "Purchase",
                        {{kSugar, 1200, 0, 10, 120}, {kSupplier, 0, 1200}})
                          .Of(kSupplier),
                      V("sugar sold into the day's purchases", D2(6, 5), "Sales",
                        {{kCustomer, 3900, 0}, {kSugar, 0, 3900, 30, 130}})
                          .Of(kCustomer),
                      V("Hari repays", D2(6, 15), kReceipt, {{kHari, 0, 500}, {kCash}}),
                      V("Sita repays, second year", D2(6, 20), kReceipt,
                        {{kSita, 0, 1000}, {kBank}})}),
                 EnteredAt(Stage::Late, {V("late fees", D1(3, 20), "Journal-A",
                                           {{kCash, 600, 0}, {kFees, 0, 600}})}),
             })
            rows.insert(rows.end(), stage.begin(), stage.end());
        return rows;
    }();
    return table;
}

// The merges A made at the end of its first year: two stock items and two deposits whole, and
// the fuel lines of the listed vouchers (those whose lines name fuel in A and rent in B). In the
// second year, once it held vouchers, a purchase typed as rice moved to sugar by its number: the
// last purchase of rice, so that its rates follow the move with no Apply after it.
struct Merge {
    int Source = 0;
    int Target = 0;
    bool Listed = false;
};
const std::vector<Merge> kYear1Merges = {
    {kMaize, kRice}, {kDepositA, kDepositB}, {kFuel, kRent, true}};
const std::vector<Merge> kYear2Merges = {{kRice, kSugar, true}};

// The opening figures, as typed in the opening window.
struct Opening {
    int Code = 0;
    double Debit = 0;
    double Credit = 0;
    double Qty = 0; // an item's kg, worth the debit
};
// A's first figures (the bank and the capital 10,000 short); the corrections it applied again;
// B's final figures (the merges' sums on their targets).
const std::vector<Opening> kFirstOpenings = {
    {kCash, 50000},       {kBank, 90000},       {kRice, 9000, 0, 100}, {kMaize, 4000, 0, 50},
    {kDepositA, 0, 5000}, {kDepositB, 0, 3000}, {kCapital, 0, 145000}};
const std::vector<Opening> kCorrectedOpenings = {{kBank, 100000}, {kCapital, 0, 155000}};
const std::vector<Opening> kFinalOpenings = {
    {kCash, 50000},    {kBank, 100000},      {kRice, 13000, 0, 150}, {kMaize, 0, 0, 0},
    {kDepositA, 0, 0}, {kDepositB, 0, 8000}, {kCapital, 0, 155000}};

// The loans' terms: monthly, a fixed principal each month from the start.
struct Terms {
    int Code = 0;
    double Loan = 0;
    double Rate = 0;
    QString Start;
    int Months = 0;
    bool WithPayout = false; // A saved them just before the pay-out of their start
};
const Terms kSitasFirstLoan = {kSita, 6000, 15, D1(4, 20), 6};
const std::vector<Terms> kFinalTerms = {{kRam, 12000, 12, D1(5, 1), 12},
                                        {kSita, 8000, 15, D1(9, 15), 8, true},
                                        {kHari, 5000, 14, D2(5, 15), 10, true}};

// The bill pads: bills 1 to 200 registered in the first year (four pads of 50); the first pad
// issued to the front counter and the second to the back in the first year, the third to the
// front in the second year; the fourth stays in stock.
struct PadIssue {
    int From = 0;
    int Counter = 0;
    QString Date;
    int Fyear = 0;
};
const QString kPadsRegistered = D1(5, 14);
const std::vector<PadIssue> kPadIssues = {{1, kFront, D1(5, 15), kYear1},
                                          {51, kBack, D1(5, 16), kYear1},
                                          {101, kFront, D2(4, 2), kYear2}};

// The budgets: the fees' income and the rent's expenditure.
struct Budget {
    BudgetSide Side;
    int Code = 0;
    double Amount = 0;
};
const std::vector<Budget> kBudgets = {{BudgetSide::Income, kFees, 5000},
                                      {BudgetSide::Expenditure, kRent, 20000}};

int LedgerNamed(const QSqlDatabase& db, const QString& name)
{
    return ScalarSql(db, "SELECT Lcode FROM Ledger WHERE Name = ?", {name}).toInt();
}
int SubLedgerNamed(const QSqlDatabase& db, const QString& name)
{
    return ScalarSql(db, "SELECT SubCode FROM SubLedger WHERE Name = ?", {name}).toInt();
}
QString NameOf(const QSqlDatabase& db, int code)
{
    return ScalarSql(db, "SELECT Name FROM Acc WHERE Accode = ?", {code}).toString();
}

// The chart: the same rows in both books, written before anything is posted.
void WriteChart(OfficeFixture& office)
{
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    book.SubLedger(kDepositsSub, LedgerNamed(db, DepositsLedgerName), "deposits");
    book.SubLedger(kCapitalSub, LedgerNamed(db, CapitalAccountLedgerName), "capital");
    book.SubLedger(kGoodsSub, LedgerNamed(db, StockLedgerName), "goods", "BS", true);
    book.SubLedger(kDebtorsSub, LedgerNamed(db, DebtorsLedgerName), "debtors");
    book.SubLedger(kCreditorsSub, LedgerNamed(db, CreditorsLedgerName), "creditors");
    book.SubLedger(kOfficeSub, LedgerNamed(db, AdminExpenseLedgerName), "office costs", "PL");
    book.SubLedger(kRepairsSub, LedgerNamed(db, RepairExpenseLedgerName), "repairs", "PL");
    book.SubLedger(kFeesSub, LedgerNamed(db, OtherIncomeLedgerName), "fees", "PL");
    RunSql(db, "UPDATE SubLedger SET Budget = 1 WHERE SubCode IN (?, ?)", {kOfficeSub, kFeesSub});
    book.Account(kCash, SubLedgerNamed(db, CashSubLedgerName), CashSubLedgerName);
    book.Account(kBank, SubLedgerNamed(db, BankSubLedgerName), "Bank one");
    book.Account(kCapital, kCapitalSub, "share capital");
    book.Account(kDepositA, kDepositsSub, "deposit A");
    book.Account(kDepositB, kDepositsSub, "deposit B");
    book.Account(kCustomer, kDebtorsSub, "customer");
    book.Account(kSupplier, kCreditorsSub, "supplier");
    book.Account(kRice, kGoodsSub, "rice");
    book.Account(kMaize, kGoodsSub, "maize");
    book.Account(kSugar, kGoodsSub, "sugar");
    RunSql(db, "UPDATE Acc SET Stock = 1, BigUnit = 'kg', SmallUnit = '===' WHERE SubCode = ?",
           {kGoodsSub});
    book.Account(kRent, kOfficeSub, "rent", "PL");
    book.Account(kFuel, kOfficeSub, "fuel", "PL");
    book.Account(kStationery, kOfficeSub, "stationery", "PL");
    book.Account(kRepairs, kRepairsSub, "repairs", "PL");
    book.Account(kFees, kFeesSub, "fees", "PL");
    RunSql(db, "UPDATE Acc SET BillRate = 2 WHERE Accode = ?", {kFees});
    const int loans = SubLedgerNamed(db, LoansGivenSubLedgerName);
    book.Account(kRam, loans, "Ram");
    book.Account(kSita, loans, "Sita");
    book.Account(kHari, loans, "Hari");
}

// Adds the first or the second year as the fiscal-year window does.
void AddYear(OfficeFixture& office, int fyear)
{
    const QString name =
        fyear == kYear1 ? QString::fromUtf8("2081\u00F782") : QString::fromUtf8("2082\u00F783");
    int sn = 0;
    const QString refusal =
        AddFiscalYear(office.Db(), {name, FyearFromDate(name), FyearToDate(name), false}, &sn);
    if (!refusal.isEmpty() || sn != fyear)
        throw std::runtime_error("the year was not added as it should be");
}

// A working office with the chart: the first year current, the user logged in, no branch yet.
std::unique_ptr<OfficeFixture> NewOffice()
{
    auto office = std::make_unique<OfficeFixture>(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office->Db();
    BookBuilder(*office).User(1, OfficeFixture::kOfficeUserName, "secret", true);
    AddYear(*office, kYear1);
    Session& s = office->session();
    s.CurrentUserId = 1;
    s.CurrentUserName = OfficeFixture::kOfficeUserName;
    s.IsSuperUser = true;
    s.DaysInYear = 365;
    s.ValuationMethod = "CV";
    s.PostingLockWaitMs = 5000;
    MakeCurrent(*office, kYear1);
    WriteChart(*office);
    return office;
}

int AddBranch(OfficeFixture& office, const QString& name)
{
    int sn = 0;
    const QString refusal = AddListEntry(office.Db(), kBranchTable, name, &sn);
    if (!refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());
    return sn;
}
void Apply(OfficeFixture& office, int branch)
{
    if (office.session().CurrentBranchId == branch)
        return;
    if (!ApplyBranch(office.Db(), branch))
        throw std::runtime_error("no such branch");
    office.session().CurrentBranchId = branch;
}
// The head office and the ward, the head office applied.
void AddBranches(OfficeFixture& office)
{
    if (AddBranch(office, "Head Office") != kHead || AddBranch(office, "Ward Office") != kWard)
        throw std::runtime_error("the branches took other numbers");
    Apply(office, kHead);
}
void AddCounters(OfficeFixture& office)
{
    for (const char* name : {"front", "back"})
        if (!AddListEntry(office.Db(), kCounterTable, name).isEmpty())
            throw std::runtime_error("a counter was refused");
}

void TypeOpenings(OfficeFixture& office, const std::vector<Opening>& openings)
{
    for (const Opening& o : openings) {
        const QString refusal = UpdateOpeningBalance(
            office.Db(), o.Code, o.Qty != 0 ? "kg" : QString(), o.Qty, o.Debit, o.Credit, {});
        if (!refusal.isEmpty())
            throw std::runtime_error(refusal.toStdString());
    }
}
void ApplyOpenings(OfficeFixture& office)
{
    const QString refusal = ApplyOpeningBalances(office.session(), D1(4, 1));
    if (!refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());
}

void SaveTerms(OfficeFixture& office, const Terms& t)
{
    LoanSetupTerms terms;
    terms.Code = t.Code;
    terms.Name = NameOf(office.Db(), t.Code);
    terms.LoanType = kMonthlyLoanType;
    terms.FixedBy = kFixedByPrincipal;
    terms.Loan = Rs(t.Loan);
    terms.Rate = t.Rate;
    terms.Period = t.Months;
    terms.Nop = 1;
    terms.Start = t.Start;
    terms.Payment = Rs(t.Loan / t.Months);
    terms.Count = t.Months;
    SaveLoanSetup(office.Db(), terms);
}

void SaveBudgets(OfficeFixture& office)
{
    const QSqlDatabase db = office.Db();
    for (const BudgetSide side : {BudgetSide::Income, BudgetSide::Expenditure}) {
        BudgetSheet sheet(
            side, ReadBudgetAccounts(db, side, BudgetOrder::Accode, BudgetGrouping::SubLedger));
        for (int row = 0; row < sheet.RowCount(); ++row)
            for (const Budget& b : kBudgets)
                if (b.Side == side && sheet.IsAccountRow(row) &&
                    sheet.Lines()[row].Accode == b.Code &&
                    !sheet.Commit(row, kBudgetAmountColumn, QString::number(b.Amount, 'f', 2)))
                    throw std::runtime_error("a budget was refused");
        SaveBudgetSheet(db, sheet);
    }
}

void AddBillType(OfficeFixture& office)
{
    const QSqlDatabase db = office.Db();
    if (::AddBillType(db, {"receipts", 50, kFeesSub}) != kBillType)
        throw std::runtime_error("the bill type took another number");
    ApplyMapping(db, kFeesSub, "receipts", {kFees});
}
void RegisterPads(OfficeFixture& office)
{
    const QSqlDatabase db = office.Db();
    SaveRegistration(office.session(), {0, kBillType, kPadsRegistered, "pads",
                                        CutIntoPads(1, 200, 50, BillTypeRate(db, kBillType))});
}
// Issues a pad as the issue window does: the pad of that first bill among those it offers in
// stock. Where the year's window does not offer it, the clerk registers its bills again in the
// year (the way left to him), and issues that pad.
void IssuePad(OfficeFixture& office, const PadIssue& issue)
{
    const QSqlDatabase db = office.Db();
    const auto offered = [&] {
        for (const StockPad& pad : LoadStockPads(db, issue.Fyear, kBillType, {}, {}))
            if (pad.Pad.From == issue.From)
                return std::optional<StockPad>(pad);
        return std::optional<StockPad>();
    };
    std::optional<StockPad> pad = offered();
    if (!pad) {
        SaveRegistration(office.session(), {0, kBillType, issue.Date, "pads",
                                            CutIntoPads(issue.From, issue.From + 49, 50,
                                                        BillTypeRate(db, kBillType))});
        pad = offered();
    }
    if (!pad)
        throw std::runtime_error("the pad is not in stock");
    SaveIssue(office.session(), {0, issue.Counter, issue.Date, "issue", IssueList({*pad})});
}

// The year of a date of the books.
int YearOf(const QString& date)
{
    return date >= Day(2082, 4, 1) ? kYear2 : kYear1;
}

// What a posting of A or B needs beyond the row: the account codes as A's lines name them.
int CodeIn(const Line& line, bool inA)
{
    return inA && line.InA != 0 ? line.InA : line.Code;
}

class Poster {
public:
    Poster(OfficeFixture& office, bool isA, std::map<QString, Money>& interest)
        : s_(office.session()), db_(office.Db()), isA_(isA), interest_(interest)
    {
    }

    // Posts the voucher in its first form (A) or its final form (B); gives its number.
    int Post(const Voucher& v, bool first)
    {
        const std::vector<Line>& lines = first && !v.FirstLines.empty() ? v.FirstLines : v.Lines;
        const QString date = first && !v.FirstDate.isEmpty() ? v.FirstDate : v.Date;
        const Texts& texts =
            first && (v.How == Lived::TextsChanged || v.How == Lived::SavedAgainAfterNext)
                ? v.FirstText
                : v.Text;
        if (v.Type == kPayout)
            return Payout(lines, date);
        if (v.Type == kReceipt)
            return Receipt(v, lines, date, texts, VoucherMode::New, 0);
        if (IsInventoryType(v.Type))
            return PostInventoryVoucher(s_, Inventory(v, lines, date, texts, VoucherMode::New, 0))
                .VoucherNo;
        return PostJournalVoucher(s_, Journal(v, lines, date, texts, VoucherMode::New, 0))
            .VoucherNo;
    }

    // Opens the posted voucher and saves it in its final form.
    void Edit(const Voucher& v, int number)
    {
        if (v.Type == kReceipt) {
            Receipt(v, v.Lines, v.Date, v.Text, VoucherMode::Edit, number);
        } else if (IsInventoryType(v.Type)) {
            const std::optional<LoadedInventoryVoucher> loaded =
                Inventory::LoadVoucher(db_, s_, number);
            if (!loaded)
                throw std::runtime_error("the inventory voucher does not load");
            InventoryVoucher edited =
                Inventory(v, v.Lines, v.Date, v.Text, VoucherMode::Edit, number);
            edited.Vno = loaded->Voucher.Vno;
            edited.LoadedRows = loaded->Voucher.LoadedRows;
            if (!PostInventoryVoucher(s_, edited).Replaced)
                throw std::runtime_error("the inventory voucher was not replaced");
        } else {
            const std::optional<LoadedVoucher> loaded = LoadVoucher(db_, s_, number);
            if (!loaded)
                throw std::runtime_error("the journal voucher does not load");
            JournalVoucher edited = Journal(v, v.Lines, v.Date, v.Text, VoucherMode::Edit, number);
            edited.LoadedVno = edited.TypedVno = loaded->Voucher.LoadedVno;
            edited.LoadedRows = loaded->Voucher.LoadedRows;
            edited.BranchId = loaded->Voucher.BranchId;
            PostJournalVoucher(s_, edited);
        }
    }

    // Cancels the voucher as the cancel window does, on its date; gives what was cancelled.
    CancelledVoucher Cancel(int number, const QString& date)
    {
        const QString vno =
            ScalarSql(db_, "SELECT Vno FROM Master WHERE Fyear = ? AND Voucher_No = ?",
                      {s_.CurrentFyear, number})
                .toString();
        CancelVoucher(
            s_, {number, date, vno,
                 ReadRowsFingerprint(db_, StoredRows::VoucherLines, s_.CurrentFyear, number)});
        return {s_.CurrentFyear, number, vno, date};
    }

    void Delete(int number) { DeleteReceipt(s_, number, LoadRecord(s_, number).LoadedRows); }

    void ChangeTexts(const Voucher& v, int number)
    {
        const VoucherTextData data = LoadVoucherTexts(db_, s_.CurrentFyear, number);
        VoucherTexts texts = data.Texts;
        texts.Remarks = v.Text.Remarks;
        texts.ChequeNo = v.Text.ChequeNo;
        texts.PaidTo = v.Text.PaidTo;
        UpdateVoucherTexts(s_, number, data.LoadedRows, data.Texts, texts);
    }

private:
    QString Name(int code) { return NameOf(db_, code); }

    JournalVoucher Journal(const Voucher& v, const std::vector<Line>& lines, const QString& date,
                           const Texts& texts, VoucherMode mode, int number)
    {
        JournalVoucher j;
        j.Mode = mode;
        j.VoucherNo = number;
        j.Vtype = v.Type;
        j.Date = date;
        j.Remarks = texts.Remarks;
        j.PaidTo = texts.PaidTo;
        j.ChequeNo = texts.ChequeNo;
        j.AccountOf = v.Ref;
        j.CounterId = v.Counter;
        j.BranchId = s_.CurrentBranchId;
        for (const Line& l : lines) {
            JournalLine line{.Code = CodeIn(l, isA_), .Debit = Rs(l.Debit), .Credit = Rs(l.Credit)};
            if (!l.Bills.isEmpty())
                line.BillNo = l.Bills;
            j.Lines.push_back(line);
        }
        return j;
    }

    InventoryVoucher Inventory(const Voucher& v, const std::vector<Line>& lines,
                               const QString& date, const Texts& texts, VoucherMode mode,
                               int number)
    {
        InventoryVoucher i;
        i.Mode = mode;
        i.VoucherNo = number;
        i.Vtype = v.Type;
        i.Date = date;
        i.Remarks = texts.Remarks;
        i.ChequeNo = texts.ChequeNo;
        if (v.Ref != 0)
            i.ReferenceName = Name(v.Ref);
        // An issue at cost: priced as the window prices it on entry; the line on the other side
        // takes the same amount.
        Money atCost;
        for (const Line& l : lines)
            if (l.Rate == kAtCost) {
                const StockIssuePrice price =
                    PriceStockJournalIssue(db_, date, CodeIn(l, isA_), l.Qty, 0);
                if (!price.Sufficient)
                    throw std::runtime_error("the issue is short of stock");
                atCost = CalcAmount(l.Qty, price.Rate);
            }
        int sn = 0;
        for (const Line& l : lines) {
            const int code = CodeIn(l, isA_);
            InventoryLine line;
            line.SN = ++sn;
            line.Code = code;
            line.Debit = l.Rate == kAtCost || (!atCost.IsZero() && l.Debit == 0 && l.Credit == 0)
                             ? Money{}
                             : Rs(l.Debit);
            line.Credit = Rs(l.Credit);
            if (l.Rate == kAtCost)
                line.Credit = atCost;
            else if (!atCost.IsZero() && l.Debit == 0 && l.Credit == 0)
                line.Debit = atCost;
            const bool debit = line.Debit > Money{};
            line.Particulars =
                SideEntryText(Name(code), debit ? LineSide::Debit : LineSide::Credit);
            if (l.Qty != 0) {
                line.Unit = "kg";
                line.Qty = l.Qty;
                line.Rate = l.Rate == kAtCost ? atCost.ToRupees() / l.Qty : l.Rate;
            }
            i.Lines.push_back(line);
        }
        return i;
    }

    int Payout(const std::vector<Line>& lines, const QString& date)
    {
        LoanDisbursement d;
        d.Code = lines[0].Code;
        d.Name = Name(d.Code);
        d.Amount = Rs(lines[0].Debit);
        d.Date = date;
        d.PaidBy = lines[1].Code;
        d.ChequeNo = "===";
        return PostDisbursement(s_, d).VoucherNo;
    }

    LoanReceiptVoucher ReceiptOf(const Voucher& v, const std::vector<Line>& lines,
                                 const QString& date, const Texts& texts, VoucherMode mode,
                                 int number)
    {
        LoanReceiptVoucher r;
        r.Mode = mode;
        r.VoucherNo = number;
        r.Code = lines[0].Code;
        r.Date = date;
        r.InterestUpTo = date;
        r.ReceiptNo = "1";
        r.Principal = Rs(lines[0].Credit);
        if (!interest_.contains(v.Name)) {
            // A: what the receipt window proposes on the day; B takes A's figure.
            if (!isA_)
                throw std::runtime_error("B's receipt has no interest of A's");
            interest_[v.Name] = ComputeDues(s_, r.Code, date, date, VoucherMode::New).InterestDue;
        }
        r.Interest = interest_.at(v.Name);
        r.Total = r.Principal + r.Interest;
        r.Remarks = RemarksOrDefault(texts.Remarks);
        r.CashBank = lines[1].Code;
        return r;
    }

    int Receipt(const Voucher& v, const std::vector<Line>& lines, const QString& date,
                const Texts& texts, VoucherMode mode, int number)
    {
        LoanReceiptVoucher r = ReceiptOf(v, lines, date, texts, mode, number);
        if (mode == VoucherMode::Edit)
            r.LoadedRows = LoadRecord(s_, number).LoadedRows;
        return PostReceipt(s_, r).VoucherNo;
    }

    Session& s_;
    QSqlDatabase db_;
    bool isA_;
    std::map<QString, Money>& interest_;
};

// A: the history as it was lived, step by step.
void LiveA(Books& books, std::map<QString, Money>& interest)
{
    books.A = NewOffice();
    OfficeFixture& a = *books.A;
    Session& s = a.session();
    const QSqlDatabase db = a.Db();
    AddCounters(a);
    AddBillType(a);
    TypeOpenings(a, kFirstOpenings);
    ApplyOpenings(a);
    SaveTerms(a, kSitasFirstLoan);
    for (const Terms& t : kFinalTerms)
        if (!t.WithPayout)
            SaveTerms(a, t);
    SaveBudgets(a);

    Poster poster(a, true, interest);
    std::map<QString, int> numbers; // by name, once entered
    std::vector<const Voucher*> cancelLate;
    const std::vector<Voucher>& rows = History();
    const auto cancel = [&](const Voucher& v) {
        books.Cancelled.push_back(poster.Cancel(numbers.at(v.Name), v.Date));
    };
    // A loan lent again, or a new loan, has its terms saved before its pay-out; then the
    // voucher is entered.
    const auto post = [&](const Voucher& v) {
        for (const Terms& t : kFinalTerms)
            if (t.WithPayout && v.Type == kPayout && v.Lines[0].Code == t.Code && v.Date == t.Start)
                SaveTerms(a, t);
        return numbers[v.Name] = poster.Post(v, true);
    };
    const auto enter = [&](Stage stage) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const Voucher& v = rows[i];
            if (v.When != stage)
                continue;
            if (stage != Stage::BeforeBranches)
                Apply(a, v.Branch);
            const int number = post(v);
            switch (v.How) {
            case Lived::Edited:
                poster.Edit(v, number);
                break;
            case Lived::EditedFromWard:
                Apply(a, kWard);
                poster.Edit(v, number);
                break;
            case Lived::TextsChanged:
                poster.ChangeTexts(v, number);
                break;
            case Lived::Cancelled:
                cancel(v);
                break;
            case Lived::CancelledLate:
                cancelLate.push_back(&v);
                break;
            case Lived::Deleted:
                poster.Delete(number);
                break;
            case Lived::MendedAfterNext:
            case Lived::SavedAgainAfterNext: {
                const Voucher& next = rows.at(i + 1);
                if (next.Branch != v.Branch)
                    throw std::logic_error("the next row is of another branch");
                post(next);
                ++i;
                poster.Edit(v, number);
                break;
            }
            case Lived::Entered:
            case Lived::EnteredAfterLaterReceipt:
                break;
            }
            if (stage != Stage::BeforeBranches)
                Apply(a, kHead);
        }
    };

    enter(Stage::BeforeBranches);
    AddBranches(a);
    RegisterPads(a);
    for (const PadIssue& issue : kPadIssues)
        if (issue.Fyear == kYear1)
            IssuePad(a, issue);
    enter(Stage::Year1);
    // The end of the first year: the merges, then the opening balances corrected and applied
    // again.
    const auto merge = [&](const std::vector<Merge>& merges, int year) {
        for (const Merge& m : merges) {
            std::vector<int> listed;
            for (const Voucher& v : rows)
                for (const Line& l : v.Lines)
                    if (m.Listed && l.InA == m.Source && YearOf(v.Date) == year)
                        listed.push_back(numbers.at(v.Name));
            const MergeOutcome merged = MergePostings(
                s, m.Source, m.Target, NameOf(db, m.Target),
                ScalarSql(db, "SELECT SubCode FROM Acc WHERE Accode = ?", {m.Target}).toInt(),
                m.Listed ? &listed : nullptr, s.CurrentFyear);
            if (!merged.Refusal.isEmpty())
                throw std::runtime_error(merged.Refusal.toStdString());
        }
    };
    merge(kYear1Merges, kYear1);
    TypeOpenings(a, kCorrectedOpenings);
    ApplyOpenings(a);

    AddYear(a, kYear2);
    MakeCurrent(a, kYear2);
    for (const PadIssue& issue : kPadIssues)
        if (issue.Fyear == kYear2)
            IssuePad(a, issue);
    enter(Stage::Year2);
    merge(kYear2Merges, kYear2);

    MakeCurrent(a, kYear1);
    enter(Stage::Late);
    for (const Voucher* v : cancelLate)
        cancel(*v);
    MakeCurrent(a, kYear2);
}

// B: the final forms entered once, in date order (a voucher that A entered after a later one
// follows it here too, as the loans read the order of saving), under their final branch and
// year.
void EnterB(Books& books, std::map<QString, Money>& interest)
{
    books.B = NewOffice();
    OfficeFixture& b = *books.B;
    AddYear(b, kYear2);
    AddBranches(b);
    AddCounters(b);
    AddBillType(b);
    TypeOpenings(b, kFinalOpenings);
    ApplyOpenings(b);
    // Maize, emptied by the merge in A, keeps the purchase rate its last purchase there gave it
    // (an item without lines keeps its rate): typed in the accounts editor here.
    std::optional<AccountRow> maize = LoadAccount(b.Db(), kMaize);
    QString refusal;
    if (!maize)
        throw std::runtime_error("no maize");
    maize->Prate = 85;
    if (SaveAccount(b.session(), *maize, true, &refusal) != SaveOutcome::Saved)
        throw std::runtime_error(refusal.toStdString());
    for (const Terms& t : kFinalTerms)
        SaveTerms(b, t);
    SaveBudgets(b);
    RegisterPads(b);

    const std::vector<Voucher>& rows = History();
    std::vector<std::pair<QString, size_t>> order; // the day it is entered with, its row
    for (size_t i = 0; i < rows.size(); ++i) {
        const Voucher& v = rows[i];
        if (v.How == Lived::Cancelled || v.How == Lived::CancelledLate || v.How == Lived::Deleted)
            continue;
        order.push_back(
            {v.How == Lived::EnteredAfterLaterReceipt ? rows.at(i - 1).Date : v.Date, i});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });

    Poster poster(b, false, interest);
    size_t issued = 0;
    for (const auto& [day, i] : order) {
        const Voucher& v = rows[i];
        // The pads issued up to the day.
        while (issued < kPadIssues.size() && kPadIssues[issued].Date <= day) {
            MakeCurrent(b, kPadIssues[issued].Fyear);
            IssuePad(b, kPadIssues[issued++]);
        }
        MakeCurrent(b, YearOf(v.Date));
        Apply(b, v.Branch);
        poster.Post(v, false);
    }
    while (issued < kPadIssues.size()) {
        MakeCurrent(b, kPadIssues[issued].Fyear);
        IssuePad(b, kPadIssues[issued++]);
    }
    Apply(b, kHead);
    MakeCurrent(b, kYear2);
}

} // namespace

QString Day(int year, int month, int day)
{
    return MakeBsDate(year, month, day);
}

QString MonthEnd(int year, int month)
{
    return Day(year, month, BsMonthLength(year, month));
}

const std::vector<int>& Items()
{
    static const std::vector<int> items = {kRice, kMaize, kSugar};
    return items;
}
const std::vector<int>& Loans()
{
    static const std::vector<int> loans = {kRam, kSita, kHari};
    return loans;
}
const std::vector<int>& Accounts()
{
    static const std::vector<int> accounts = {
        kCash,  kBank, kCapital, kDepositA,   kDepositB, kCustomer, kSupplier, kRice, kMaize,
        kSugar, kRent, kFuel,    kStationery, kRepairs,  kFees,     kRam,      kSita, kHari};
    return accounts;
}

int InterestIncome(const QSqlDatabase& db)
{
    return ScalarSql(db, "SELECT Accode FROM Acc WHERE Name = ?", {InterestIncomeName}).toInt();
}

void MakeCurrent(OfficeFixture& office, int fyear)
{
    Session& s = office.session();
    if (s.CurrentFyear == fyear)
        return;
    const std::optional<FiscalYearInput> year = LoadFiscalYear(office.Db(), fyear);
    if (!year)
        throw std::runtime_error("no such year");
    FiscalYearInput current = *year;
    current.Current = true;
    const QString refusal = UpdateFiscalYear(office.Db(), fyear, current);
    if (!refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());
    s.CurrentFyear = GetCurrentFyear(s);
    s.WorkingDate = s.CurrentFyearFrom;
}

Books& TheBooks()
{
    static Books books = [] {
        Books built;
        std::map<QString, Money> interest;
        LiveA(built, interest);
        EnterB(built, interest);
        return built;
    }();
    return books;
}

} // namespace lived
