// The chart changed after postings keeps the books whole: after a merge and an Apply, a stock
// item merged with its opening quantity, an account moved to another side before it holds
// anything there, and the opening balances applied again (after a purchase at another rate, or
// from another branch), every report reads as the same books built in their final form.
#include "accounts/ChartEditing.h"
#include "accounts/ChartNames.h"
#include "accounts/MergeTransactions.h"
#include "accounts/OpeningBalances.h"
#include "app/FiscalYears.h"
#include "db/Sql.h"
#include "inventory/StockPosition.h"
#include "reports/DayBook.h"
#include "reports/FinalReports.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// The chart of every book here, beside the seeded one: deposits A and B, the share capital,
// the items X and Y (kg), an office-costs account under the administrative expenses, a deposit
// M (which one test moves to the office costs) and the till in the cash sub-ledger.
constexpr int kDeposits = 901, kCapitalSub = 902, kGoods = 903, kCosts = 904;
constexpr int kA = 911, kB = 912, kM = 913, kCapital = 921, kX = 931, kY = 932, kOffice = 941,
              kTill = 951;

const QString kOpeningDate = kBookDate;
const QString kDay = QString::fromUtf8("2081\u00F705\u00F710");

int LedgerNamed(const QSqlDatabase& db, const QString& name)
{
    return ScalarSql(db, "SELECT Lcode FROM Ledger WHERE Name = ?", {name}).toInt();
}

// A working office (the year 2081/82 in use, the head office applied) with the chart above.
void WriteChart(OfficeFixture& office)
{
    Session& s = office.session();
    s.CurrentFyearText = QString::fromUtf8("2081\u00F782");
    s.CurrentFyearFrom = FyearFromDate(s.CurrentFyearText);
    s.CurrentFyearTo = FyearToDate(s.CurrentFyearText);
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    book.SubLedger(kDeposits, LedgerNamed(db, CurrentAssetsLedgerName), "deposits");
    book.SubLedger(kCapitalSub, LedgerNamed(db, CapitalAccountLedgerName), "capital");
    book.SubLedger(kGoods, LedgerNamed(db, StockLedgerName), "goods", "BS", true);
    book.SubLedger(kCosts, LedgerNamed(db, AdminExpenseLedgerName), "office costs", "PL");
    book.Account(kA, kDeposits, "A");
    book.Account(kB, kDeposits, "B");
    book.Account(kM, kDeposits, "M");
    book.Account(kCapital, kCapitalSub, "share capital");
    book.Account(kX, kGoods, "X");
    book.Account(kY, kGoods, "Y");
    book.Account(kOffice, kCosts, "office", "PL");
    book.Account(
        kTill,
        ScalarSql(db, "SELECT SubCode FROM SubLedger WHERE Name = ?", {CashSubLedgerName}).toInt(),
        "till");
    RunSql(db, "UPDATE Acc SET Stock = 1, BigUnit = 'kg', SmallUnit = '===' WHERE SubCode = ?",
           {kGoods});
}

// Types an account's opening figures as the opening window's Update stores them.
void Opening(OfficeFixture& office, int code, double debit, double credit, double qty = 0)
{
    ASSERT_EQ(UpdateOpeningBalance(office.Db(), code, {}, qty, debit, credit, {}), "");
}

void Apply(OfficeFixture& office)
{
    ASSERT_EQ(ApplyOpeningBalances(office.session(), kOpeningDate), "");
}

// Every final report at both levels with the stock valued both ways, and the stock position
// both ways, each as CSV with its totals.
QString EveryReport(OfficeFixture& office)
{
    const Session& s = office.session();
    const QSqlDatabase db = office.Db();
    QString text;
    for (const FinalReportKind kind :
         {FinalReportKind::Trial, FinalReportKind::IncomeStatement, FinalReportKind::BalanceSheet,
          FinalReportKind::ReceiptsPayments}) {
        for (const bool subLedgers : {false, true}) {
            for (const QString& method : {QStringLiteral("CV"), QStringLiteral("CMV")}) {
                const FinalRequest request{kind,
                                           subLedgers,
                                           FinalPeriodOf(s, false, {}),
                                           s.CurrentFyearFrom,
                                           s.CurrentFyearTo,
                                           method};
                Report report;
                FinalReportBuilder(db, request)(report, {});
                text += ReportCsv(report.Headings(), report.RowsOrNone()) + "totals " +
                        report.TotalDr.ToText("0.00") + " " + report.TotalCr.ToText("0.00") + "\n";
            }
        }
    }
    for (const QString& method : {QStringLiteral("CV"), QStringLiteral("CMV")}) {
        Report position;
        BuildStockPosition(
            db, {StockItemClass::Stock, {s.CurrentFyear, {}}, s.CurrentFyearTo, 0, {}, method},
            position);
        text += ReportCsv(position.Headings(), position.RowsOrNone());
    }
    return text;
}

// The report texts without the stock position's rows of items that hold nothing (an item
// whose only line a merge moved away is listed only once Apply writes its empty opening line).
QString WithoutEmptyItems(const QString& reports)
{
    QStringList kept;
    for (const QString& row : reports.split('\n'))
        if (!row.contains(",0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,item,"))
            kept << row;
    return kept.join('\n');
}

// The opening lines' debits and credits, and the opening window's totals.
QString OpeningLineTotals(const QSqlDatabase& db)
{
    const SqlRow sums = RowsSql(db, "SELECT sum(Debit), sum(Credit), count(*) FROM Master "
                                    "WHERE Vtype = 'Opening Balance'")
                            .front();
    return AmountOf(sums.at(0)).ToText("0.00") + " " + AmountOf(sums.at(1)).ToText("0.00");
}
QString WindowTotals(const QSqlDatabase& db)
{
    const OpeningTotals totals = GetOpeningTotals(db);
    return totals.Dr.ToText("0.00") + " " + totals.Cr.ToText("0.00");
}

} // namespace

// A 1,000 Dr and B 500 Dr applied, A merged into B, applied again with nothing changed: the
// books are those with B holding 1,500 from the start (A's figures, left on it, used to come
// back as a second line of 1,000 beside B's), and the opening window's totals are the opening
// lines'. A stock item merged with its opening quantity likewise: 10 kg at 100 into 5 kg at 120
// make 15 kg worth 1,600, at 1,600 / 15 its purchase rate too, as the books built so, already
// before the second Apply.
// The capital holds 3,100 Cr.
TEST(ChartChanges, AMergeAndALaterApplyLeaveTheBooksOfTheFinalChart)
{
    OfficeFixture changed(OfficeFixture::Contents::WorkingOffice);
    WriteChart(changed);
    const QSqlDatabase db = changed.Db();
    Opening(changed, kA, 1000, 0);
    Opening(changed, kB, 500, 0);
    Opening(changed, kX, 1000, 0, 10);
    Opening(changed, kY, 600, 0, 5);
    Opening(changed, kCapital, 0, 3100);
    Apply(changed);
    for (const auto& [source, target, sub] : {std::tuple{kA, kB, kDeposits}, {kX, kY, kGoods}}) {
        const MergeOutcome merged = MergePostings(changed.session(), source, target, {}, sub,
                                                  nullptr, changed.session().CurrentFyear);
        EXPECT_EQ(merged.Refusal, "");
        EXPECT_EQ(merged.Moved, 1);
    }
    EXPECT_EQ(WindowTotals(db), "3100.00 3100.00");
    EXPECT_EQ(OpeningLineTotals(db), "3100.00 3100.00");
    // The merge itself leaves one opening line on each target, so that the books read as built
    // before any Apply (the stock valued at the latest rate too).
    for (const int code : {kB, kY})
        EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Master WHERE Code = ?", {code}).toInt(), 1);
    const QString merged = EveryReport(changed);
    Apply(changed);
    EXPECT_EQ(WindowTotals(db), OpeningLineTotals(db));
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Master WHERE Code = ?", {kB}).toInt(), 1);

    OfficeFixture final(OfficeFixture::Contents::WorkingOffice);
    WriteChart(final);
    Opening(final, kA, 0, 0);
    Opening(final, kX, 0, 0);
    RunSql(final.Db(), "UPDATE Acc SET Prate = 100 WHERE Accode = ?", {kX}); // the rate it keeps
    Opening(final, kB, 1500, 0);
    Opening(final, kY, 1600, 0, 15);
    Opening(final, kCapital, 0, 3100);
    Apply(final);
    const QString built = EveryReport(final);
    EXPECT_EQ(merged, WithoutEmptyItems(built));
    EXPECT_EQ(EveryReport(changed), built);
    EXPECT_EQ(RowsSql(db,
                      "SELECT Accode, Opening_Dr, Opening_Cr, Qty, Prate FROM Acc WHERE "
                      "Accode IN (?, ?, ?, ?, ?) ORDER BY Accode",
                      {kA, kB, kX, kY, kCapital}),
              RowsSql(final.Db(),
                      "SELECT Accode, Opening_Dr, Opening_Cr, Qty, Prate FROM Acc WHERE "
                      "Accode IN (?, ?, ?, ?, ?) ORDER BY Accode",
                      {kA, kB, kX, kY, kCapital}));
}

// M, a deposit with lines of the year in use only, moved to the office costs: every report as
// the books with M an office cost from the start.
TEST(ChartChanges, AnAccountWithLinesOfTheYearInUseOnlyMovesToTheOtherSide)
{
    const auto post = [](OfficeFixture& office, const QString& type) {
        BookBuilder(office).Voucher({.VoucherNo = 2, .Date = kDay, .AcType = type},
                                    {{kM, 200, 0}, {kTill, 0, 200}});
    };
    OfficeFixture changed(OfficeFixture::Contents::WorkingOffice);
    WriteChart(changed);
    post(changed, "BS");
    std::optional<AccountRow> m = LoadAccount(changed.Db(), kM);
    ASSERT_TRUE(m);
    m->SubCode = kCosts;
    m->AcType = "PL";
    QString refusal;
    EXPECT_EQ(SaveAccount(changed.session(), *m, true, &refusal), SaveOutcome::Saved)
        << refusal.toStdString();

    OfficeFixture final(OfficeFixture::Contents::WorkingOffice);
    WriteChart(final);
    RunSql(final.Db(), "UPDATE Acc SET SubCode = ?, ACTYPE = 'PL' WHERE Accode = ?", {kCosts, kM});
    post(final, "PL");
    EXPECT_EQ(EveryReport(changed), EveryReport(final));
}

// An item's opening line keeps the rate it was typed at: 10 kg at 100, a purchase of 5 kg at
// 120 (which makes 120 the item's purchase rate), and the opening applied again: the stock is
// valued as before, 1,000 + 600, in every report.
TEST(ChartChanges, ApplyingAgainAfterAPurchaseAtAnotherRateChangesNoStockValue)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    WriteChart(office);
    const QSqlDatabase db = office.Db();
    Opening(office, kX, 1000, 0, 10);
    Opening(office, kCapital, 0, 1000);
    Apply(office);
    BookBuilder(office).StockVoucher({.VoucherNo = 2,
                                      .Class = "C",
                                      .Type = "Purchase",
                                      .Status = "SP",
                                      .Date = kDay,
                                      .Code = kX,
                                      .Debit = 600,
                                      .QtyIn = 5,
                                      .Rate = 120,
                                      .Unit = "kg"},
                                     kTill);
    RunSql(db, "UPDATE Acc SET Prate = 120 WHERE Accode = ?", {kX}); // as the purchase leaves it
    const QString before = EveryReport(office);
    Apply(office);
    EXPECT_EQ(EveryReport(office), before);
    EXPECT_DOUBLE_EQ(
        ScalarSql(db, "SELECT Rate FROM Master WHERE Vtype = 'Opening Balance' AND Code = ?", {kX})
            .toDouble(),
        100);
}

// Opening cash of 10,000 applied under the head office, a ward applied later (each branch then
// takes 500 and 200 into the till), and the opening balances applied again from the ward: each
// branch's day book as before, the head office's closing on 10,500.00 and the ward's on 200.00.
TEST(ChartChanges, ApplyingAgainFromAnotherBranchKeepsTheOpeningLinesBranch)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    WriteChart(office);
    Session& s = office.session();
    Opening(office, kTill, 10000, 0);
    Opening(office, kCapital, 0, 10000);
    Apply(office);
    BookBuilder book(office);
    const int head = s.CurrentBranchId;
    const int ward = book.Branch("ward", true);
    s.CurrentBranchId = ward;
    book.Voucher({.VoucherNo = 2, .Date = kDay, .Branch = head},
                 {{kTill, 500, 0}, {kCapital, 0, 500}});
    book.Voucher({.VoucherNo = 3, .Date = kDay, .Branch = ward},
                 {{kTill, 200, 0}, {kCapital, 0, 200}});
    const auto dayBook = [&](int branch) {
        Report day;
        BuildDayBook(office.Db(), {kDay, branch, false, DayBookMode::Details}, day);
        return ReportCsv(day.Headings(), day.RowsOrNone()) + DayBookClosingText(day);
    };
    const QString headBefore = dayBook(head);
    const QString wardBefore = dayBook(ward);
    EXPECT_TRUE(headBefore.endsWith("10500.00"));
    EXPECT_TRUE(wardBefore.endsWith("200.00") && !wardBefore.endsWith("10200.00"));

    Apply(office);
    EXPECT_EQ(dayBook(head), headBefore);
    EXPECT_EQ(dayBook(ward), wardBefore);
}
