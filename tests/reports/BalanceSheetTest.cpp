// The balance sheet on both engines: both levels, for the year and up to an end date, as
// reference files on the small trading book with figures worked out by hand beside them; the
// year's result equals the income statement's without a stock journal; the edge cases of the
// balancing rows; no row of a later year at either level; and a new office's first loan
// receipt, whose interest and penalty are income.
#include "reports/BalanceSheet.h"

#include "accounts/ChartNames.h"
#include "accounts/ChartSeeding.h"
#include "app/FiscalYears.h"
#include "db/Sql.h"
#include "inventory/InventoryKinds.h"
#include "inventory/StockValuation.h"
#include "layout/ReportTexts.h"
#include "loans/LoanDisbursement.h"
#include "loans/LoanReceiptPosting.h"
#include "reports/FinalBook.h"
#include "reports/IncomeStatement.h"
#include "reports/StockBook.h"
#include "reports/TrialBalance.h"
#include "support/BookBuilder.h"
#include "support/ReferenceFile.h"
#include "support/RowLookups.h"

#include <gtest/gtest.h>

namespace {

const QString kClosingStock = QStringLiteral("clGtd dfn z]if");
const QString kLossToAdjust = QStringLiteral(";+lrtL gf]S;fg -;dfof]hg ug{ af+sL_");
const QString kProfitToAdjust = QStringLiteral("o; jif{sf] gfkmf÷gf]S;fg -;dfof]hg ug{ af+sL_");
const QString kEarlierYears = QStringLiteral("ut jif{sf] gfkmf÷gf]S;fg");

} // namespace

// By hand (StockBook.cpp): the cash ledger 1127 and the closing stock 108 ("CMV") or 100
// (first in first out); the capital 1000. The year's result R = 167 + 120 - (60 + 0 + 100 -
// 108) = 235 (227), which the profit row adds, and nothing is left for earlier years. Up to
// 2081/06/30: cash 1102, stock 108, R = 207 - 65 + 120 - (60 + 100 - 108) = 210 (the late
// income and freight not yet in). At sub-ledger level the sub-ledgers' book balances: cash 827,
// bank 300, the item 40, R = GetProfitBS = 167.
TEST(BalanceSheet, BothLevelsAsReferenceFiles)
{
    OfficeFixture office;
    WriteStockBook(office);
    const QSqlDatabase db = office.Db();
    const Session& session = office.session();
    const FinalPeriod year = WholeYear(session), period = UpToPeriodEnd(session);
    const struct {
        const char* file;
        std::function<void(Report&)> build;
        QString total, result;
    } cases[] = {
        {"fixtures/reports/bs-ledger-year-cmv.csv",
         [&](Report& r) { BuildBSLedger(db, {.Period = year, .ValuationMethod = "CMV"}, r); },
         "1235.00", "235.00"},
        {"fixtures/reports/bs-ledger-year-fifo.csv",
         [&](Report& r) { BuildBSLedger(db, {.Period = year, .ValuationMethod = "CV"}, r); },
         "1227.00", "227.00"},
        {"fixtures/reports/bs-ledger-period.csv",
         [&](Report& r) { BuildBSLedger(db, {.Period = period, .ValuationMethod = "CMV"}, r); },
         "1210.00", "210.00"},
        {"fixtures/reports/bs-subledger-year.csv",
         [&](Report& r) { BuildBSAc(db, {.Period = year}, r); }, "1167.00", "167.00"},
        {"fixtures/reports/bs-subledger-period.csv",
         [&](Report& r) { BuildBSAc(db, {.Period = period}, r); }, "1142.00", "142.00"},
    };
    for (const auto& c : cases) {
        Report report;
        c.build(report);
        EXPECT_TRUE(MatchesReferenceFile(report.Headings(), report.RowsOrNone(), c.file)) << c.file;
        EXPECT_EQ(TotalsOf(report, 3), QStringList({c.total, c.total})) << c.file;
        EXPECT_EQ(report.TotalDr, report.TotalCr) << c.file;
        const bool ledgers = FindRow(report, kClosingStock) != nullptr;
        EXPECT_EQ(CellOf(report, ledgers ? kProfitToAdjust : ";+lrtL gfkmf", 3), c.result)
            << c.file;
        EXPECT_EQ(CellOf(report, kEarlierYears, 3), "0.00") << c.file;
    }

    Report ledgers;
    BuildBSLedger(db, {.Period = year, .ValuationMethod = "CMV"}, ledgers);
    const std::vector<ReportRow>& rows = RowsOf(ledgers);
    EXPECT_EQ(rows[3].Cells, QStringList({" ", CashLedgerName, " ", "1127.00"}));
    EXPECT_EQ(rows[3].Kind, ReportRowKind::Group);
    EXPECT_EQ(rows[4].Cells,
              QStringList({"0011", "  " + CashSubLedgerName + " -1_", "827.00", " "}));
    EXPECT_EQ(rows[4].Kind, ReportRowKind::SubLedger);
    EXPECT_EQ(rows[4].Target, SubLedgerTarget(11));
    // The stock ledger is not listed: the stock is the closing-stock row, which takes the group
    // style since there is no loss.
    EXPECT_EQ(FindRow(ledgers, StockLedgerName), nullptr);
    EXPECT_EQ(FindRow(ledgers, kClosingStock)->Style, CellStyle({true, kGroupColour}));
    EXPECT_EQ(FindRow(ledgers, kLossToAdjust), nullptr);

    Report accounts;
    BuildBSAc(db, {.Period = year}, accounts);
    const ReportRow* item = FindRow(accounts, StockLedgerName + " sub -1_");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Cells, QStringList({"51", StockLedgerName + " sub -1_", " ", "40.00"}));
    EXPECT_EQ(item->Kind, ReportRowKind::Group);
    EXPECT_EQ(RowsOf(accounts)[0].Cells, QStringList(5, " "));
    const ReportRow* bank = FindRow(accounts, "  " + BankSubLedgerName);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->Cells, QStringList({"0120", "  " + BankSubLedgerName, "300.00", " "}));
    EXPECT_EQ(bank->Kind, ReportRowKind::Account);
    EXPECT_EQ(bank->Target, AccountTarget(StockBook::kBankAccount));
}

// Without a stock journal the balance sheet's R is the year's result of the income statement,
// under both methods; both equal the balance queries' own R.
TEST(BalanceSheet, ResultEqualsTheIncomeStatementsWithoutStockJournal)
{
    OfficeFixture office;
    WriteStockBook(office);
    const QSqlDatabase db = office.Db();
    const FinalPeriod year = WholeYear(office.session());
    for (const QString method : {"CMV", "CV"}) {
        Report sheet, statement;
        BuildBSLedger(db, {.Period = year, .ValuationMethod = method}, sheet);
        BuildPLLedger(db,
                      {.Period = year, .FromDate = BsDay(2081, 4, 1), .ValuationMethod = method},
                      statement);
        const double r =
            GetProfitBS(db, year).ToRupees() + SalesAC(db, year).ToRupees() -
            (PurchaseAC(db, year).ToRupees() + GetOpeningStockValue(db, year.Fyear, method) -
             GetStockB(db, year, method));
        EXPECT_EQ(CellOf(sheet, kProfitToAdjust, 3), AmountText(r)) << method.toStdString();
        EXPECT_EQ(CellOf(statement, "gfkmf lx;fa", 3), AmountText(r)) << method.toStdString();
    }
}

// A stock journal moves goods into or out of the stock, and the trading part counts its stock
// lines among the stock ledger's debits and credits. The balance sheet's year's result equals
// the income statement's with a stock-journal issue (2 items at their first-in-first-out cost
// of 10 to an expense) and a receipt (2 items at 12 from an income account), at both levels,
// under both methods, for the year and up to an end date; and its row of earlier years is the
// trial balance's balancing line (the 30 of income of the earlier year: the opening stock of
// 100 is the item's book value either way).
TEST(BalanceSheet, ResultEqualsTheIncomeStatementsAfterAStockJournal)
{
    using namespace StockBook;
    // A stock journal of two lines, each with its quantity and rate on the item's side.
    const auto stockJournal = [](BookBuilder& book, int debit, int credit, double in, double out,
                                 double rate) {
        const double amount = (in + out) * rate;
        const auto line = [&](int recNo, int code, double dr, double cr, double qtyIn,
                              double qtyOut) {
            book.Line({.RecNo = recNo,
                       .VoucherNo = 91,
                       .Class = "S",
                       .Type = kStockJournalType,
                       .Status = "SP",
                       .Date = BsDay(2081, 5, 20),
                       .Code = code,
                       .Debit = dr,
                       .Credit = cr,
                       .QtyIn = qtyIn,
                       .QtyOut = qtyOut,
                       .Rate = qtyIn + qtyOut > 0 ? rate : 0,
                       .Fyear = 2});
        };
        line(1, debit, amount, 0, in, 0);
        line(2, credit, 0, amount, 0, out);
    };
    const struct {
        const char* what;
        int debit, credit;
        double in, out, rate;
    } journals[] = {
        {"an issue to an expense", kExpenseAccount, kItem, 0, 2, 10},
        {"a receipt from income", kItem, kIncomeAccount, 2, 0, 12},
    };
    for (const auto& j : journals) {
        OfficeFixture office;
        WriteStockBook(office);
        BookBuilder book(office);
        book.Voucher({.VoucherNo = 90, .Date = BsDay(2080, 7, 1), .Fyear = 1},
                     {{kCashAccount, 30, 0}, {kIncomeAccount, 0, 30}});
        stockJournal(book, j.debit, j.credit, j.in, j.out, j.rate);
        const QSqlDatabase db = office.Db();
        const Session& session = office.session();
        ASSERT_NE(STKJrn(db, WholeYear(session)), Money()) << j.what;
        for (const FinalPeriod& period : {WholeYear(session), UpToPeriodEnd(session)})
            for (const QString method : {"CMV", "CV"}) {
                const std::string what = std::string(j.what) + ", " + method.toStdString() +
                                         (period.Periodic ? ", periodic" : ", year");
                const FinalRequest request{.Period = period,
                                           .FromDate = session.CurrentFyearFrom,
                                           .ValuationMethod = method};
                Report sheet, statement, trial;
                BuildBSLedger(db, request, sheet);
                BuildPLLedger(db, request, statement);
                EXPECT_EQ(CellOf(sheet, kProfitToAdjust, 3), CellOf(statement, "gfkmf lx;fa", 3))
                    << what;
                BuildTrialLedger(db, request, trial);
                EXPECT_EQ(CellOf(sheet, kEarlierYears, 3), "30.00") << what;
                EXPECT_EQ(CellOf(trial, kTrialBalancingCaption, 4), "30.00") << what;

                Report sheetAc, statementAc;
                BuildBSAc(db, request, sheetAc);
                BuildPLAc(db, request, statementAc);
                EXPECT_EQ(CellOf(sheetAc, ";+lrtL gfkmf", 3), CellOf(statementAc, "gfkmf lx;fa", 3))
                    << what;
            }
    }
}

// A cancelled purchase keeps its row with quantity, amount and rate 0. It sets no rate: the
// balance sheet and the income statement are as without one, under both methods (the closing
// stock at the latest rate 108 under "CMV", the opening at the prior rate under "CV").
TEST(BalanceSheet, ACancelledPurchaseSetsNoRate)
{
    OfficeFixture office;
    WriteStockBook(office);
    const QSqlDatabase db = office.Db();
    const FinalPeriod year = WholeYear(office.session());
    const auto reports = [&] {
        QStringList csv;
        for (const QString method : {"CMV", "CV"}) {
            Report sheet, statement;
            BuildBSLedger(db, {.Period = year, .ValuationMethod = method}, sheet);
            BuildPLLedger(
                db, {.Period = year, .FromDate = BsDay(2081, 4, 1), .ValuationMethod = method},
                statement);
            csv << ReportCsv(sheet.Headings(), sheet.RowsOrNone())
                << ReportCsv(statement.Headings(), statement.RowsOrNone());
        }
        return csv;
    };
    const QStringList before = reports();
    BookBuilder book(office);
    book.StockLine(StockBook::kItem, kPurchaseType, BsDay(2080, 9, 1), 1, 0, 0);
    book.StockLine(StockBook::kItem, kPurchaseType, BsDay(2081, 11, 1), 2, 0, 0);
    EXPECT_EQ(reports(), before);
    Report sheet;
    BuildBSLedger(db, {.Period = year, .ValuationMethod = "CMV"}, sheet);
    EXPECT_EQ(CellOf(sheet, kClosingStock, 3), "108.00");
}

// The balancing rows at ledger level: none when the totals agree before balancing, even with
// a profit; a result of exactly 0.00 adds neither a loss nor a profit row, and the
// closing-stock row takes the group style (the earlier year's income of 30 is then the row of
// earlier years); a loss goes on the assets' side in the group style.
TEST(BalanceSheet, BalancingRows)
{
    using namespace FinalBook;
    const struct {
        const char* what;
        std::vector<std::pair<int, std::vector<Posting>>> vouchers; // fiscal year, postings
        QString loss, profit, earlier;
    } cases[] = {
        {"a loss of 50 earlier, a profit of 50 now: the totals agree",
         {{1, {{AccountOf(kExpense), 50, 0}, {AccountOf(kCash), 0, 50}}},
          {2, {{AccountOf(kCash), 50, 0}, {AccountOf(kIncome), 0, 50}}}},
         "(none)",
         "(none)",
         "(none)"},
        {"income equals expenses: R is 0.00",
         {{1, {{AccountOf(kCash), 30, 0}, {AccountOf(kIncome), 0, 30}}},
          {2, {{AccountOf(kCash), 40, 0}, {AccountOf(kIncome), 0, 40}}},
          {2, {{AccountOf(kExpense), 40, 0}, {AccountOf(kCash), 0, 40}}}},
         "(none)",
         "(none)",
         "30.00"},
        {"a loss of 25",
         {{2, {{AccountOf(kExpense), 25, 0}, {AccountOf(kCash), 0, 25}}}},
         "25.00",
         "(none)",
         "(none)"},
    };
    for (const auto& c : cases) {
        OfficeFixture office;
        WriteFinalBook(office);
        RunSql(office.Db(), "DELETE FROM Master");
        RunSql(office.Db(), "UPDATE SubLedger SET CGS = 0");
        BookBuilder book(office);
        book.OpeningVoucher({{AccountOf(kCash), 1000, 0}, {AccountOf(kCapital), 0, 1000}});
        int number = 0;
        for (const auto& [fyear, postings] : c.vouchers)
            book.Voucher({.VoucherNo = ++number, .Fyear = fyear}, postings);
        Report report;
        BuildBSLedger(office.Db(),
                      {.Period = WholeYear(office.session()), .ValuationMethod = "CMV"}, report);
        EXPECT_EQ(CellOf(report, kLossToAdjust, 3), c.loss) << c.what;
        EXPECT_EQ(CellOf(report, kProfitToAdjust, 3), c.profit) << c.what;
        EXPECT_EQ(CellOf(report, kEarlierYears, 3), c.earlier) << c.what;
        const QStringList totals = TotalsOf(report, 3);
        ASSERT_EQ(totals.size(), 2) << c.what;
        EXPECT_EQ(totals[0], totals[1]) << c.what;
        const bool loss = c.loss != "(none)";
        EXPECT_EQ(FindRow(report, kClosingStock)->Style.Bold, !loss) << c.what;
        if (loss) {
            EXPECT_EQ(FindRow(report, kLossToAdjust)->Style, CellStyle({true, kGroupColour}));
        }
    }
}

// Neither level counts the rows of the year after the current one. The row of earlier years is
// always there at sub-ledger level.
TEST(BalanceSheet, NeitherLevelCountsALaterYear)
{
    OfficeFixture office;
    WriteFinalBook(office);
    const QSqlDatabase db = office.Db();
    using namespace FinalBook;
    Report ledgers, accounts;
    BuildBSLedger(db, {.Period = WholeYear(office.session()), .ValuationMethod = "CMV"}, ledgers);
    BuildBSAc(db, {.Period = WholeYear(office.session())}, accounts);
    // FinalBook: cash 1645 up to the current year, and 1000 more in the year after.
    EXPECT_EQ(CellOf(ledgers, CashLedgerName, 3), "1645.00");
    EXPECT_EQ(CellOf(accounts, CashLedgerName + " sub -1_", 3), "1645.00");
    EXPECT_NE(FindRow(accounts, kEarlierYears), nullptr);
}

// A new office, started once, pays out a loan of 6,000 from cash and takes a receipt of 500
// principal, 50 interest and 10 penalty on the first day of its year. The loan receipt finds
// its two income accounts, which stand under the internal income: the income statement shows
// them there, the balance sheet has no savings-fund line for them, and both reports give the
// year's result of 60 at both levels.
TEST(BalanceSheet, AFreshOfficesLoanInterestAndPenaltyAreIncome)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    ASSERT_EQ(SeedChartAtStart(s), 38);
    BookBuilder book(office);
    book.FiscalYear(2081);
    book.User(1, "Cashier", "secret", true);
    s.CurrentBranchId = book.Branch("Head Office", true);
    s.CurrentFyear = GetCurrentFyear(s);
    s.CurrentUserId = 1;
    s.CurrentUserName = "Cashier";
    s.IsSuperUser = true;
    const QString day = s.CurrentFyearFrom;
    const auto subCode = [&](const QString& name) {
        return ScalarSql(db, "SELECT SubCode FROM SubLedger WHERE Name = ?", {name}).toInt();
    };
    constexpr int kCash = 101, kLoan = 301;
    book.Account(kCash, subCode(CashSubLedgerName), CashSubLedgerName);
    book.Account(kLoan, subCode(LoansGivenSubLedgerName), "12 Ram");

    LoanDisbursement payout = LoadLoan(s, {kLoan, "12 Ram", Money::FromRupeesChecked(6000), day});
    payout.PaidBy = kCash;
    ASSERT_TRUE(CheckDisbursementSave(s, payout).Passed());
    PostDisbursement(s, payout);
    LoanReceiptVoucher receipt;
    receipt.Code = kLoan;
    receipt.Date = receipt.InterestUpTo = day;
    receipt.ReceiptNo = "1";
    receipt.Principal = Money::FromRupeesChecked(500);
    receipt.Interest = Money::FromRupeesChecked(50);
    receipt.Penalty = Money::FromRupeesChecked(10);
    receipt.Total = Money::FromRupeesChecked(560);
    receipt.Remarks = "ls:tf eÚQmfgL";
    receipt.LoanDue = Money::FromRupeesChecked(6000);
    const InputCheck check = CheckReceiptAfterDate(s, receipt);
    ASSERT_TRUE(check.Passed()) << check.Message.toStdString();
    PostReceipt(s, receipt);

    const FinalPeriod year = WholeYear(s);
    const FinalRequest request{.Period = year, .FromDate = day, .ValuationMethod = "CMV"};
    Report statement, sheet, statementAc, sheetAc;
    BuildPLLedger(db, request, statement);
    BuildBSLedger(db, request, sheet);
    BuildPLAc(db, request, statementAc);
    BuildBSAc(db, request, sheetAc);

    EXPECT_EQ(CellOf(statement, InternalIncomeLedgerName, 3), "60.00");
    EXPECT_EQ(CellOf(statement, "  " + InterestIncomeName, 2), "50.00");
    EXPECT_EQ(CellOf(statement, "  " + PenaltyIncomeName, 2), "10.00");
    EXPECT_EQ(CellOf(statementAc, "  " + InterestIncomeName, 2), "50.00");
    EXPECT_EQ(CellOf(statementAc, "  " + PenaltyIncomeName, 2), "10.00");
    for (const Report* r : {&sheet, &sheetAc})
        for (const ReportRow& row : RowsOf(*r))
            EXPECT_FALSE(row.Cells.at(1).startsWith(SavingsFundLedgerName) ||
                         row.Cells.at(1).startsWith(ProfitLossName))
                << row.Cells.join('|').toStdString();
    EXPECT_EQ(CellOf(statement, "gfkmf lx;fa", 3), "60.00");
    EXPECT_EQ(CellOf(sheet, kProfitToAdjust, 3), "60.00");
    EXPECT_EQ(CellOf(statementAc, "gfkmf lx;fa", 3), "60.00");
    EXPECT_EQ(CellOf(sheetAc, ";+lrtL gfkmf", 3), "60.00");
    EXPECT_EQ(sheet.TotalDr, sheet.TotalCr);
    EXPECT_EQ(sheetAc.TotalDr, sheetAc.TotalCr);
}
