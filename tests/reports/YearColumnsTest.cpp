// Each year's columns are that year's: over two years of books (and a line of a later year),
// every view that shows an account's opening and movements in year 2 (the periodic statement,
// the accounts summary, the sub-ledger balance, the source statement) against the account
// statement of the same dates and the trial balance, and the budget procedures against the
// year's figures.
#include "reports/AccountBalanceReport.h"
#include "reports/AccountStatement.h"
#include "reports/AccountsSummary.h"
#include "reports/BudgetComparison.h"
#include "reports/ChartSums.h"
#include "reports/PeriodicStatement.h"
#include "reports/SourceStatement.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "reports/FinalBook.h"
#include "support/BookBuilder.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCashSub = 11, kCapitalSub = 21, kFeesSub = 31;
constexpr int kCash = 110, kBank = 111, kCapital = 210, kFees = 310;
constexpr int kYear2 = 2;
const QString kYear2From = BsDay(2081, 4, 1);

// The opening voucher: cash 1,000 against capital. 2080/81: fees of 500 into cash and 500
// into the bank (1,000). 2081/82: fees of 200 into cash and 200 into the bank (400). A line of
// the year after: fees of 50 into cash. In year 2 the cash opens at 1,500 and moves 200; the
// fees start at nothing and take 400.
void WriteTwoYears(OfficeFixture& office)
{
    WriteYearsAndGroups(office);
    BookBuilder book(office);
    book.Ledger(10, 1, CashLedgerName);
    book.SubLedger(kCashSub, 10, "cash");
    book.Account(kCash, kCashSub, "cash");
    book.Account(kBank, kCashSub, "bank");
    book.Ledger(20, 2, CapitalAccountLedgerName);
    book.SubLedger(kCapitalSub, 20, "capital");
    book.Account(kCapital, kCapitalSub, "capital");
    book.Ledger(30, 3, OtherIncomeLedgerName, "PL");
    book.SubLedger(kFeesSub, 30, "fees", "PL");
    book.Account(kFees, kFeesSub, "fees", "PL");
    RunSql(office.Db(), "UPDATE Acc SET Budget_Dr = 1000 WHERE Accode = ?", {kFees});
    book.OpeningVoucher({{kCash, 1000, 0}, {kCapital, 0, 1000}}, BsDay(2080, 4, 1));
    const struct {
        int voucherNo, fyear;
        QString date;
        int debit;
        double amount;
    } vouchers[] = {{2, 1, BsDay(2080, 8, 1), kCash, 500},
                    {3, 1, BsDay(2080, 9, 1), kBank, 500},
                    {2, 2, BsDay(2081, 5, 1), kCash, 200},
                    {3, 2, BsDay(2081, 7, 1), kBank, 200},
                    {2, 3, BsDay(2082, 5, 1), kCash, 50}};
    for (const auto& v : vouchers)
        book.Voucher({.VoucherNo = v.voucherNo, .Date = v.date, .Fyear = v.fyear},
                     {{v.debit, v.amount, 0}, {kFees, 0, v.amount}});
}

// An account's columns over a range: what it brings forward (Dr - Cr) and its movements.
struct Columns {
    Money Opening;
    Money Dr;
    Money Cr;
    Money Closing() const { return Opening + Dr - Cr; }
    friend bool operator==(const Columns&, const Columns&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Columns& c)
    {
        return out << c.Opening.Paisa() << " | " << c.Dr.Paisa() << " | " << c.Cr.Paisa();
    }
};

Money Figure(const QString& text)
{
    return Money::FromText(text).value_or(Money::FromPaisa(-1));
}

// "1500.00 *]" (Dr) or "1500.00 qm]" / "... qm]=" (Cr) as Dr - Cr.
Money Marked(const QString& text)
{
    const Money amount = Figure(text.section(' ', 0, 0));
    return text.contains("qm]") ? -amount : amount;
}

// The account statement of the range: its opening row and its lines.
Columns OfStatement(const QSqlDatabase& db, int code, const StatementDates& dates)
{
    Report report;
    BuildAccountStatement(db, {kYear2, code, dates}, report);
    const ReportRows& rows = report.RowsOrNone();
    Columns c;
    for (int r = 0; r < rows.RowCount(); ++r) {
        const QStringList cells = rows.Cells(r);
        if (rows.Kind(r) == ReportRowKind::Plain)
            c.Opening = Figure(cells[4]) - Figure(cells[5]);
        else if (rows.Kind(r) == ReportRowKind::VoucherLine) {
            c.Dr += Figure(cells[4]);
            c.Cr += Figure(cells[5]);
        }
    }
    return c;
}

Columns OfPeriodic(const QSqlDatabase& db, int code, const StatementDates& dates)
{
    const PeriodicStatement s = BuildPeriodicStatement(db, {kYear2, kYear2From, code, dates});
    Columns c;
    for (int r = 0; r < s.Records.RowCount(); ++r) {
        const Money dr = Figure(s.Records.Value(r, "Debit"));
        const Money cr = Figure(s.Records.Value(r, "Credit"));
        if (s.Records.Value(r, "Remarks") == "c=Nof=") {
            c.Opening = dr - cr;
        } else {
            c.Dr += dr;
            c.Cr += cr;
        }
    }
    EXPECT_EQ(s.TotalDr - s.TotalCr, c.Closing());
    return c;
}

// The source statement's opening and closing (its lines are whole vouchers).
std::pair<Money, Money> OfSource(const QSqlDatabase& db, int code, const StatementDates& dates)
{
    Report report;
    BuildSourceStatement(db, {kYear2, code, dates, kYear2From}, report);
    const ReportRows& rows = report.RowsOrNone();
    Money opening;
    if (rows.RowCount() > 0 && rows.Kind(0) == ReportRowKind::Plain)
        opening = Figure(rows.Cells(0)[3]) - Figure(rows.Cells(0)[4]);
    return {opening, report.TotalDr - report.TotalCr};
}

// The accounts summary of the final reports for the year (or up to To): the account's row.
Columns OfSummary(const QSqlDatabase& db, int subCode, int code, const std::optional<QString>& to)
{
    Report report;
    BuildAccountsSummary(db,
                         {.Fyear = kYear2,
                          .SubCode = subCode,
                          .Periodic = to.has_value(),
                          .ToDate = to.value_or(QString())},
                         report);
    const ReportRows& rows = report.RowsOrNone();
    for (int r = 0; r < rows.RowCount(); ++r)
        if (rows.Kind(r) == ReportRowKind::Account && rows.Code(r) == code) {
            const QStringList cells = rows.Cells(r);
            return {Marked(cells[2]), Figure(cells[3]), Figure(cells[4])};
        }
    return {};
}

Columns OfSubLedgerBalance(const QSqlDatabase& db, int subCode, int code,
                           const std::optional<QString>& to)
{
    const AccountBalanceRun run =
        ShowReport(db, kLedgerTag, subCode, kYear2, to.has_value(), to.value_or(QString()), {});
    const ReportRecordSet& records = run.Print.Records;
    for (int r = 0; r < records.RowCount(); ++r)
        if (records.Value(r, "AcNo") == QString::number(code))
            return {Marked(records.Value(r, "Opening")), Figure(records.Value(r, "Debit")),
                    Figure(records.Value(r, "Credit"))};
    return {};
}

// The trial balance's figure of the account (Dr - Cr) up to To.
Money OfTrialBalance(const QSqlDatabase& db, int code, const QString& type,
                     const std::optional<QString>& to)
{
    const FinalPeriod period{kYear2, to.has_value(), to.value_or(BsDay(2082, 3, 32))};
    return -ReadAccountSums(db, period).value(code).ByYearRule(type);
}

} // namespace

// Over the whole of year 2 and up to a date in it, each view's opening and movements equal the
// account statement's, and its closing the trial balance's: the fees start the year at nothing
// (not at year 1's 1,000), the cash opens at 1,500 with 200 of movement (not at the opening
// voucher's 1,000 with year 1's 500 among the movements), and the later year's 50 counts nowhere.
TEST(YearColumns, YearTwoOpeningAndMovementInEveryView)
{
    OfficeFixture office;
    WriteTwoYears(office);
    const QSqlDatabase db = office.Db();
    const struct {
        int code, subCode;
        QString type;
        Columns year;
    } accounts[] = {
        {kCash, kCashSub, "BS", {Money::FromPaisa(150000), Money::FromPaisa(20000), {}}},
        {kFees, kFeesSub, "PL", {{}, {}, Money::FromPaisa(40000)}},
    };
    for (const auto& a : accounts) {
        SCOPED_TRACE(a.code);
        for (const std::optional<QString>& to :
             {std::optional<QString>(), std::optional(BsDay(2081, 6, 15))}) {
            SCOPED_TRACE(to.value_or("the year").toStdString());
            const StatementDates dates{kYear2From, to.value_or(BsDay(2082, 3, 32))};
            const Columns statement = OfStatement(db, a.code, dates);
            if (!to) {
                EXPECT_EQ(statement, a.year);
            }
            EXPECT_EQ(statement.Closing(), OfTrialBalance(db, a.code, a.type, to));
            EXPECT_EQ(OfPeriodic(db, a.code, dates), statement);
            EXPECT_EQ(OfSummary(db, a.subCode, a.code, to), statement);
            EXPECT_EQ(OfSubLedgerBalance(db, a.subCode, a.code, to), statement);
            EXPECT_EQ(OfSource(db, a.code, dates),
                      std::pair(statement.Opening, statement.Closing()));
        }
    }

    // A range inside the year brings the year's earlier lines forward: the fees from 06/01
    // open at the 200 of 05/01 (not at 1,200), the cash at 1,700.
    const StatementDates inside{BsDay(2081, 6, 1), BsDay(2081, 12, 32)};
    for (const int code : {kCash, kFees}) {
        const Columns statement = OfStatement(db, code, inside);
        EXPECT_EQ(statement.Opening,
                  code == kCash ? Money::FromPaisa(170000) : Money::FromPaisa(-20000));
        EXPECT_EQ(OfPeriodic(db, code, inside), statement) << code;
        EXPECT_EQ(OfSource(db, code, inside), std::pair(statement.Opening, statement.Closing()));
    }
    // A range that begins before the year's first day keeps the source statement's rule: every
    // earlier line brought forward, the fees' year 1 among them.
    const StatementDates before{BsDay(2081, 1, 1), BsDay(2081, 12, 32)};
    for (const int code : {kCash, kFees}) {
        const Columns periodic = OfPeriodic(db, code, before);
        EXPECT_EQ(periodic.Opening,
                  code == kCash ? Money::FromPaisa(150000) : Money::FromPaisa(-100000));
        EXPECT_EQ(OfSource(db, code, before), std::pair(periodic.Opening, periodic.Closing()))
            << code;
    }
}

// The budget procedures: the fees' credits are year 2's 400 (not 1,450 over every year), the
// cash's debits every year up to year 2 (1,700, not the later year's 1,750).
TEST(YearColumns, BudgetsCountTheYearsOfTheRule)
{
    OfficeFixture office;
    WriteTwoYears(office);
    const QSqlDatabase db = office.Db();
    const ReportRecordSet records = BudgetComparisonRecords(db, kYear2);
    QHash<QString, int> rows;
    for (int r = 0; r < records.RowCount(); ++r)
        rows.insert(records.Value(r, "AcName"), r);
    EXPECT_EQ(records.Value(rows.value("fees"), "Exp_Cr"), "400.00");
    EXPECT_EQ(records.Value(rows.value("fees"), "Balance_Inc"), "-600.00");
    EXPECT_EQ(records.Value(rows.value("cash"), "Exp_Dr"), "1700.00");
    const BudgetRemainder fees = GetBudgetRemainder(db, kFees, kYear2, true, 0);
    EXPECT_EQ(fees.TotalCr, Money::FromPaisa(40000));
    EXPECT_EQ(GetBudgetRemainder(db, kCash, kYear2, true, 0).TotalDr, Money::FromPaisa(170000));
}
