// The cash and bank books on their small book (reports/CashBook.h): the bank cash book, the
// cash and bank balances of a day and the day book, each against a reference file and figures
// worked out by hand.
#include "reports/BankCashBook.h"
#include "reports/CashBankBalance.h"
#include "reports/CashBook.h"
#include "reports/CashBookLayouts.h"
#include "reports/DayBook.h"

#include "accounts/ChartNames.h"
#include "db/Dialect.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "layout/LayoutPager.h"
#include "layout/ReportPrint.h"
#include "layout/ReportTexts.h"
#include "reports/StatementBook.h"
#include "support/BookBuilder.h"
#include "support/LayoutCheck.h"
#include "support/ReferenceFile.h"
#include "support/RowLookups.h"
#include "text/AmountInWords.h"
#include "text/BsDate.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>

using namespace CashBook;

namespace {

class CashBooks : public ::testing::Test {
protected:
    void SetUp() override { WriteCashBook(office); }

    Report CashBookOf(const QString& from, const QString& to)
    {
        Report report;
        BuildBankCashBook(office.Db(), {from, to}, report);
        return report;
    }
    Report BalancesOn(const QString& date)
    {
        Report report;
        BuildCashBankBalance(office.Db(), {date}, report);
        return report;
    }
    // The cash in hand at the end of the day as the cash and bank balances give it: the cash
    // sub-ledger's closing debit less its closing credit.
    Money CashInHand(const QString& date)
    {
        const Report balances = BalancesOn(date);
        const ReportRows& rows = balances.RowsOrNone();
        bool cash = false;
        for (int r = 0; r < rows.RowCount(); ++r) {
            cash = cash || (rows.Kind(r) == ReportRowKind::SubLedger && rows.Code(r) == kCashSub);
            if (cash && rows.Kind(r) == ReportRowKind::Total)
                return *Money::FromText(rows.Cell(r, 6)) - *Money::FromText(rows.Cell(r, 7));
        }
        ADD_FAILURE() << "no cash totals on " << date.toStdString();
        return {};
    }
    Report DayOf(const QString& date, DayBookMode mode, int branch = 1, bool allBranches = false)
    {
        Report day;
        BuildDayBook(office.Db(), {date, branch, allBranches, mode}, day);
        return day;
    }

    OfficeFixture office;
};

// The cells of a report's row as one text, "|" between them: a row's whole content at a glance.
QString RowText(const ReportRows& rows, int row)
{
    return rows.Cells(row).join('|');
}

// The rows whose first cell is the voucher's date: the lines of that date.
int RowOfVoucher(const Report& report, const QString& date, int voucherNo, int nth = 0)
{
    const ReportRows& rows = report.RowsOrNone();
    for (int r = 0; r < rows.RowCount(); ++r)
        if (rows.Cell(r, 0) == date && rows.Cell(r, 1) == QString::number(voucherNo) && nth-- == 0)
            return r;
    return -1;
}

// The pages of a day book's print, its title with the date box's text.
std::vector<PlacedPage> PrintedPages(const Report& day, const QString& dateBoxText)
{
    ReportLayout layout = DayBookLayout();
    const ReportPrintRecipe recipe = DayBookPrintRecipe(day, dateBoxText);
    BindReportPrint(layout, recipe);
    return PageReport(layout, ReportPrintRecords(*day.PrintRows, recipe)).Pages;
}

} // namespace

// Two fiscal years, one voucher number in both: each voucher on a line of its own with its own
// sums; a voucher whose lines carry several account numbers is one line; the advance given and
// settled; two heads in one voucher; the running balance and the totals.
TEST_F(CashBooks, BankCashBookOneLinePerVoucherOverTwoYears)
{
    const Report book = CashBookOf(CashDay(3, 30), CashDay(4, 10));
    EXPECT_TRUE(MatchesReferenceFile(book.Headings(), book.RowsOrNone(),
                                     "fixtures/reports/bank-cash-book.csv"));
    const ReportRows& rows = book.RowsOrNone();
    ASSERT_EQ(rows.RowCount(), 1 + 9 + 1);
    EXPECT_EQ(RowText(rows, 0), CashDay(3, 30) + "| |c=Nof=| | | | | |700.00||||||||");

    // Voucher 7 of each year, with its own sums.
    const int earlier = RowOfVoucher(book, CashDay(3, 30), 7);
    const int later = RowOfVoucher(book, CashDay(4, 2), 7);
    ASSERT_EQ(earlier, 1);
    ASSERT_EQ(later, 3);
    EXPECT_EQ(rows.Cell(earlier, 3), "300.00");
    EXPECT_EQ(rows.Cell(earlier, 6), "0.00");
    EXPECT_EQ(rows.Cell(earlier, 15), "300.00");
    EXPECT_EQ(rows.Cell(later, 3), "0.00");
    EXPECT_EQ(rows.Cell(later, 6), "800.00");
    EXPECT_EQ(rows.Cell(later, 7), "C-101");
    EXPECT_EQ(rows.Cell(later, 2), QString::fromUtf8("ef}r/ 2÷7"));
    // The head and the advance given beside it; its running balance.
    EXPECT_EQ(rows.Cell(later, 9), "11");
    EXPECT_EQ(rows.Cell(later, 10), "300.00\r\n500.00");
    EXPECT_EQ(rows.Cell(later, 11), "500.00");
    EXPECT_EQ(rows.Cell(later, 12), " ");
    EXPECT_EQ(rows.Cell(later, 8), "-250.00_"); // the legacy font draws "(250.00)"
    // The advance settled, without heads.
    const int settled = RowOfVoucher(book, CashDay(4, 2), 8);
    EXPECT_EQ(rows.Cell(settled, 10), "-200.00_");
    EXPECT_EQ(rows.Cell(settled, 11), " ");
    EXPECT_EQ(rows.Cell(settled, 12), "200.00");
    // Two heads; no advance and no other movement.
    const int heads = RowOfVoucher(book, CashDay(4, 5), 9);
    EXPECT_EQ(rows.Cell(heads, 9), "11\r\n12");
    EXPECT_EQ(rows.Cell(heads, 10), "100.00\r\n50.00");
    EXPECT_EQ(rows.Cell(heads, 11), " ");
    EXPECT_EQ(rows.Cell(heads, 12), "0.00");
    EXPECT_EQ(rows.Cell(heads, 14), " ");
    EXPECT_EQ(rows.Cell(heads, 15), "0.00");

    EXPECT_EQ(RowText(rows, 10), " | |hDdf|540.00|210.00|1000.00|950.00| |750.00| |1210.00|750.00|"
                                 "200.00| |0.00|1590.00| ");
    EXPECT_EQ(rows.Kind(10), ReportRowKind::Total);
}

// A range without vouchers: the opening and the totals; a line dated on the from-date is a
// voucher line; a from-date after the to-date; a blank upper box reads above every date.
TEST_F(CashBooks, BankCashBookRanges)
{
    const Report empty = CashBookOf(CashDay(5, 1), CashDay(5, 30));
    ASSERT_EQ(empty.RowCount(), 2);
    EXPECT_EQ(empty.RowsOrNone().Cell(0, 8), "750.00");
    EXPECT_EQ(RowText(empty.RowsOrNone(), 1),
              " | |hDdf|0.00|0.00|0.00|0.00| |750.00| |0.00|0.00|0.00| |0.00|0.00| ");

    const Report onFrom = CashBookOf(CashDay(4, 2), CashDay(4, 2));
    ASSERT_EQ(onFrom.RowCount(), 1 + 3 + 1);
    EXPECT_EQ(onFrom.RowsOrNone().Cell(0, 8), "550.00");
    EXPECT_EQ(onFrom.RowsOrNone().Cell(1, 1), "7");

    EXPECT_EQ(CashBookOf(CashDay(4, 10), CashDay(4, 1)).RowCount(), 2);
    EXPECT_EQ(CashBookOf(CashDay(4, 9), BlankDateMask).RowCount(), 1 + 2 + 1);
}

// The movements the small book leaves out: another movement on the debit side, an advance given
// after a first head that is below 0 or at 0 (the advance takes the heads' place), an advance
// settled after a negative head and a positive one, a deposit from cash into the bank.
TEST_F(CashBooks, BankCashBookEveryClassOfMovement)
{
    BookBuilder builder(office);
    const auto voucher = [&](int number, const std::vector<Posting>& postings) {
        builder.Voucher({.VoucherNo = number,
                         .Date = CashDay(4, 20),
                         .Remarks = QString("ef}r/ 2÷%1").arg(number),
                         .Fyear = 2},
                        postings);
    };
    voucher(30, {{kCapital, 100, 0}, {kBank, 0, 100}});
    voucher(31, {{kAdvance, 90, 0}, {kOffice, 0, 40}, {kCash, 0, 50}});
    voucher(32, {{kOffice, 20, 0}, {kOffice, 0, 20}, {kAdvance, 30, 0}, {kCash, 0, 30}});
    voucher(33, {{kOffice, 0, 10}, {kTravel, 60, 0}, {kAdvance, 0, 50}});
    voucher(34, {{kBank, 70, 0}, {kCash, 0, 70}});

    const Report book = CashBookOf(CashDay(4, 20), CashDay(4, 20));
    EXPECT_TRUE(MatchesReferenceFile(book.Headings(), book.RowsOrNone(),
                                     "fixtures/reports/bank-cash-book-movements.csv"));
    const ReportRows& rows = book.RowsOrNone();
    ASSERT_EQ(rows.RowCount(), 1 + 5 + 1);
    EXPECT_EQ(rows.Cell(RowOfVoucher(book, CashDay(4, 20), 30), 14), "100.00");
    EXPECT_EQ(rows.Cell(RowOfVoucher(book, CashDay(4, 20), 31), 10), "90.00");
    EXPECT_EQ(rows.Cell(RowOfVoucher(book, CashDay(4, 20), 32), 10), "30.00");
    EXPECT_EQ(rows.Cell(RowOfVoucher(book, CashDay(4, 20), 33), 10), "-50.00_");
}

// Vouchers written out of the order of their dates: the book follows the dates, then the
// numbers, whatever order the lines lie in.
TEST_F(CashBooks, BankCashBookFollowsTheDatesNotTheWriting)
{
    BookBuilder builder(office);
    for (const auto& [number, day] : {std::pair{40, 22}, {41, 21}, {42, 22}, {39, 22}})
        builder.Voucher({.VoucherNo = number, .Date = CashDay(4, day), .Fyear = 2},
                        {{kBank, 10, 0}, {kCash, 0, 10}});

    const Report book = CashBookOf(CashDay(4, 21), CashDay(4, 22));
    const ReportRows& rows = book.RowsOrNone();
    ASSERT_EQ(rows.RowCount(), 1 + 4 + 1);
    QStringList order;
    for (int r = 1; r <= 4; ++r)
        order << rows.Cell(r, 0) + " " + rows.Cell(r, 1);
    EXPECT_EQ(order, QStringList({CashDay(4, 21) + " 41", CashDay(4, 22) + " 39",
                                  CashDay(4, 22) + " 40", CashDay(4, 22) + " 42"}));
}

// The export: the upper header row with each merged caption once, the headings, the lines of a
// cell joined by ":". The print: seventeen fields, the dates with "/". Neither puts an
// apostrophe before the date.
TEST_F(CashBooks, BankCashBookExportAndPrint)
{
    const Report book = CashBookOf(CashDay(4, 5), CashDay(4, 5));
    const QStringList lines = CashBookExport(book).Text().split("\r\n");
    ASSERT_EQ(lines.size(), 2 + 3);
    EXPECT_EQ(lines[0], "ldlt\tef}=g+=\tljj/)f\tgub df}Hbft\t\ta}+s\t\t\t\tah]^ vr{\t\tk]ZsL\t\t"
                        "ljljw\t\t\ts}lkmot");
    EXPECT_TRUE(lines[1].startsWith("ldlt\tef}=g+=\tljj/)f\t*]lj^\tqm]l*^\t*]lj^\t"));
    EXPECT_TRUE(lines[3].startsWith(CashDay(4, 5) + "\t9\t")); // the date alone
    EXPECT_EQ(lines[3].split('\t').mid(9, 2), QStringList({"11:12", "100.00:50.00"}));
    // Its columns are centred: the figures are numbers all the same, the voucher a text.
    const QString html = QString::fromLatin1(CashBookExport(book).Html());
    const ReportRows& rows = book.RowsOrNone();
    // A negative balance, bracketed in the grid, is a plain negative number in the export.
    ASSERT_EQ(rows.Cell(1, 8), "-250.00_");
    const QString balance = "-250.00";
    EXPECT_TRUE(
        html.contains("<td sdval=\"" + balance + "\" sdnum=\"1033;0;0.00\">" + balance + "</td>"));
    EXPECT_TRUE(html.contains(LegacyFontName + "\">" + rows.Cell(1, 1) + "</font></td>"));

    // A negative head among others: bracketed in the grid, a plain negative in the export.
    BookBuilder(office).Voucher(
        {.VoucherNo = 50, .Date = CashDay(4, 25), .Remarks = "heads", .Fyear = 2},
        {{kOffice, 60, 0}, {kTravel, 0, 10}, {kCash, 0, 50}});
    const Report heads = CashBookOf(CashDay(4, 25), CashDay(4, 25));
    EXPECT_EQ(heads.RowsOrNone().Cell(1, 10), "60.00\r\n-10.00_");
    EXPECT_EQ(CashBookExport(heads).Text().split("\r\n").value(3).split('\t').value(10),
              "60.00:-10.00");

    const ReportRowList printed = CashBookPrintRows(book.RowsOrNone());
    const ReportRecordSet records =
        ReportPrintRecords(printed, CashBookPrintRecipe(CashDay(4, 5), CashDay(4, 5)));
    ASSERT_EQ(records.RowCount(), 3);
    EXPECT_EQ(records.Value(1, "Fld1"), "2081/04/05");
    EXPECT_EQ(records.Value(1, "Fld17"), " ");

    EXPECT_EQ(Getcolor(2), 13209);
    EXPECT_EQ(Getcolor(5), 32768);
    EXPECT_EQ(Getcolor(6), 0);
}

// Two groups with their closing rows between them, zero displays, a credit opening and a
// credit closing; on a later day a credit opening turned into a debit closing.
TEST_F(CashBooks, CashAndBankBalances)
{
    const Report day = BalancesOn(CashDay(4, 2));
    EXPECT_TRUE(MatchesReferenceFile(day.Headings(), day.RowsOrNone(),
                                     "fixtures/reports/cash-bank-balances.csv"));
    const ReportRows& rows = day.RowsOrNone();
    ASSERT_EQ(rows.RowCount(), 15);
    EXPECT_EQ(rows.Kind(0), ReportRowKind::SubLedger);
    EXPECT_EQ(rows.Code(0), kCashSub);
    EXPECT_EQ(RowText(rows, 2),
              QString::number(kCash) + "|" + CashSubLedgerName + "|1300.00| |200.00| |1500.00| ");
    EXPECT_EQ(RowText(rows, 3), QString::number(kPettyCash) + "|vr{ gub| | | | | | ");
    EXPECT_EQ(RowText(rows, 5), " |   hDdfM |1300.00|0.00|200.00|0.00|1500.00|0.00");
    EXPECT_EQ(rows.Kind(7), ReportRowKind::Blank);
    EXPECT_EQ(rows.Code(8), kBankSub);
    EXPECT_EQ(RowText(rows, 10), QString::number(kBank) + "|g]kfn a}+s|700.00| | |800.00| |100.00");
    EXPECT_EQ(RowText(rows, 11), QString::number(kFarmBank) + "|s[lif a}+s| |150.00| | | |150.00");
    EXPECT_EQ(RowText(rows, 13), " |   hDdfM |700.00|150.00|0.00|800.00|0.00|250.00");

    const Report later = BalancesOn(CashDay(4, 6));
    EXPECT_EQ(RowText(later.RowsOrNone(), 11),
              QString::number(kFarmBank) + "|s[lif a}+s| |150.00|1000.00| |850.00| ");

    // Nothing moved before the day: no closing rows between the groups.
    const Report none = BalancesOn(CashDay(1, 1, 2080));
    ASSERT_EQ(none.RowCount(), 2 + 2 + 2 + 2 + 3);
    EXPECT_EQ(none.RowsOrNone().Kind(4), ReportRowKind::SubLedger);
    EXPECT_EQ(RowText(none.RowsOrNone(), 9), " |   hDdfM |0.00|0.00|0.00|0.00|0.00|0.00");
}

// The three modes on one day: the opening, the sections, the journal word and the closing.
TEST_F(CashBooks, DayBookModes)
{
    const Report details = DayOf(CashDay(4, 2), DayBookMode::Details);
    EXPECT_TRUE(MatchesReferenceFile(details.Headings(), details.RowsOrNone(),
                                     "fixtures/reports/day-book-details.csv"));
    EXPECT_TRUE(MatchesReferenceFile(details.Headings(), *details.PrintRows,
                                     "fixtures/reports/day-book-details-records.csv"));
    const ReportRows& rows = details.RowsOrNone();
    EXPECT_EQ(RowText(rows, 0),
              QString::fromUtf8("\u20AC\u20AC\u20AC|gub c=Nof= ;f/]sf]M -*]=_|1300.00|1300.00"));
    EXPECT_EQ(RowText(rows, 2), "###|gub tyf hg{n cfDbfgLM| |1250.00");
    EXPECT_EQ(RowText(rows, 3), QString::fromUtf8("0007| € g]kfn a}+s -lj=g+=, hg{n_|800.00| "));
    EXPECT_EQ(RowText(rows, 4), QString::fromUtf8("0008| € k]ZsL -lj=g+=, _|200.00| "));
    EXPECT_EQ(details.PrintRows->Cells(4).at(2), "200");
    EXPECT_EQ(details.TotalDr, Money::FromRupeesChecked(2550));
    EXPECT_EQ(details.TotalCr, Money::FromRupeesChecked(1050));
    EXPECT_EQ(DayBookFooterText(details), "2,550.00");
    EXPECT_EQ(DayBookClosingText(details), "1500.00");
    EXPECT_EQ(rows.Cell(rows.RowCount() - 2, 1), "gub df}Hbft -*]=_");

    const Report summary = DayOf(CashDay(4, 2), DayBookMode::Summary);
    EXPECT_TRUE(MatchesReferenceFile(summary.Headings(), summary.RowsOrNone(),
                                     "fixtures/reports/day-book-summary.csv"));
    EXPECT_EQ(DayBookClosingText(summary), "1500.00");
    EXPECT_EQ(DayBookFooterText(summary), "2,550.00");
    EXPECT_NE(FindRow(summary, "pwf/f] ljqmL -nfO{_M"), nullptr);
    EXPECT_EQ(CellOf(summary, "pwf/f] ljqmL -nfO{_M", 3), "250.00");

    const Report cash = DayOf(CashDay(4, 2), DayBookMode::CashOnly);
    EXPECT_TRUE(MatchesReferenceFile(cash.Headings(), cash.RowsOrNone(),
                                     "fixtures/reports/day-book-cash.csv"));
    EXPECT_EQ(DayBookClosingText(cash), "1500.00");
    // The rule after the subtotal is printed only.
    EXPECT_EQ(cash.PrintRows->RowCount(), cash.RowCount() + 1);
}

// No cash before the day (in a branch that the opening voucher is not in); an overdraft
// brought forward; the branch filter off and on.
TEST_F(CashBooks, DayBookOpeningsAndBranches)
{
    const Report none = DayOf(CashDay(1, 1, 2080), DayBookMode::Details, 2);
    const ReportRows& rows = none.RowsOrNone();
    EXPECT_EQ(rows.Kind(0), ReportRowKind::Blank);
    EXPECT_EQ(rows.Cell(2, 1), QString(27, ' ') + "hDdfM -qm]=_");
    EXPECT_EQ(rows.Cell(2, 2), "0.00");
    EXPECT_EQ(rows.Cell(rows.RowCount() - 2, 1), "gub df}Hbft -*]=_");
    EXPECT_EQ(DayBookClosingText(none), "0.00");

    const Report overdraft = DayOf(CashDay(4, 10), DayBookMode::Details, 2);
    const ReportRows& o = overdraft.RowsOrNone();
    EXPECT_EQ(RowText(o, 0),
              QString::fromUtf8("\u20AC\u20AC\u20AC|gub c=Nof= ;f/]sf]M -qm]=_|60.00|60.00"));
    EXPECT_EQ(RowText(o, 3), QString::fromUtf8("0011| € cfo -lj=g+=, hg{n_|40.00| "));
    EXPECT_EQ(o.Cell(5, 1), QString(27, ' ') + "hDdfM -qm]=_");
    EXPECT_EQ(o.Cell(5, 2), "20.00");
    EXPECT_EQ(o.Cell(o.RowCount() - 2, 1), "gub df}Hbft -qm]=_");
    EXPECT_EQ(DayBookClosingText(overdraft), "20.00");

    const Report every = DayOf(CashDay(4, 10), DayBookMode::Details, 1, true);
    EXPECT_EQ(every.RowsOrNone().Cell(0, 2), "1290.00");
    EXPECT_EQ(DayBookClosingText(every), "1330.00");
    const Report branchOne = DayOf(CashDay(4, 10), DayBookMode::Details, 1);
    EXPECT_EQ(branchOne.RowsOrNone().Cell(0, 2), "1350.00");
    EXPECT_EQ(DayBookClosingText(branchOne), "1350.00");
    EXPECT_EQ(FindRow(branchOne, "gub tyf hg{n cfDbfgLM"), nullptr);

    EXPECT_EQ(GetTrans("Journal-B"), "hg{n");
    EXPECT_EQ(GetTrans("Receipt"), "");
}

// A section's lines grouped and ordered as it asks, whatever order the lines were written in:
// a voucher's lines on one account and bill summed into one line, the same account without a
// bill on a line of its own (a Null bill where the engine sorts it), a stock item's line after
// them in account order, a lower voucher number written later listed first.
TEST_F(CashBooks, DayBookGroupsAndOrdersTheDaysLines)
{
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    constexpr int kGoods = 3020;
    book.Account(kGoods, 301, "dfn", "PL");
    RunSql(db, "UPDATE Acc SET Stock = 1 WHERE Accode = ?", {kGoods});
    const QString day = CashDay(4, 20);
    const auto line = [&](int voucher, int code, double debit, double credit,
                          const QString& bill = {}) {
        const int row = book.Line({.VoucherNo = voucher,
                                   .Date = day,
                                   .Code = code,
                                   .Debit = debit,
                                   .Credit = credit,
                                   .Fyear = 2});
        if (!bill.isNull())
            RunSql(db, "UPDATE Master SET BillNo = ? WHERE Index_Rec = ?", {bill, row});
    };
    line(20, kIncome, 0, 100, "B-2");
    line(20, kIncome, 0, 30);
    line(20, kGoods, 0, 70);
    line(20, kIncome, 0, 50, "B-2");
    line(20, kCash, 250, 0);
    line(19, kIncome, 0, 10);
    line(19, kCash, 10, 0);

    const Report details = DayOf(day, DayBookMode::Details);
    const ReportRows& rows = details.RowsOrNone();
    EXPECT_EQ(RowText(rows, 2), "###|gub tyf hg{n cfDbfgLM| |260.00");
    QStringList twenty = {QString::fromUtf8("0020| € cfo -lj=g+=B-2, hg{n_|150.00| "),
                          QString::fromUtf8("0020| € cfo -lj=g+=, hg{n_|30.00| ")};
    if (DialectOf(db).SortsNullFirst())
        std::swap(twenty[0], twenty[1]);
    EXPECT_EQ(RowText(rows, 3), QString::fromUtf8("0019| € cfo -lj=g+=, hg{n_|10.00| "));
    EXPECT_EQ(RowText(rows, 4), twenty[0]);
    EXPECT_EQ(RowText(rows, 5), twenty[1]);
    EXPECT_EQ(RowText(rows, 6), QString::fromUtf8("0020| € dfn -lj=g+=, hg{n_|70.00| "));
    EXPECT_EQ(rows.Kind(7), ReportRowKind::Rule);

    const Report cash = DayOf(day, DayBookMode::CashOnly);
    EXPECT_EQ(RowText(cash.RowsOrNone(), 2), "€€€|gub cfDbfgLM| |260.00");
    EXPECT_EQ(RowText(cash.RowsOrNone(), 3), QString::fromUtf8("0019| € === -hg{n_|10.00| "));
}

// The opening voucher's cash is brought forward whatever its date: on the day it is dated (the
// office's first day, which the day's lines leave to it) and on a day before it.
TEST_F(CashBooks, DayBookBringsTheOpeningVoucherForward)
{
    for (const QString& day : {CashDay(4, 1, 2080), CashDay(1, 1, 2080)}) {
        SCOPED_TRACE(day.toStdString());
        for (const DayBookMode mode :
             {DayBookMode::Details, DayBookMode::Summary, DayBookMode::CashOnly}) {
            const Report run = DayOf(day, mode);
            const ReportRows& rows = run.RowsOrNone();
            EXPECT_TRUE(rows.Cell(0, 1).startsWith("gub c=Nof= ;f/]sf]M -*]"));
            EXPECT_EQ(rows.Cell(0, 2), "1000.00");
            EXPECT_EQ(DayBookClosingText(run), "1000.00");
        }
    }
}

// The cash is that of every account of the cash sub-ledger, whatever their names: here the
// cash account renamed and petty cash holding 100 from the opening voucher, 400 received on
// 2081÷04÷01 and 50 paid for office costs on 2081÷04÷02. On the first day 1100 is brought
// forward in every mode. On 2081÷04÷02: 1800 brought forward (cash 1300, petty cash 500); the
// receipts as before (1250, subtotal 3050); expenses 350 (300 and the 50); payments 750; closing
// 1950, the 1500 and 450 in hand, in every mode. Cash Only: the cash account's 200 in, petty
// cash's 50 out.
TEST_F(CashBooks, DayBookCountsEveryCashAccount)
{
    const QSqlDatabase db = office.Db();
    RunSql(db, "UPDATE Acc SET Name = ? WHERE Accode = ?", {QString("gub sf]if"), kCash});
    BookBuilder book(office);
    book.OpeningVoucher({{kPettyCash, 100, 0}, {kCapital, 0, 100}}, CashDay(4, 1, 2080));
    book.Voucher({.VoucherNo = 30, .Date = CashDay(4, 1), .Remarks = "gub ;f6", .Fyear = 2},
                 {{kPettyCash, 400, 0}, {kIncome, 0, 400}});
    book.Voucher({.VoucherNo = 31, .Date = CashDay(4, 2), .Remarks = "ef8f", .Fyear = 2},
                 {{kOffice, 50, 0}, {kPettyCash, 0, 50}});

    const struct {
        DayBookMode mode;
        QString firstDayOpening, opening, closing;
    } modes[] = {
        {DayBookMode::Details, "1100.00", "1800.00", "1950.00"},
        {DayBookMode::Summary, "1100.00", "1800.00", "1950.00"},
        {DayBookMode::CashOnly, "1100.00", "1800.00", "1950.00"},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(int(m.mode));
        const Report first = DayOf(CashDay(4, 1, 2080), m.mode);
        EXPECT_EQ(first.RowsOrNone().Cell(0, 2), m.firstDayOpening);
        EXPECT_EQ(DayBookClosingText(first), m.firstDayOpening);
        const Report later = DayOf(CashDay(4, 2), m.mode);
        EXPECT_TRUE(later.RowsOrNone().Cell(0, 1).startsWith("gub c=Nof= ;f/]sf]M -*]"));
        EXPECT_EQ(later.RowsOrNone().Cell(0, 2), m.opening);
        EXPECT_EQ(DayBookClosingText(later), m.closing);
    }
    const Report cash = DayOf(CashDay(4, 2), DayBookMode::CashOnly);
    EXPECT_EQ(CellOf(cash, "gub cfDbfgLM", 3), "200.00");
    EXPECT_EQ(CellOf(cash, "gub hDdf tyf eÚQmfgLM", 3), "50.00");
    EXPECT_NE(FindRow(cash, QString::fromUtf8(" € ef8f -hg{n_")), nullptr);
}

// A day closes with the cash in hand at its end, as the cash and bank balances give it, in
// every mode, with sections that add up to it. 2081÷04÷04, an inventory day: 14,650.75 brought
// forward (the 1,470 below and 13,180.75 paid in on 2081÷04÷03); rice bought for cash, 100 kg at 80
// and 10 kg at 95; 30 kg sold for cash at 100; 5 kg taken into stock from income at 80 and 10 kg
// issued to office costs at 80. Receipts 4,200 (the sale 3,000, the income's 400 and the issue's
// 800), expenses 800, payments 9,350 (8,000, 950 and the 400 taken in): 8,700.75, which the next
// day brings forward. 2081÷04÷02 with its credit sale of 250 and 30 of income refunded in cash:
// 1,300 + 1,250 - 300 - 780 = 1,470, the credit sale shown and not taken off again. 2081÷04÷05,
// a plain day: 8,700.75 - 150.
TEST_F(CashBooks, DayBookClosesWithTheCashInHand)
{
    BookBuilder book(office);
    constexpr int kRice = 1310;
    book.Ledger(13, 1, StockLedgerName);
    book.SubLedger(131, 13, "cGg", "BS", true);
    book.Account(kRice, 131, "rfdn");
    RunSql(office.Db(), "UPDATE Acc SET Stock = 1 WHERE Accode = ?", {kRice});
    book.Voucher({.VoucherNo = 40, .Date = CashDay(4, 3), .Fyear = 2},
                 {{kCash, 13180.75, 0}, {kCapital, 0, 13180.75}});
    book.Voucher({.VoucherNo = 41, .Date = CashDay(4, 2), .Fyear = 2},
                 {{kIncome, 30, 0}, {kCash, 0, 30}});
    // An inventory voucher on 2081÷04÷04: the rice's line (in or out at the rate) and the line
    // of its counterpart.
    const auto inventory = [&](int number, const QString& type, double in, double out, double rate,
                               int counterpart) {
        const double amount = (in + out) * rate;
        const VoucherLine line{.VoucherNo = number,
                               .Class = type == "Stock Journal" ? "S" : "C",
                               .Type = type,
                               .Status = "SP",
                               .Date = CashDay(4, 4),
                               .Code = kRice,
                               .Debit = in > 0 ? amount : 0,
                               .Credit = in > 0 ? 0 : amount,
                               .QtyIn = in,
                               .QtyOut = out,
                               .Rate = rate,
                               .Fyear = 2};
        book.StockVoucher(line, counterpart);
    };
    inventory(42, "Purchase", 100, 0, 80, kCash);
    inventory(43, "Purchase", 10, 0, 95, kCash);
    inventory(44, "Sales", 0, 30, 100, kCash);
    inventory(45, "Stock Journal", 5, 0, 80, kIncome);
    inventory(46, "Stock Journal", 0, 10, 80, kOffice);

    const struct {
        QString day, opening, receipts, expenses, payments, creditSales, closing;
    } days[] = {
        {CashDay(4, 4), "14650.75", "4200.00", "800.00", "9350.00", "(none)", "8700.75"},
        {CashDay(4, 2), "1300.00", "1250.00", "300.00", "780.00", "250.00", "1470.00"},
        {CashDay(4, 5), "8700.75", "(none)", "150.00", "(none)", "(none)", "8550.75"},
    };
    for (const auto& d : days) {
        SCOPED_TRACE(d.day.toStdString());
        EXPECT_EQ(AmountText(CashInHand(d.day)), d.closing);
        for (const DayBookMode mode :
             {DayBookMode::Details, DayBookMode::Summary, DayBookMode::CashOnly}) {
            SCOPED_TRACE(int(mode));
            const Report run = DayOf(d.day, mode);
            EXPECT_EQ(run.RowsOrNone().Cell(0, 2), d.opening);
            EXPECT_EQ(DayBookClosingText(run), d.closing);
            if (mode == DayBookMode::CashOnly)
                continue;
            EXPECT_EQ(CellOf(run, "gub tyf hg{n cfDbfgLM", 3), d.receipts);
            EXPECT_EQ(CellOf(run, "sfof{no tyf k|zf;lgs vr{x?M", 3), d.expenses);
            EXPECT_EQ(CellOf(run, "gub eÚQmfgL tyf a}+s bflvnfM", 3), d.payments);
        }
        EXPECT_EQ(CellOf(DayOf(d.day, DayBookMode::Summary), "pwf/f] ljqmL -nfO{_M", 3),
                  d.creditSales);
    }

    // The print of the inventory day: the closing line and the words agree with the cash.
    const Report details = DayOf(CashDay(4, 4), DayBookMode::Details);
    EXPECT_NE(FindRow(details, QString::fromUtf8(" € rfdn -lj=g+=, _")), nullptr);
    const auto pages = PrintedPages(details, CashDay(4, 4));
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back().Texts("lblinwords"), QStringList{" " + GetAmountInWords(8700, 75)});
    EXPECT_EQ(pages.back().Texts("lblAmt"), QStringList{"18,850.75"});
    const ReportRows& printed = *details.PrintRows;
    EXPECT_EQ(printed.Cells(printed.RowCount() - 2).mid(1),
              (QStringList{"gub df}Hbft -*]=_", "8,700.75", "8,700.75"}));
}

// The print: the footer shows the subtotal, the words give the closing cash.
TEST_F(CashBooks, DayBookPrintsTheClosingCashInWords)
{
    const auto pages = PrintedPages(DayOf(CashDay(4, 2), DayBookMode::Summary), CashDay(4, 3));
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back().Texts("lblinwords"), QStringList{" " + GetAmountInWords(1500, 0)});
    EXPECT_EQ(pages.back().Texts("lblAmt"), QStringList{"2,550.00"});
    EXPECT_EQ(pages.front().Texts("lblAcName"), QStringList{"b}lgs ljj/)FM " + CashDay(4, 3)});
    EXPECT_EQ(ClosingCashWords("1234.05"), " " + GetAmountInWords(1234, 5));
}

// The books cost the same few statements however many vouchers and accounts there are.
TEST_F(CashBooks, StatementsDoNotGrowWithTheBook)
{
    const auto statements = [&] {
        const long long before = StatementCount();
        CashBookOf(CashDay(3, 30), CashDay(4, 30));
        BalancesOn(CashDay(4, 20));
        for (const DayBookMode mode :
             {DayBookMode::Details, DayBookMode::Summary, DayBookMode::CashOnly})
            DayOf(CashDay(4, 20), mode);
        return StatementCount() - before;
    };
    const long long small = statements();
    BookBuilder book(office);
    for (int n = 0; n < 20; ++n) {
        const int code = 1030 + n;
        book.Account(code, kBankSub, QString("a}+s %1").arg(n));
        book.Voucher({.VoucherNo = 100 + n, .Date = CashDay(4, 20), .Fyear = 2},
                     {{code, 10.0 + n, 0}, {kOffice, 5, 0}, {kCash, 0, 15.0 + n}});
    }
    EXPECT_EQ(statements(), small);
}

// The three forms on paper, with amounts as wide as an office's: nothing leaves its box.
TEST_F(CashBooks, FormsFitTheirPages)
{
    BookBuilder(office).Voucher({.VoucherNo = 20, .Date = CashDay(4, 2), .Fyear = 2},
                                {{kBank, 9876543.21, 0}, {kCapital, 0, 9876543.21}});
    const OfficeHeading office{"sfof{no", "sf7df*f}+", "01-4455"};
    const Report book = CashBookOf(CashDay(3, 30), CashDay(4, 10));
    const ReportRowList printed = CashBookPrintRows(book.RowsOrNone());
    const ReportPrintRecipe bookRecipe = CashBookPrintRecipe(CashDay(3, 30), CashDay(4, 10));
    const Report balances = BalancesOn(CashDay(4, 2));
    const Report day = DayOf(CashDay(4, 2), DayBookMode::Details);
    const ReportPrintRecipe dayRecipe = DayBookPrintRecipe(day, CashDay(4, 2));
    const struct {
        ReportLayout Layout;
        const ReportRows& Rows;
        ReportPrintRecipe Recipe;
    } forms[] = {
        {BankCashLayout(), printed, bookRecipe},
        {CashbankLayout(CashDay(4, 2)), balances.RowsOrNone(), CashBankBalancePrintRecipe()},
        {DayBookLayout(), *day.PrintRows, dayRecipe}};
    for (const auto& form : forms) {
        ReportLayout layout = form.Layout;
        BindReportPrint(layout, form.Recipe);
        const PagedReport paged =
            PageAsPrinted(layout, ReportPrintRecords(form.Rows, form.Recipe), office);
        // The day book's dotted rules are cut at the serial column's edge, as the form drew them.
        QStringList faults = LayoutFaults(paged);
        faults.removeIf([](const QString& f) { return f.contains("text1 \"...."); });
        EXPECT_TRUE(faults.isEmpty()) << layout.Name.toStdString() << "\n"
                                      << faults.join('\n').toStdString();
    }
}
