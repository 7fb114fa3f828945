// The account statements on both engines, on the small book of StatementBook.cpp: the year rule
// of the three statements of one account, the rows, markers and texts worked out by hand, their
// prints and exports, the reference and multi-account statements, the periodic statement, the
// accounts summary and the pickers. Each builder's rows are also kept as a reference file.
#include "reports/AccountStatement.h"
#include "reports/AccountsSummary.h"
#include "reports/LedgerStatement.h"
#include "reports/PeriodicStatement.h"
#include "reports/ReferenceStatement.h"
#include "reports/SourceStatement.h"
#include "reports/StatementAccounts.h"
#include "reports/StatementBook.h"
#include "reports/StatementLayouts.h"
#include "reports/VoucherRemarks.h"

#include "db/Sql.h"
#include "layout/ReportPrint.h"
#include "reports/FinalBook.h"
#include "support/BookBuilder.h"
#include "support/ReferenceFile.h"
#include "text/BsCalendar.h"

#include <gtest/gtest.h>

using namespace StatementBook;

namespace {

class Statements : public ::testing::Test {
protected:
    void SetUp() override { WriteStatementBook(office); }

    QSqlDatabase Db() const { return office.Db(); }
    int Fyear() { return office.session().CurrentFyear; }

    Report Statement(int code, const StatementDates& dates)
    {
        Report report;
        BuildAccountStatement(Db(), {Fyear(), code, dates}, report);
        return report;
    }
    Report Source(int code, const StatementDates& dates)
    {
        Report report;
        BuildSourceStatement(Db(), {Fyear(), code, dates}, report);
        return report;
    }
    LedgerStatement Ledger(std::vector<int> codes, const StatementDates& dates,
                           LedgerStatementForm form = LedgerStatementForm::Preview,
                           bool periodOnly = false)
    {
        return BuildLedgerStatement(
            Db(), Fyear(),
            {.Codes = std::move(codes), .Dates = dates, .SelectedPeriodOnly = periodOnly}, form,
            {});
    }

    OfficeFixture office;
};

QStringList Row(const Report& report, int row)
{
    return report.RowsOrNone().Cells(row);
}

QStringList Names(const std::vector<AccountChoice>& choices)
{
    QStringList names;
    for (const AccountChoice& c : choices)
        names << c.Name;
    return names;
}

// What a statement counted of the account: its opening ("" for none) and the dates of its lines.
struct Counted {
    QString Opening;
    QStringList Dates;
    friend bool operator==(const Counted&, const Counted&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Counted& c)
    {
        return out << c.Opening.toStdString() << " | " << c.Dates.join(' ').toStdString();
    }
};

Counted CountedOfStatement(const Report& report, bool source)
{
    const ReportRows& rows = report.RowsOrNone();
    Counted counted;
    for (int r = 0; r < rows.RowCount(); ++r) {
        const QStringList cells = rows.Cells(r);
        if (rows.Kind(r) == ReportRowKind::Plain) // the opening row
            counted.Opening =
                (cells[source ? 3 : 4] == "0.00" ? cells[source ? 4 : 5] : cells[source ? 3 : 4]) +
                " " + cells.last();
        else if (rows.Kind(r) == ReportRowKind::VoucherLine && (!source || cells[5] != " "))
            counted.Dates << cells[1];
    }
    return counted;
}

Counted CountedOfLedger(const LedgerStatement& statement)
{
    Counted counted;
    for (const QStringList& r : statement.Rows) {
        if (r[2] == "c=Nof= ;f/]sf] ")
            counted.Opening = (r[3] == "0" ? r[4] : r[3]) + " " + r[6];
        else if (!r[1].isEmpty() && !r[1].startsWith('-'))
            counted.Dates << r[0];
    }
    return counted;
}

} // namespace

// From 2080÷08÷15: the account statement and the multi-account statement count a "PL" account's
// current year only, and every year of any other type, opening and lines; the source statement
// lists the current year's lines only and brings every year forward in the opening of any
// account but a "PL" one (the one year rule: the trading account too).
TEST_F(Statements, YearRuleOfTheThreeStatementsOfOneAccount)
{
    const QString earlier = BsDay(2080, 9, 1);
    const QStringList cash = {BsDay(2081, 4, 5),  BsDay(2081, 4, 20), BsDay(2081, 5, 15),
                              BsDay(2081, 7, 10), BsDay(2081, 7, 12), BsDay(2081, 8, 1)};
    struct Case {
        QString Window;
        int Code;
        Counted Expected;
    };
    const Case cases[] = {
        {"Statement",
         kCash,
         {"1,180.00 *]", QStringList{earlier} + cash + QStringList{BsDay(2081, 8, 2)}}},
        {"Statement", kIncome, {"", {BsDay(2081, 4, 5), BsDay(2081, 5, 2), BsDay(2081, 8, 2)}}},
        {"Statement", kTrading, {"70.00 *]", {BsDay(2081, 7, 10)}}},
        {"Statement", kUntyped, {"", {earlier, BsDay(2081, 7, 12)}}},
        {"SStatement", kCash, {"1,180.00 *]", cash}},
        {"SStatement", kIncome, {"", {BsDay(2081, 4, 5), BsDay(2081, 5, 2)}}},
        {"SStatement", kTrading, {"70.00 *]", {BsDay(2081, 7, 10)}}},
        {"SStatement", kUntyped, {"", {BsDay(2081, 7, 12)}}},
        {"GStatement", kCash, {"1180 Dr", QStringList{earlier} + cash}},
        {"GStatement", kIncome, {"", {BsDay(2081, 4, 5), BsDay(2081, 5, 2)}}},
        {"GStatement", kTrading, {"70 Dr", {BsDay(2081, 7, 10)}}},
        {"GStatement", kUntyped, {"", {earlier, BsDay(2081, 7, 12)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Window.toStdString() + " " + std::to_string(c.Code));
        const StatementDates dates = FromEarlierYear();
        if (c.Window == "Statement")
            EXPECT_EQ(CountedOfStatement(Statement(c.Code, dates), false), c.Expected);
        else if (c.Window == "SStatement")
            EXPECT_EQ(CountedOfStatement(Source(c.Code, dates), true), c.Expected);
        else
            EXPECT_EQ(CountedOfLedger(Ledger({c.Code}, dates)), c.Expected);
    }
}

// The opening voucher (2080÷04÷01) is of no year: the source statement, which lists the current
// year's lines only, brings its cash forward from its own date on; the account statement
// shows it as a line of that date.
TEST_F(Statements, OpeningVoucherOnTheFromDate)
{
    const StatementDates day{BsDay(2080, 4, 1), BsDay(2080, 4, 1)};
    EXPECT_EQ(CountedOfStatement(Source(kCash, day), true), (Counted{"1,000.00 *]", {}}));
    EXPECT_EQ(CountedOfStatement(Statement(kCash, day), false), (Counted{"", {day.From}}));
}

// Cash for the year: 1140 Dr brought forward, lines of 200, -80, 80, -15, -5, 60 and a
// cancelled one, the first line of each month in bold red.
TEST_F(Statements, AccountStatementRowsByHand)
{
    const Report report = Statement(kCash, ThisYear());
    EXPECT_TRUE(MatchesReferenceFile(report.Headings(), report.RowsOrNone(),
                                     "fixtures/reports/statement-cash.csv"));
    const ReportRows& rows = report.RowsOrNone();
    ASSERT_EQ(rows.RowCount(), 1 + 7 + 3);
    EXPECT_EQ(Row(report, 0), (QStringList{" ", BsDay(2081, 4, 1), "c=Nof= ;f/]sf]", " ",
                                           "1,140.00", "0.00", "1,140.00", "*]"}));
    EXPECT_TRUE(rows.RowStyle(0).Bold);
    EXPECT_EQ(Row(report, 1), (QStringList{"1", BsDay(2081, 4, 5), "ljj/)f 1", "A0001", "200.00",
                                           "0.00", "1,340.00", "*]"}));
    EXPECT_EQ(Row(report, 7)[6], "1,380.00");
    EXPECT_EQ(Row(report, 9),
              (QStringList{" ", " ", "       hDdfM", " ", "1,480.00", "100.00", "1,380.00", "*]"}));
    EXPECT_EQ(report.TotalDr, Money::FromPaisa(148000));
    // The month highlight: cells 3 to 7 of the first line of April, May, Poush and Magh.
    const CellStyle red{.Bold = true, .Colour = kRedColour};
    QList<int> highlighted;
    for (int r = 1; r <= 7; ++r) {
        EXPECT_EQ(rows.Style(r, 2), CellStyle{}) << r;
        if (rows.Style(r, 3) == red)
            highlighted << r;
        EXPECT_EQ(rows.Style(r, 7), rows.Style(r, 3)) << r;
    }
    EXPECT_EQ(highlighted, (QList<int>{1, 3, 4, 6}));
    EXPECT_EQ(rows.Kind(8), ReportRowKind::Rule);
    EXPECT_EQ(Row(report, 8)[0], "=========");
    // A line opens its voucher; the opening and closing rows name none (year 0).
    EXPECT_EQ(rows.Target(1).Kind, TargetKind::Voucher);
    EXPECT_EQ(rows.Target(1).Code, 1);
    for (const int r : {0, 8, 9, 10})
        EXPECT_EQ(rows.Target(r), VoucherTarget(0, 0)) << r;
}

// The lines come by date, voucher and line in the engine's own order (a Null voucher number
// where the engine sorts Null), however they lie in the table: within a date the voucher numbers
// run against the lines' numbers, and the later date was written first.
TEST_F(Statements, StatementLinesInTheEnginesOrder)
{
    BookBuilder book(office);
    const QString early = BsDay(2081, 8, 20), late = BsDay(2081, 9, 1);
    struct Stored {
        int IndexRec, VoucherNo;
        QString Date;
        double Debit;
    };
    const Stored stored[] = {{9100, 20, late, 1}, {9090, 30, late, 2},  {9110, 30, late, 3},
                             {9080, 40, late, 4}, {9070, 50, early, 5}, {9060, 60, late, 6}};
    for (const Stored& s : stored)
        book.Line({.IndexRec = s.IndexRec,
                   .VoucherNo = s.VoucherNo,
                   .Date = s.Date,
                   .Code = kUntyped,
                   .Debit = s.Debit,
                   .Fyear = kThisYear});
    RunSql(Db(), "UPDATE Master SET Voucher_No = NULL WHERE Index_Rec = ?", {9060});

    QStringList engine;
    for (const SqlRow& r : RowsSql(Db(),
                                   "SELECT Voucher_No, Debit FROM Master WHERE Code = ? AND Date "
                                   ">= ? ORDER BY Date, Voucher_No, Index_Rec",
                                   {kUntyped, ThisYear().From}))
        engine << (r.at(0).isNull() ? "" : r.at(0).toString()) + " " +
                      QString::number(r.at(1).toDouble(), 'f', 2);
    const Report report = Statement(kUntyped, ThisYear());
    QStringList listed;
    for (int row = 0; row < report.RowCount(); ++row)
        if (report.RowsOrNone().Kind(row) == ReportRowKind::VoucherLine) {
            const QStringList cells = Row(report, row);
            listed << (cells[0] == "0" ? "" : cells[0]) + " " + cells[4];
        }
    EXPECT_EQ(listed, engine);
    listed.removeAll(" 6.00");
    EXPECT_EQ(listed,
              (QStringList{"11 5.00", "50 5.00", "20 1.00", "30 2.00", "30 3.00", "40 4.00"}));

    // The source statement's vouchers in the same order (the one of no number is in no
    // voucher), each with its lines in line order.
    const Report source = Source(kUntyped, ThisYear());
    QStringList sourced;
    for (int row = 0; row < source.RowCount(); ++row)
        if (source.RowsOrNone().Kind(row) == ReportRowKind::VoucherLine)
            sourced << Row(source, row)[0] + " " + Row(source, row)[3];
    EXPECT_EQ(sourced, (QStringList{"A0011 5.00", "A0011 0.00", "A0050 5.00", "A0020 1.00",
                                    "A0030 2.00", "A0030 3.00", "A0040 4.00"}));
}

TEST_F(Statements, AccountStatementMarkersOnNilAndEqualTotals)
{
    // The expense nets to nil after its refund, in mid-statement.
    // (A "PL" account: its earlier year's expense of 50 brings nothing forward.)
    const Report expense = Statement(kExpense, ThisYear());
    EXPECT_EQ(Row(expense, 0).mid(4), (QStringList{"80.00", "0.00", "80.00", "*]"}));
    EXPECT_EQ(Row(expense, 1).mid(4), (QStringList{"0.00", "80.00", "0.00", "gLn"}));
    EXPECT_EQ(Row(expense, 2).mid(4), (QStringList{"20.00", "0.00", "20.00", "*]"}));
    // Fund B ends at nil: its total shows "qm]".
    const Report fund = Statement(kFundB, ThisYear());
    EXPECT_EQ(Row(fund, 0).last(), "*]");
    EXPECT_EQ(Row(fund, 1).last(), "gLn");
    EXPECT_EQ(Row(fund, 3).mid(4), (QStringList{"25.00", "25.00", "0.00", "qm]"}));
    // Rows before From that net to nil: an opening of nothing on the credit side.
    const Report after = Statement(kFundB, {BsDay(2081, 7, 2), BsDay(2082, 3, 32)});
    EXPECT_EQ(Row(after, 0).mid(4), (QStringList{"0.00", "0.00", "0.00", "qm]"}));
    // An account without rows: the closing rows alone.
    const Report none = Statement(kQuoted, ThisYear());
    ASSERT_EQ(none.RowCount(), 3);
    EXPECT_EQ(Row(none, 1).mid(4), (QStringList{"0.00", "0.00", "0.00", "qm]"}));
    // From equal to To: that day alone.
    EXPECT_EQ(Statement(kCash, {BsDay(2081, 4, 5), BsDay(2081, 4, 5)}).RowCount(), 1 + 1 + 3);
}

// The print takes the opening row and the lines, up to the rule before the totals, with the
// amounts as numbers; the export keeps every column and joins a bank line's two lines.
TEST_F(Statements, AccountStatementPrintAndExport)
{
    const Report cash = Statement(kCash, ThisYear());
    const ReportPrintRecipe recipe = StatementPrintRecipe("sfof{no", "gub", ThisYear());
    const ReportRecordSet records = ReportPrintRecords(cash.RowsOrNone(), recipe);
    ASSERT_EQ(records.RowCount(), 8);
    EXPECT_EQ(records.Value(0, "Date"), BsDay(2081, 4, 1));
    EXPECT_EQ(records.Value(0, "Debit"), "1140.00");
    EXPECT_EQ(records.Value(1, "Voucher"), "A0001");
    EXPECT_EQ(records.Value(7, "Balance"), "1380.00");
    EXPECT_EQ(records.Value(7, "Status"), "*]");
    ReportLayout layout = AcLedger1Layout();
    BindReportPrint(layout, recipe);
    EXPECT_EQ(layout.Item("Function1").DataField, "Debit");
    EXPECT_EQ(layout.Item("Function2").DataField, "Credit");
    EXPECT_EQ(layout.Item("lblacname").Text, "ljj/)fM gub");
    EXPECT_EQ(layout.Item("lbldate").Text,
              "ldltM " + BsDay(2081, 4, 1) + " b]lv " + BsDay(2082, 3, 32));
    // An account without rows prints nothing.
    EXPECT_TRUE(ReportPrintRecords(Statement(kQuoted, ThisYear()).RowsOrNone(), recipe).IsEmpty());

    const Report bank = Statement(kBank, ThisYear());
    EXPECT_EQ(Row(bank, 1)[2], "CHQ9 af^, ljj/)f 4\r\n-/fd_");
    const QString text =
        ReportExport(bank.Columns, ReplacedCellTexts(bank.RowsOrNone(), kCellLineBreak, "")).Text();
    const QStringList lines = text.split("\r\n");
    ASSERT_EQ(lines.size(), 1 + bank.RowCount());
    EXPECT_EQ(lines[0].split('\t').size(), 8);
    EXPECT_EQ(lines[2].split('\t'), (QStringList{"4", BsDay(2081, 5, 10), "CHQ9 af^, ljj/)f 4-/fd_",
                                                 "A0004", "300.00", "0.00", "800.00", "*]"}));
}

// Cash's vouchers of the year with all their lines; only cash's own lines move the balance.
TEST_F(Statements, SourceStatementByHand)
{
    const Report report = Source(kCash, ThisYear());
    EXPECT_TRUE(MatchesReferenceFile(report.Headings(), report.RowsOrNone(),
                                     "fixtures/reports/source-statement-cash.csv"));
    EXPECT_EQ(Row(report, 0), (QStringList{" ", BsDay(2081, 4, 1), "df}bft ;f/]sf]", "1,140.00",
                                           "0.00", "1,140.00", "*]"}));
    EXPECT_EQ(Row(report, 1), QStringList(7, " "));
    EXPECT_EQ(Row(report, 2),
              (QStringList{"A0001", BsDay(2081, 4, 5), "gub", "200.00", "0.00", "1,340.00", "*]"}));
    EXPECT_EQ(Row(report, 3),
              (QStringList{"A0001", BsDay(2081, 4, 5), "Aofh cfo", "0.00", "200.00", " ", " "}));
    // Six vouchers of three rows each: the cancelled one holds no amount of cash.
    ASSERT_EQ(report.RowCount(), 1 + 6 * 3 + 3);
    EXPECT_EQ(Row(report, 20),
              (QStringList{" ", " ", "       hDdf", "1,480.00", "100.00", "1,380.00", "*]"}));
    // A line of an account that stands under no sub-ledger is not shown; cash's own lines are.
    RunSql(Db(), "UPDATE Acc SET SubCode = 999 WHERE Accode = ?", {kIncome});
    const Report unshown = Source(kCash, ThisYear());
    ASSERT_EQ(unshown.RowCount(), report.RowCount() - 1);
    EXPECT_EQ(Row(unshown, 2), Row(report, 2));
    EXPECT_EQ(Row(unshown, 3), QStringList(7, " "));
    EXPECT_EQ(Row(unshown, 19), Row(report, 20));

    // The print: "/" in the dates and the totals in the header and footer.
    const ReplacedCellTexts printed(report.RowsOrNone(), QStringLiteral("\u00F7"), "/", 1);
    const ReportPrintRecipe recipe = SourceStatementPrintRecipe(
        "sfof{no", "7f*f}+", "gub", ThisYear(), report.TotalDr, report.TotalCr);
    const ReportRecordSet records = ReportPrintRecords(printed, recipe);
    EXPECT_EQ(records.RowCount(), 1 + 6 * 3);
    EXPECT_EQ(records.Value(0, "Date"), "2081/04/01");
    EXPECT_EQ(records.Value(2, "VNO"), "A0001");
    ReportLayout layout = SSTReport1Layout();
    BindReportPrint(layout, recipe);
    EXPECT_EQ(layout.Item("DTotal").Text, "1,480.00");
    EXPECT_EQ(layout.Item("LblCredit").Text, "100.00");
    EXPECT_EQ(layout.Item("Balance").Text, "1,380.00");
    EXPECT_EQ(layout.Item("Status").Text, "af+sL /sd (Dr):");
}

// The debtor's vouchers and the creditor's, by reference account; each voucher balances, so
// does each group. The markers give the reference account's side.
TEST_F(Statements, ReferenceStatementByHand)
{
    Report summary;
    BuildReferenceStatement(Db(), {ReferenceMode::Summary, 0, ThisYear()}, summary);
    EXPECT_TRUE(MatchesReferenceFile(summary.Headings(), summary.RowsOrNone(),
                                     "fixtures/reports/reference-summary.csv"));
    ASSERT_EQ(summary.RowCount(), 2 * (1 + 3 + 3) + 2);
    EXPECT_EQ(Row(summary, 0)[2], "/fd k;n");
    EXPECT_EQ(Row(summary, 1).mid(6), (QStringList{"300.00", "0.00", "300.00", "qm]"}));
    EXPECT_EQ(Row(summary, 3).mid(6), (QStringList{"0.00", "150.00", "0.00", "gLn"}));
    EXPECT_EQ(Row(summary, 5).mid(6), (QStringList{"450.00", "450.00", "0.00", "gLn"}));
    // The creditor's own row: its credits exceed its debits.
    EXPECT_EQ(Row(summary, 8).mid(6), (QStringList{"25.00", "65.00", "40.00", "*]"}));
    EXPECT_EQ(Row(summary, 14).mid(2, 1), QStringList{"       sÒn hDdfM"});
    EXPECT_EQ(Row(summary, 14).mid(6), (QStringList{"540.00", "540.00", "0.00", "qm]"}));

    Report details;
    BuildReferenceStatement(Db(), {ReferenceMode::Details, kDebtor, ThisYear()}, details);
    EXPECT_TRUE(MatchesReferenceFile(details.Headings(), details.RowsOrNone(),
                                     "fixtures/reports/reference-details.csv"));
    ASSERT_EQ(details.RowCount(), 4 + 3);
    EXPECT_EQ(Row(details, 0).mid(0, 3), (QStringList{"C0003", BsDay(2081, 5, 2), "/fd k;n"}));
    EXPECT_EQ(Row(details, 0).mid(6), (QStringList{"150.00", "0.00", "150.00", "qm]"}));
    EXPECT_EQ(Row(details, 1).mid(6), (QStringList{"0.00", "150.00", "0.00", "gLn"}));
    EXPECT_EQ(Row(details, 5).mid(6), (QStringList{"450.00", "450.00", "0.00", "qm]"}));
    // "With Account": the lines posted to fund A alone.
    Report fund;
    BuildReferenceStatement(Db(), {ReferenceMode::Details, kCreditor, ThisYear(), kFundA}, fund);
    ASSERT_EQ(fund.RowCount(), 1 + 3);
    EXPECT_EQ(Row(fund, 0)[2], "sf]if s");
    EXPECT_EQ(Row(fund, 2).mid(6), (QStringList{"40.00", "0.00", "40.00", "qm]"}));
    // The print: the date column with "/", every row.
    const ReplacedCellTexts printed(details.RowsOrNone(), QStringLiteral("\u00F7"), "/", 1, 1);
    const ReportRecordSet records =
        ReportPrintRecords(printed, ReferencePrintRecipe(ReferenceMode::Details, "/fd k;n",
                                                         ThisYear(), "sfof{no", "7f*f}+"));
    ASSERT_EQ(records.RowCount(), details.RowCount());
    EXPECT_EQ(records.Value(0, "Date"), "2081/05/02");
    EXPECT_EQ(records.Value(0, "Particular"), "/fd k;n");
}

// Cash, the five-digit account and fund B, in sub-ledger and account order, with the grand
// total; only the period when asked; and the export's own form.
TEST_F(Statements, MultiAccountStatementByHand)
{
    const LedgerStatement preview = Ledger({kFundB, kBig, kCash}, ThisYear());
    EXPECT_TRUE(MatchesReferenceFile(LedgerStatementRecords(preview),
                                     "fixtures/reports/ledger-statement.csv"));
    const auto& rows = preview.Rows;
    ASSERT_EQ(rows.size(), size_t(3 + 6 + 3) + (2 + 1 + 3) + (2 + 2 + 3));
    EXPECT_EQ(rows[0][2], "vftfM gub");
    EXPECT_EQ(rows[2],
              (QStringList{BsDay(2081, 4, 1), "", "c=Nof= ;f/]sf] ", "1140", "0", "1140", "Dr"}));
    EXPECT_EQ(rows[3], (QStringList{BsDay(2081, 4, 5), "0001", "r]s g+= af^, ljj/)f 1", "200", "0",
                                    "1340", "Dr"}));
    EXPECT_EQ(rows[10],
              (QStringList{"", "", "                hDdf /sdM ", "1480", "100", "1380", "Dr"}));
    EXPECT_EQ(rows[12][2], "vftfM 7fhf gub");
    EXPECT_EQ(rows[14], (QStringList{BsDay(2081, 8, 1), "0012", "r]s g+= af^, ljj/)f 12", "0", "60",
                                     "60", "Cr"}));
    EXPECT_EQ(rows[21][6], "Nil");
    EXPECT_EQ(preview.GrandDr, Money::FromPaisa(150500));
    EXPECT_EQ(preview.GrandCr, Money::FromPaisa(18500));
    EXPECT_EQ(LedgerGrandSide(preview.GrandDr, preview.GrandCr), "Dr.");
    const auto labels = LedgerStatementLabels(preview, "sfof{no", "[ gub]", ThisYear());
    EXPECT_EQ(labels.front(), (std::pair<QString, QString>{"DrTotal", "1505.00"}));

    // Only the period: no opening, the balance starts from the first line.
    const LedgerStatement period = Ledger({kCash}, ThisYear(), LedgerStatementForm::Preview, true);
    EXPECT_EQ(period.Rows[2][6], "Dr");
    EXPECT_EQ(period.Rows[2][5], "200");
    EXPECT_EQ(period.Rows[period.Rows.size() - 2].mid(3), (QStringList{"340", "100", "240", "Dr"}));

    // The export: no rule under the heading, the bank's receipt by its counter and its payment
    // by its cheque, and an opening also when the earlier rows net to nil.
    const LedgerStatement exported = Ledger(
        {kBank, kFundB}, {BsDay(2081, 7, 2), BsDay(2082, 3, 32)}, LedgerStatementForm::Export);
    EXPECT_EQ(exported.Rows[0][2], "vftfM g]kfn a}+s");
    EXPECT_EQ(exported.Rows[1][2], "c=Nof= ;f/]sf] ");
    EXPECT_EQ(exported.Rows[1].mid(3), (QStringList{"780", "0", "780", "Dr"}));
    EXPECT_EQ(exported.Rows[5][2], "vftfM sf]if v");
    EXPECT_EQ(exported.Rows[6].mid(3), (QStringList{"0", "0", "0", "Cr"}));
    const LedgerStatement bank = Ledger({kBank}, ThisYear(), LedgerStatementForm::Export);
    EXPECT_EQ(bank.Rows[2][2], "sfp)^/ ! sfp)^/af^");
    EXPECT_EQ(bank.Rows[3][2], "r]s g+=778 af^");
    EXPECT_EQ(LedgerStatementExport("sfof{no", bank).Text().split("\r\n").first(), "sfof{no");
    // Its figures go to the spreadsheet as numbers, its sides as English words.
    EXPECT_TRUE(
        LedgerStatementExport("sfof{no", exported)
            .Html()
            .contains("<td sdval=\"780\" sdnum=\"1033;0;0\">780</td><td sdval=\"0\" "
                      "sdnum=\"1033;0;0\">0</td><td sdval=\"780\" sdnum=\"1033;0;0\">780</td>"
                      "<td sdnum=\"1033;0;@\">Dr</td></tr>"));
    EXPECT_EQ(LedgerStatementExport("sfof{no", {}).Text(), "sfof{no\r\n");
    // The month's name fills the header only for a range inside one month.
    EXPECT_EQ(LedgerMonth({BsDay(2081, 5, 1), BsDay(2081, 5, 31)}), GetMonthName("05"));
    EXPECT_EQ(LedgerMonth(ThisYear()), " ");
}

// Cash in Shrawan and Bhadra: the earlier years in one opening line, then each line with the
// balance after it; fund B shows nil after its return, income (which starts the year at
// nothing, whatever the year before earned) a credit below zero.
TEST_F(Statements, PeriodicStatementByHand)
{
    const StatementDates dates{BsDay(2081, 4, 1), BsDay(2081, 5, 31)};
    const auto periodic = [&](int code, const StatementDates& range) {
        return BuildPeriodicStatement(Db(), {Fyear(), ThisYear().From, code, range});
    };
    const PeriodicStatement cash = periodic(kCash, dates);
    EXPECT_TRUE(MatchesReferenceFile(cash.Records, "fixtures/reports/periodic-cash.csv"));
    ASSERT_EQ(cash.Records.RowCount(), 4);
    EXPECT_EQ(cash.Records.Value(0, "Remarks"), "c=Nof=");
    EXPECT_EQ(cash.Records.Value(0, "Vno"), "");
    EXPECT_EQ(cash.Records.Value(0, "Debit"), "1140");
    EXPECT_EQ(cash.Records.Value(0, "Status"), "*]=");
    EXPECT_EQ(cash.Records.Value(2, "Balance"), "1260");
    EXPECT_EQ(cash.Records.Value(2, "Remarks"),
              "=== -ljj/)f 2 _ ljn g+=M  r]s g+=M 12345, l;=g+= 2");
    EXPECT_EQ(cash.AccountLine, "gubsf] ljj/)F");
    EXPECT_EQ(cash.TotalDr, Money::FromPaisa(142000));

    const PeriodicStatement fund = periodic(kFundB, {BsDay(2081, 6, 1), BsDay(2081, 7, 31)});
    ASSERT_EQ(fund.Records.RowCount(), 2);
    EXPECT_EQ(fund.Records.Value(0, "Status"), "*]=");
    EXPECT_EQ(fund.Records.Value(1, "Balance"), "0");
    EXPECT_EQ(fund.Records.Value(1, "Status"), "gLn");
    const PeriodicStatement income = periodic(kIncome, dates);
    ASSERT_EQ(income.Records.RowCount(), 2);
    EXPECT_EQ(income.Records.Value(0, "Credit"), "200");
    EXPECT_EQ(income.Records.Value(1, "Balance"), "-350");
    EXPECT_EQ(income.Records.Value(1, "Status"), "qm]=");
    // No row up to the end: nothing to print.
    EXPECT_TRUE(periodic(0, dates).Records.IsEmpty());
}

// The cash sub-ledger (cash bringing 1140 into the year: the opening of 1000 and the year
// before's 140; and the five-digit account) and the fund sub-ledger, for the year and as
// receipts and payments, with the column sums in the total row: the debits and credits are
// the year's alone.
TEST_F(Statements, AccountsSummaryBothFillsByHand)
{
    Report year;
    BuildAccountsSummary(Db(), {Fyear(), kCashSub}, year);
    EXPECT_TRUE(MatchesReferenceFile(year.Headings(), year.RowsOrNone(),
                                     "fixtures/reports/accounts-summary.csv"));
    ASSERT_EQ(year.RowCount(), 2 + 3);
    EXPECT_EQ(Row(year, 0),
              (QStringList{"12345", "7fhf gub", "0.00 *]", "0.00", "60.00", "60.00", "qm]"}));
    EXPECT_EQ(Row(year, 1),
              (QStringList{"1010", "gub", "1140.00 *]", "340.00", "100.00", "1380.00", "*]"}));
    EXPECT_EQ(Row(year, 3),
              (QStringList{" ", "hDdf /sd", "1140.00 *]", "340.00", "160.00", "1320.00", "*]"}));
    EXPECT_EQ(year.RowsOrNone().Kind(1), ReportRowKind::Account);
    EXPECT_EQ(year.RowsOrNone().Code(1), kCash);
    EXPECT_EQ(Row(year, 2)[1].size(), 55);

    // Up to Bhadra's end: the five-digit account has no row yet.
    Report period;
    BuildAccountsSummary(
        Db(),
        {.Fyear = Fyear(), .SubCode = kCashSub, .Periodic = true, .ToDate = BsDay(2081, 5, 31)},
        period);
    ASSERT_EQ(period.RowCount(), 1 + 3);
    EXPECT_EQ(Row(period, 0).mid(2),
              (QStringList{"1140.00 *]", "280.00", "80.00", "1340.00", "*]"}));

    // Fund B nets to nil: left out of the year, listed in receipts and payments. Fund A's line
    // of type "Opening Balance" is of the year (the opening voucher is of none): a movement.
    Report funds;
    BuildAccountsSummary(Db(), {Fyear(), kFundSub}, funds);
    ASSERT_EQ(funds.RowCount(), 1 + 3);
    EXPECT_EQ(Row(funds, 0).mid(2), (QStringList{"0.00 *]", "50.00", "0.00", "50.00", "*]"}));
    Report rp;
    BuildAccountsSummary(Db(), {Fyear(), kFundSub, true, false, ThisYear().From, ThisYear().To},
                         rp);
    EXPECT_TRUE(MatchesReferenceFile(rp.Headings(), rp.RowsOrNone(),
                                     "fixtures/reports/accounts-summary-rp.csv"));
    ASSERT_EQ(rp.RowCount(), 2 + 3);
    EXPECT_EQ(Row(rp, 1),
              (QStringList{"2111", "sf]if v", "0.00 *]", "25.00", "25.00", "0.00", "qm]"}));
    EXPECT_EQ(Row(rp, 3).mid(2), (QStringList{"0.00 *]", "75.00", "25.00", "0.00", "*]"}));
}

// Typed text is a value: "%" and "'" match themselves; stock items are never offered.
TEST_F(Statements, PickersMatchTypedSymbolsLiterally)
{
    // The account statement leaves "'", "#" and "[" out of the text and of the names.
    EXPECT_EQ(Names(StatementAccountNames(Db(), "xl/'")), QStringList{"xl/'s k;n"});
    EXPECT_EQ(Names(StatementAccountNames(Db(), "xl/s")), QStringList{"xl/'s k;n"});
    EXPECT_EQ(Names(StatementAccountNames(Db(), "50%")), QStringList{"50% 5'^"});
    EXPECT_TRUE(StatementAccountNames(Db(), "5%").empty());
    EXPECT_TRUE(StatementAccountNames(Db(), "rf").empty()); // the stock item
    EXPECT_EQ(StatementAccountNames(Db(), "").size(), size_t(15));
    // The other pickers compare the text as typed.
    EXPECT_EQ(AccountNamesBeginning(Db(), "50%"), QStringList{"50% 5'^"});
    EXPECT_TRUE(AccountNamesBeginning(Db(), "5%").isEmpty());
    EXPECT_TRUE(AccountNamesBeginning(Db(), "5_").isEmpty());
    EXPECT_EQ(AccountNamesBeginning(Db(), "xl/'"), QStringList{"xl/'s k;n"});
    EXPECT_TRUE(AccountNamesBeginning(Db(), "xl/s").isEmpty());
    EXPECT_EQ(ReferenceAccountNames(Db(), "xl/'"), QStringList{"xl/'s k;n"});
    EXPECT_EQ(ReferenceAccountNames(Db(), ""),
              (QStringList{"/fd k;n", "50% 5'^", "xl/'s k;n", "zo/fd"}));
    EXPECT_EQ(Names(LoadAccounts(Db(), kAllGroupsText, "50%")), QStringList{"50% 5'^"});
    EXPECT_TRUE(LoadAccounts(Db(), kAllGroupsText, "5%").empty());
    EXPECT_EQ(Names(LoadAccounts(Db(), "cf;fdL", "")),
              (QStringList{"/fd k;n", "50% 5'^", "xl/'s k;n"}));
    EXPECT_TRUE(LoadAccounts(Db(), "", "").empty());
    EXPECT_EQ(Names(LoadKosh(Db())), (QStringList{"sf]if s", "sf]if v"}));
    const QStringList groups = LoadGroups(Db());
    EXPECT_FALSE(groups.contains("df}Hbft vftf"));
    EXPECT_EQ(groups.last(), kAllGroupsText);
    EXPECT_EQ(AccountListText({"7fhf gub", kBig}), "12345  7fhf gub");
    EXPECT_EQ(AccountLine({{"gub", kCash}, {"7fhf gub", kBig}}), "[ gub] , [ 7fhf gub]");
    // The dates of an account's rows, in the year and in every year.
    const auto year = AccountDates(Db(), kCash, Fyear());
    ASSERT_TRUE(year);
    EXPECT_EQ(year->First, BsDay(2081, 4, 5));
    EXPECT_EQ(AccountDates(Db(), kCash, std::nullopt)->First, BsDay(2080, 4, 1));
    EXPECT_FALSE(AccountDates(Db(), kQuoted, Fyear()));
}

TEST_F(Statements, VoucherRemarksLookUps)
{
    RunSql(Db(),
           "INSERT INTO VRemarks (Voucher_No, Fyear, Party, CO, Remarks, Service) VALUES (4, 2, "
           "?, ?, ?, NULL), (6, 2, '...', ?, ?, ?)",
           {"/fd", "xl/", "cu|Ld", "sf]xL", "gub", "a}+s"});
    const VoucherParty party = GetParty(Db(), 4, 2);
    EXPECT_EQ(party.Text, "/fd, xl/,cu|Ld");
    EXPECT_EQ(party.Service, "...");
    EXPECT_EQ(GetParty(Db(), 6, 2).Text, "sf]xL,gub");
    EXPECT_EQ(GetChqRemarks(Db(), 6, 2), "sf]xL,gub, a}+s");
    EXPECT_EQ(GetBank(Db(), 4, 1), "");
    EXPECT_EQ(GetParty(Db(), 4, 1).Text, "");
    // The chart names its groups in the legacy font: the English names match none.
    EXPECT_EQ(GetCreditPartyName(Db(), 4, 2), "");
    EXPECT_EQ(GetDebitPartyName(Db(), 4, 2), "");
    RunSql(Db(), "UPDATE Ledger SET Name = 'Sundry Debtors' WHERE Lcode = 12");
    EXPECT_EQ(GetCreditPartyName(Db(), 4, 2), "/fd k;n");
    EXPECT_EQ(GetDebitPartyName(Db(), 3, 2), "/fd k;n");
}
