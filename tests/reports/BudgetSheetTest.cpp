// The budget sheet on both engines: the accounts of each side under their sub-ledgers with the
// heading totals from the start, the order by sort number, editing, saving the side's column
// alone in one transaction, and the export.
#include "reports/BudgetSheet.h"

#include "db/DbError.h"
#include "db/Sql.h"
#include "reports/BudgetBook.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

using namespace BudgetBook;

namespace {

// The budgets of the tests: fees 1000 (income) and 50 (expenditure), interest 250.50, shares
// 300 and 700 (capital: on both sides), rent 500, salary 800 (expenditure); travel has none.
void SetBudgets(OfficeFixture& office)
{
    SetBudget(office, kFees, 1000, 50, 2);
    SetBudget(office, kInterest, 250.5, 0, 1);
    SetBudget(office, kShares, 300, 700, 4);
    SetBudget(office, kRent, 500, 0, 3);
    SetBudget(office, kSalary, 0, 800, 1);
    RunSql(office.Db(), "UPDATE SubLedger SET SortNo = ? WHERE SubCode = ?", {2, kIncomeSub});
}

BudgetSheet SheetOf(OfficeFixture& office, BudgetSide side, BudgetOrder order = BudgetOrder::Accode)
{
    return BudgetSheet(side,
                       ReadBudgetAccounts(office.Db(), side, order, BudgetGrouping::SubLedger));
}

// Each line's code, name, sort and amount cells and its hidden cells.
QStringList LinesOf(const BudgetSheet& sheet)
{
    QStringList lines;
    for (int r = 0; r < sheet.RowCount(); ++r)
        lines << sheet.Cells(r).join('|');
    return lines;
}

std::pair<double, double> StoredBudget(OfficeFixture& office, int accode)
{
    const std::vector<SqlRow> rows =
        RowsSql(office.Db(),
                "SELECT coalesce(Budget_Dr, 0), coalesce(Budget_Cr, 0) FROM Acc WHERE Accode = ?",
                {accode});
    return {rows.at(0)[0].toDouble(), rows.at(0)[1].toDouble()};
}

} // namespace

// By hand: the income side lists the capital sub-ledger (shares 300), the budgeted income
// sub-ledger (fees 1000 and interest 250.50: 1250.50) and the other income (rent 500), a blank
// line first, between groups and at the end; the grand total is 2050.50. The expenditure side
// lists the same capital account with its other budget (700), and the expense sub-ledger.
TEST(BudgetSheet, ListsEachSideWithItsHeadingTotalsFromTheStart)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    SetBudgets(office);

    const BudgetSheet income = SheetOf(office, BudgetSide::Income);
    EXPECT_TRUE(MatchesReferenceFile(
        ReportCsv(Report{.Columns = BudgetSheet::Columns()}.Headings(), income),
        "fixtures/reports/budget-sheet-income.csv"));
    ASSERT_EQ(income.RowCount(), 11);
    EXPECT_EQ(income.Cells(1).mid(0, 4), QStringList({" ", "z]o/ k'FhL", "...", "300.00"}));
    EXPECT_EQ(income.GroupTotal(4), Money::FromPaisa(125050));
    EXPECT_EQ(income.Cells(4)[3], "1250.50");
    EXPECT_EQ(income.Cells(5).mid(0, 4), QStringList({"00310", "vftf 310", "2.00", "1000.00"}));
    EXPECT_EQ(income.Cells(6)[5], "5"); // the heading's grid row: the caption row is row 0
    EXPECT_EQ(income.Cells(8)[3], "500.00");
    EXPECT_EQ(income.GrandTotal(), Money::FromPaisa(205050));
    EXPECT_TRUE(income.IsEditable(5, kBudgetAmountColumn));
    EXPECT_TRUE(income.IsEditable(5, kBudgetSortColumn));
    for (const int column : {0, 1, 4, 5})
        EXPECT_FALSE(income.IsEditable(5, column)) << column;
    for (const int row : {0, 4, 7})
        EXPECT_FALSE(income.IsEditable(row, kBudgetAmountColumn)) << row;

    const BudgetSheet expenditure = SheetOf(office, BudgetSide::Expenditure);
    EXPECT_EQ(
        LinesOf(expenditure),
        QStringList({"|||||", " |z]o/ k'FhL|...|700.00||2", "00210|vftf 210|4.00|700.00|21|2",
                     "|||||", " |tnj tyf eQf|...|800.00||5", "00410|vftf 410|1.00|800.00|41|5",
                     "00411|vftf 411|0.00|0.00|41|5", "|||||"}));
    EXPECT_EQ(expenditure.GrandTotal(), Money::FromPaisa(150000));
}

// Ordered by sort number, sub-ledgers of equal sort numbers whose accounts interleave make
// several groups of one sub-ledger, each with its own total; a sub-ledger without a sort
// number comes first and shows "...".
TEST(BudgetSheet, SortNumbersMaySplitASubLedger)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    SetBudgets(office);
    const QSqlDatabase db = office.Db();
    RunSql(db, "UPDATE SubLedger SET SortNo = ? WHERE SubCode IN (?, ?)",
           {1, kIncomeSub, kOtherIncomeSub});
    RunSql(db, "UPDATE SubLedger SET SortNo = NULL WHERE SubCode = ?", {kCapitalSub});
    RunSql(db, "UPDATE Acc SET SortNo = ? WHERE Accode = ?", {1.5, kRent});

    const BudgetSheet sheet = SheetOf(office, BudgetSide::Income, BudgetOrder::SortNo);
    QStringList headings, accounts;
    for (int r = 0; r < sheet.RowCount(); ++r) {
        if (sheet.Kind(r) == ReportRowKind::SubLedger)
            headings
                << QString("%1 %2 %3").arg(sheet.Code(r)).arg(sheet.Cell(r, 2), sheet.Cell(r, 3));
        if (sheet.Kind(r) == ReportRowKind::Account)
            accounts << QString::number(sheet.Code(r));
    }
    EXPECT_EQ(headings,
              QStringList({"21 ... 300.00", "31 1 250.50", "36 1 500.00", "31 1 1000.00"}));
    EXPECT_EQ(accounts, QStringList({"210", "311", "360", "310"}));
}

// Edits change the cell and the heading total at once; Save writes the side's column and the
// sort number of every account line, and nothing of the other side.
TEST(BudgetSheet, SaveWritesTheSidesColumnAndSortNumbers)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    SetBudgets(office);
    BudgetSheet income = SheetOf(office, BudgetSide::Income);
    EXPECT_TRUE(income.Commit(5, kBudgetAmountColumn, "1234.5"));
    EXPECT_TRUE(income.Commit(5, kBudgetSortColumn, "3.46"));
    EXPECT_FALSE(income.Commit(5, kBudgetSortColumn, "3.456")); // refused, never rounded
    EXPECT_TRUE(income.Commit(9, kBudgetAmountColumn, "-20"));
    EXPECT_FALSE(income.Commit(6, kBudgetAmountColumn, "abc"));
    EXPECT_TRUE(income.Commit(6, kBudgetAmountColumn, ""));    // an emptied cell: 0
    EXPECT_FALSE(income.Commit(4, kBudgetAmountColumn, "99")); // a heading takes no edit
    EXPECT_EQ(income.Cells(5).mid(2, 2), QStringList({"3.46", "1234.50"}));
    EXPECT_EQ(income.Cell(4, 3), "1234.50");
    EXPECT_EQ(income.Cell(9, 3), "-20.00");
    EXPECT_EQ(income.GrandTotal(), Money::FromPaisa(151450));

    EXPECT_EQ(SaveBudgetSheet(office.Db(), income), 4);
    EXPECT_EQ(StoredBudget(office, kFees), std::make_pair(1234.5, 50.0));
    EXPECT_EQ(StoredBudget(office, kInterest), std::make_pair(0.0, 0.0));
    EXPECT_EQ(StoredBudget(office, kRent), std::make_pair(-20.0, 0.0));
    EXPECT_EQ(StoredBudget(office, kShares), std::make_pair(300.0, 700.0));
    EXPECT_DOUBLE_EQ(
        ScalarSql(office.Db(), "SELECT SortNo FROM Acc WHERE Accode = ?", {kFees}).toDouble(),
        3.46);

    BudgetSheet expenditure = SheetOf(office, BudgetSide::Expenditure);
    expenditure.Commit(2, kBudgetAmountColumn, "650");
    EXPECT_EQ(SaveBudgetSheet(office.Db(), expenditure), 3);
    EXPECT_EQ(StoredBudget(office, kShares), std::make_pair(300.0, 650.0));

    // No budgeted sub-ledger: two blank lines, a total of 0.00, and nothing to save.
    RunSql(office.Db(), "UPDATE SubLedger SET Budget = 0");
    const BudgetSheet none = SheetOf(office, BudgetSide::Income);
    EXPECT_EQ(none.RowCount(), 2);
    EXPECT_EQ(none.GrandTotal(), Money());
    EXPECT_EQ(SaveBudgetSheet(office.Db(), none), 0);
}

// A statement that fails half way saves nothing: the accounts written before it are rolled
// back, and the sheet keeps its edits to save again.
TEST(BudgetSheet, AFailingSaveWritesNothing)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    SetBudgets(office);
    const QSqlDatabase db = office.Db();
    if (office.engine() == "pg") {
        ExecSql(db, "CREATE FUNCTION refuse_rent() RETURNS trigger LANGUAGE plpgsql AS "
                    "$$ BEGIN RAISE EXCEPTION 'rent refused'; END $$");
        ExecSql(db, "CREATE TRIGGER refuse_rent BEFORE UPDATE ON Acc FOR EACH ROW "
                    "WHEN (NEW.Accode = 360) EXECUTE FUNCTION refuse_rent()");
    } else {
        ExecSql(db, "CREATE TRIGGER refuse_rent BEFORE UPDATE ON Acc WHEN NEW.Accode = 360 "
                    "BEGIN SELECT RAISE(ABORT, 'rent refused'); END");
    }
    BudgetSheet income = SheetOf(office, BudgetSide::Income);
    income.Commit(5, kBudgetAmountColumn, "1111");
    EXPECT_THROW(SaveBudgetSheet(db, income), DbError);
    EXPECT_EQ(StoredBudget(office, kFees), std::make_pair(1000.0, 50.0));
    EXPECT_EQ(income.Cell(5, 3), "1111.00");
}

// By hand, the expenditure side of three accounts: the office's name, an empty line, "Budget
// Details:", the four captions, one line per grid line and the total line with 1500.
TEST(BudgetSheet, ExportText)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    SetBudgets(office);
    EXPECT_EQ(SheetOf(office, BudgetSide::Expenditure).Exported("sfof{no").Text(),
              "sfof{no\r\n\r\nBudget Details:\r\n"
              "sf]*\tljj/)f\tsf]*\t/sd ?=\r\n"
              "\t\t\t\r\n"
              " \tz]o/ k'FhL\t...\t700.00\r\n"
              "00210\tvftf 210\t4.00\t700.00\r\n"
              "\t\t\t\r\n"
              " \ttnj tyf eQf\t...\t800.00\r\n"
              "00410\tvftf 410\t1.00\t800.00\r\n"
              "00411\tvftf 411\t0.00\t0.00\r\n"
              "\t\t\t\r\n"
              "\tTotal: \t\t1500");
}
