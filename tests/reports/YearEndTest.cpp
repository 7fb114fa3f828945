// Two fiscal years with vouchers on both sides of the year end, each year made current in turn:
// the balance sheet at both levels, the trial balance and the source statement against figures
// worked out by hand. An earlier year reads as it closed, whatever the later year holds, and
// the later year opens where the earlier one closed.
#include "reports/BalanceSheet.h"
#include "reports/SourceStatement.h"
#include "reports/TrialBalance.h"

#include "accounts/ChartNames.h"
#include "layout/ReportTexts.h"
#include "reports/FinalBook.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/RowLookups.h"

#include <gtest/gtest.h>

namespace {

const QString kEarlierYears = QStringLiteral("ut jif{sf] gfkmf÷gf]S;fg");
const QString kAccumulatedProfit = QStringLiteral(";+lrtL gfkmf");
const QString kProfitToAdjust = QStringLiteral("o; jif{sf] gfkmf÷gf]S;fg -;dfof]hg ug{ af+sL_");

constexpr int kCashLedger = 10, kLoanLedger = 12, kCapitalLedger = 20, kIncomeLedger = 30;
constexpr int kCash = 110, kBank = 111, kLoan = 130, kCapital = 210, kIncome = 310;

// 2080/81 (Sn 1): capital 1,000 and income 500 into cash, a loan of 200 paid out on
// 2081/03/15: cash 1,300, the loan 200, the year's result 500. 2081/82 (Sn 2): income 70, the
// loan repaid, 50 moved to the bank, which has no earlier row: cash 1,520 and bank 50, the
// loan 0 over both years, the year's result 70.
void WriteTwoYears(OfficeFixture& office)
{
    WriteYearsAndGroups(office);
    BookBuilder book(office);
    book.Ledger(kCashLedger, 1, CashLedgerName);
    book.SubLedger(kCashLedger + 1, kCashLedger, "cash");
    book.Account(kCash, kCashLedger + 1, "cash");
    book.Account(kBank, kCashLedger + 1, "bank");
    book.Ledger(kLoanLedger, 1, "loans");
    book.SubLedger(kLoanLedger + 1, kLoanLedger, "loans");
    book.Account(kLoan, kLoanLedger + 1, "loan");
    book.Ledger(kCapitalLedger, 2, CapitalAccountLedgerName);
    book.SubLedger(kCapitalLedger + 1, kCapitalLedger, "capital");
    book.Account(kCapital, kCapitalLedger + 1, "capital");
    book.Ledger(kIncomeLedger, 3, OtherIncomeLedgerName, "PL");
    book.SubLedger(kIncomeLedger + 1, kIncomeLedger, "fees", "PL");
    book.Account(kIncome, kIncomeLedger + 1, "fees", "PL");
    const struct {
        int voucherNo, fyear;
        QString date;
        int debit, credit;
        double amount;
    } vouchers[] = {{1, 1, BsDay(2080, 4, 10), kCash, kCapital, 1000},
                    {2, 1, BsDay(2080, 8, 1), kCash, kIncome, 500},
                    {3, 1, BsDay(2081, 3, 15), kLoan, kCash, 200},
                    {1, 2, BsDay(2081, 4, 5), kCash, kIncome, 70},
                    {2, 2, BsDay(2081, 5, 1), kCash, kLoan, 200},
                    {3, 2, BsDay(2081, 5, 10), kBank, kCash, 50}};
    for (const auto& v : vouchers)
        book.Voucher({.VoucherNo = v.voucherNo, .Date = v.date, .Fyear = v.fyear},
                     {{v.debit, v.amount, 0}, {v.credit, 0, v.amount}});
}

FinalPeriod Year(int fyear)
{
    return {fyear, false, fyear == 1 ? BsDay(2081, 3, 32) : BsDay(2082, 3, 32)};
}

// The sub-ledger or ledger row's amount (third cell at ledger level, fourth at sub-ledger).
QString Shown(const Report& report, const QString& name)
{
    const ReportRow* row = FindRow(report, name);
    return row ? row->Cells.at(3) : QStringLiteral("(none)");
}

} // namespace

TEST(YearEnd, EachYearsBalanceSheetAndTrialBalanceCountNoLaterYear)
{
    OfficeFixture office;
    WriteTwoYears(office);
    const QSqlDatabase db = office.Db();
    const struct {
        int fyear;
        QString cash, cashCount, loan, result, earlier;
    } years[] = {{1, "1300.00", "1", "200.00", "500.00", "0.00"},
                 {2, "1570.00", "2", "(none)", "70.00", "500.00"}};
    for (const auto& y : years) {
        const std::string which = "year " + std::to_string(y.fyear);
        for (const QString& method : {QStringLiteral("CMV"), QStringLiteral("CV")}) {
            Report ledgers;
            BuildBSLedger(db, {.Period = Year(y.fyear), .ValuationMethod = method}, ledgers);
            EXPECT_EQ(Shown(ledgers, CashLedgerName), y.cash) << which;
            EXPECT_EQ(CellOf(ledgers, "  cash" + CountMark(y.cashCount.toInt()), 2), y.cash)
                << which;
            EXPECT_EQ(Shown(ledgers, "loans"), y.loan) << which;
            EXPECT_EQ(CellOf(ledgers, kProfitToAdjust, 3), y.result) << which;
            EXPECT_EQ(CellOf(ledgers, kEarlierYears, 3), y.earlier) << which;
        }
        Report accounts;
        BuildBSAc(db, {.Period = Year(y.fyear)}, accounts);
        EXPECT_EQ(Shown(accounts, "cash" + CountMark(y.cashCount.toInt())), y.cash) << which;
        EXPECT_EQ(CellOf(accounts, "  cash", 2), y.fyear == 1 ? "1300.00" : "1520.00") << which;
        EXPECT_EQ(CellOf(accounts, "  bank", 2), y.fyear == 1 ? "(none)" : "50.00") << which;
        EXPECT_EQ(Shown(accounts, "loans" + CountMark(1)), y.loan) << which;
        EXPECT_EQ(CellOf(accounts, kAccumulatedProfit, 3), y.result) << which;
        EXPECT_EQ(CellOf(accounts, kEarlierYears, 3), y.earlier) << which;
        const QStringList totals = TotalsOf(accounts, 3);
        ASSERT_EQ(totals.size(), 2) << which;
        EXPECT_EQ(totals[0], totals[1]) << which;
    }

    // The trial balance of the earlier year lists the loan, which the later year repaid.
    const TrialFigures first = TrialLedgerFigures(db, Year(1));
    QStringList groups;
    for (const TrialGroup& g : first.Groups)
        groups << QString::number(g.Code) + " " + AmountText(g.Balance);
    EXPECT_EQ(groups, QStringList({"10 -1300.00", "12 -200.00", "20 1000.00", "30 500.00"}));
    EXPECT_EQ(first.TotalDr(), first.TotalCr());
    const TrialFigures firstAccounts = TrialAcFigures(db, Year(1));
    ASSERT_FALSE(firstAccounts.Groups.empty());
    EXPECT_EQ(firstAccounts.Groups.front().Count, 1) << "the bank has rows of the later year only";
}

// The source statement of the cash over a range that begins before the year's first day
// brings forward every line dated before that day, of this year and the one before: the loan
// paid out on 2081/03/15 included.
TEST(YearEnd, TheSourceStatementBringsForwardWhatLiesBeforeTheYear)
{
    OfficeFixture office;
    WriteTwoYears(office);
    const QString yearFrom = BsDay(2081, 4, 1);
    const struct {
        QString from, to, opening, closing;
        int vouchers; // of two lines each, under a blank row
    } cases[] = {{BsDay(2081, 3, 1), BsDay(2081, 4, 30), "1,300.00", "1,370.00", 1},
                 {BsDay(2080, 4, 1), BsDay(2081, 5, 31), "1,300.00", "1,520.00", 3},
                 {yearFrom, BsDay(2081, 5, 31), "1,300.00", "1,520.00", 3},
                 {BsDay(2081, 4, 10), BsDay(2081, 5, 31), "1,370.00", "1,520.00", 2}};
    for (const auto& c : cases) {
        Report report;
        BuildSourceStatement(office.Db(), {2, kCash, {c.from, c.to}, yearFrom}, report);
        const std::string which = c.from.toStdString();
        ASSERT_GT(report.RowCount(), 3) << which;
        const QStringList opening = report.RowsOrNone().Cells(0);
        EXPECT_EQ(opening[1], c.from) << which;
        EXPECT_EQ(opening[5], c.opening) << which;
        EXPECT_EQ(report.RowCount(), 1 + 3 * c.vouchers + 3) << which;
        EXPECT_EQ(AmountText(report.TotalDr - report.TotalCr, kAmountMask), c.closing) << which;
    }
}
