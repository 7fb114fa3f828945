// The stock reports on a small book of two years: the stock position for the year and for a
// month under both valuation methods, the all-items summary, both item statements (each as
// its reference file), the set-based position agreeing with the item-by-item valuation, and
// the window: rows that name no item, the statement's refusals and the print's columns, each
// view's headings over its figures and the legend of the red rows in the list and on paper.
#include "inventory/ItemStatement.h"
#include "inventory/ItemStatementLayouts.h"
#include "inventory/StockPosition.h"
#include "inventory/StockPrint.h"
#include "inventory/StockSummary.h"
#include "inventory/StockValuation.h"
#include "inventory/windows/InventoryWindows.h"
#include "inventory/windows/StockReportsWindow.h"
#include "inventory/windows/ValuationSettingWindow.h"
#include "layout/FormatMask.h"
#include "layout/ReportTexts.h"

#include "accounts/ChartNames.h"
#include "db/RecordHelpers.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "support/LayoutCheck.h"
#include "support/PreviewClosing.h"
#include "support/RecordingPrompt.h"
#include "support/ReferenceFile.h"
#include "support/WindowHarness.h"
#include "widgets/DateBox.h"
#include "widgets/ReportPageSetup.h"
#include "widgets/ReportPreviewWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "support/RowLookups.h"

#include <gtest/gtest.h>

#include <map>

namespace {

QString D(const char* date)
{
    return QString::fromUtf8(date).replace('/', QChar(0x00F7));
}

constexpr int kRice = 9001, kWheat = 9002, kOil = 9003, kTable = 9004;
constexpr int kLastYear = 1, kThisYear = 2;
const QString kMonth = D("2081/05");
const QString kYearEnd = D("2082/03/32");

// Grains (rice, wheat) and oils under the stock ledger, furniture (a table) under the fixed
// assets. Rice: opening 10 at 45, bought 20 at 50 and sold 15 last year; this year two
// purchases on one date (10 at 55, then 5 at 56), 12 sold at 70 above cost, 2 returned, 1
// net sent to a field store. Wheat: 30 bought last year, this year 30 bought and 30 sold in
// Shrawan. Oil: bought and partly sold in Bhadra. The table: two bought last year, nothing
// this year.
class StockBook : public ::testing::Test {
protected:
    StockBook() : office_(OfficeFixture::Contents::SeededChart), book_(office_)
    {
        book_.FiscalYear(2080, false);
        book_.FiscalYear(2081, true);
        const int stockLedger = GetCodeByName(Db(), "Ledger", "Lcode", StockLedgerName);
        const int fixedLedger = GetCodeByName(Db(), "Ledger", "Lcode", FixedAssetsLedgerName);
        book_.SubLedger(901, stockLedger, "Grains", "BS", true);
        book_.SubLedger(902, stockLedger, "Oils", "BS", true);
        book_.SubLedger(903, fixedLedger, "Furniture");
        Item(kRice, 901, "Rice", "kg", 48, 1);
        Item(kWheat, 901, "Wheat", "kg", 40, 1);
        Item(kOil, 902, "Mustard oil", "ltr", 210, 1);
        Item(kTable, 903, "Table", "pcs", 3000, 0);

        Move("Opening Balance", 0, "2080/04/01", kRice, 10, 0, 45);
        Move("Purchase", kLastYear, "2080/05/10", kRice, 20, 0, 50);
        Move("Sales", kLastYear, "2080/08/01", kRice, 0, 15, 60);
        Move("Purchase", kLastYear, "2080/06/01", kWheat, 30, 0, 40);
        Move("Purchase", kLastYear, "2080/07/01", kTable, 2, 0, 3000);

        Move("Purchase", kThisYear, "2081/04/05", kRice, 10, 0, 55);
        Move("Purchase", kThisYear, "2081/04/05", kRice, 5, 0, 56);
        Move("Purchase", kThisYear, "2081/04/10", kWheat, 30, 0, 42);
        Move("Sales", kThisYear, "2081/04/15", kWheat, 0, 30, 50);
        Move("Purchase", kThisYear, "2081/05/02", kOil, 8, 0, 200);
        Move("Sales", kThisYear, "2081/05/10", kRice, 0, 12, 70);
        Move("Sales Return", kThisYear, "2081/05/20", kRice, 2, 0, 70);
        Move("Sales", kThisYear, "2081/06/01", kOil, 0, 3, 250);
        RunSql(Db(), "INSERT INTO TranStores (Code, Sqty, Rqty) VALUES (?, ?, ?)", {kRice, 2, 1});
    }

    QSqlDatabase Db() const { return office_.Db(); }

    // The session in this year, valuing first in, first out, as the window reads it.
    Session& ThisYearFirstInFirstOut()
    {
        Session& s = office_.session();
        s.CurrentFyear = kThisYear;
        s.CurrentFyearTo = kYearEnd;
        s.ValuationMethod = "CV";
        return s;
    }

    void Item(int code, int sub, const QString& name, const QString& unit, double prate, int stock)
    {
        RunSql(Db(),
               "INSERT INTO Acc (Accode, SubCode, Name, ACTYPE, Stock, BigUnit, Prate) "
               "VALUES (?, ?, ?, 'BS', ?, ?, ?)",
               {code, sub, name, stock, unit, prate});
    }

    // One inventory line: quantity in on a debit, out on a credit, at the rate; its Index_Rec.
    int Move(const QString& type, int fyear, const char* date, int code, double in, double out,
             double rate)
    {
        ++voucher_;
        return book_.Line({.VoucherNo = voucher_,
                           .Class = "C",
                           .Type = type,
                           .Status = "SP",
                           .Date = D(date),
                           .Code = code,
                           .Debit = in * rate,
                           .Credit = out * rate,
                           .QtyIn = in,
                           .QtyOut = out,
                           .Rate = rate,
                           .Unit = "kg",
                           .Remarks = type,
                           .Fyear = fyear});
    }

    std::vector<ReportRow> Position(const QString& month, const QString& method)
    {
        return PositionRows({StockItemClass::Stock, {kThisYear, month}, kYearEnd, 0, {}, method});
    }
    std::vector<ReportRow> PositionRows(const StockPositionRequest& request)
    {
        Report report;
        BuildStockPosition(Db(), request, report);
        return RowsOf(report);
    }
    std::vector<ReportRow> SummaryRows(const StockSummaryRequest& request)
    {
        Report report;
        BuildStockSummary(Db(), request, report);
        return RowsOf(report);
    }

    // Every item row of the first-in-first-out position, for the year and for the month, shows
    // the values that the item-by-item valuation gives its opening and closing quantities.
    void ExpectPositionAgreesItemByItem()
    {
        for (const QString& month : {QString(), kMonth}) {
            const auto rows = Position(month, "CV");
            StockPositionRequest request;
            request.Period = {kThisYear, month};
            request.FyearTo = kYearEnd;
            for (const ReportRow& row : rows) {
                if (row.Kind != ReportRowKind::Item)
                    continue;
                const double opening = row.Cells[3].toDouble();
                const double closing = row.Cells[12].toDouble();
                const double v0 = opening == 0 ? 0.0
                                               : GetFIFOOpeningValue(Db(), StockMonthStart(month),
                                                                     int(row.Target.Code), opening,
                                                                     !month.isEmpty(), kThisYear);
                EXPECT_EQ(row.Cells[5], TwoDecimals(v0))
                    << int(row.Target.Code) << " " << month.toStdString();
                EXPECT_EQ(row.Cells[14],
                          TwoDecimals(GetFIFOClosingValue(Db(), StockClosingDate(request),
                                                          int(row.Target.Code), closing)))
                    << int(row.Target.Code) << " " << month.toStdString();
            }
        }
    }

    OfficeFixture office_;
    BookBuilder book_;
    int voucher_ = 0;
};

::testing::AssertionResult MatchesRows(const std::vector<ReportRow>& rows, const char* file,
                                       StockReportKind kind = StockReportKind::Position)
{
    return MatchesReferenceFile(StockReportHeadings(kind), ReportRowList(rows), file);
}

QStringList ColumnHeadings(const QAbstractItemModel& list)
{
    QStringList labels;
    for (int c = 0; c < list.columnCount(); ++c)
        labels << list.headerData(c, Qt::Horizontal).toString();
    return labels;
}

QString CellText(const QAbstractItemModel& list, int row, int column)
{
    return list.data(list.index(row, column)).toString();
}

} // namespace

TEST_F(StockBook, StockPositionForTheYearAndAMonthUnderBothMethods)
{
    const struct {
        QString Month;
        QString Method;
        const char* File;
    } cases[] = {
        {{}, "CMV", "fixtures/reports/stock-position-year-cmv.csv"},
        {{}, "CV", "fixtures/reports/stock-position-year-fifo.csv"},
        {kMonth, "CMV", "fixtures/reports/stock-position-month-cmv.csv"},
        {kMonth, "CV", "fixtures/reports/stock-position-month-fifo.csv"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(MatchesRows(Position(c.Month, c.Method), c.File)) << c.File;
}

// A cancelled purchase keeps its row with quantity, amount and rate 0. It sets no item's rate:
// under "CMV" the position of the year and of a month, and the rate reads, are as without it.
TEST_F(StockBook, ACancelledPurchaseSetsNoRate)
{
    const auto shown = [&] {
        QStringList csv;
        for (const QString& month : {QString(), kMonth})
            csv << ReportCsv(StockReportHeadings(StockReportKind::Position),
                             ReportRowList(Position(month, "CMV")));
        return csv;
    };
    const QStringList before = shown();
    // Rice cancelled after its purchases of either year, the table after its only one.
    Move("Purchase", kLastYear, "2080/09/01", kRice, 0, 0, 0);
    Move("Purchase", kThisYear, "2081/05/25", kRice, 0, 0, 0);
    Move("Purchase", kThisYear, "2081/04/20", kTable, 0, 0, 0);
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(GetPriorPurchaseRate(Db(), kRice, kThisYear), 50);
    EXPECT_EQ(ReadLatestPurchaseRates(Db(), {kRice}, {kThisYear, {}}, RateCut::UpToPeriodEnd)
                  .value(kRice),
              56);
}

TEST_F(StockBook, StockPositionNarrowsBySubLedgerAndNameAndListsNothingWithoutItems)
{
    const auto oils =
        PositionRows({StockItemClass::Stock, {kThisYear, {}}, kYearEnd, 902, {}, "CV"});
    ASSERT_GE(oils.size(), 3u);
    EXPECT_EQ(oils[1].Cells[1], "Oils");
    EXPECT_EQ(oils[2].Target, ItemTarget(kOil));
    const auto wheat =
        PositionRows({StockItemClass::Stock, {kThisYear, {}}, kYearEnd, 0, "Whe", "CV"});
    EXPECT_EQ(std::count_if(wheat.begin(), wheat.end(),
                            [](auto& r) { return r.Kind == ReportRowKind::Item; }),
              1);
    EXPECT_TRUE(
        PositionRows({StockItemClass::Stock, {kThisYear, {}}, kYearEnd, 0, "%", "CV"}).empty());
}

TEST_F(StockBook, SummaryForAMonthAndForTheYear)
{
    EXPECT_TRUE(MatchesRows(SummaryRows({StockItemClass::All, {kThisYear, kMonth}}),
                            "fixtures/reports/stock-summary-month.csv", StockReportKind::Summary));
    // Wheat's purchases and sales of the year cancel: for stock items it shows 0 in, 0 out.
    EXPECT_TRUE(MatchesRows(SummaryRows({StockItemClass::Stock, {kThisYear, {}}}),
                            "fixtures/reports/stock-summary-year-stock.csv",
                            StockReportKind::Summary));
}

TEST_F(StockBook, ItemStatementsWithAmountsAndInQuantities)
{
    const ItemStatementRequest rice{kRice, D("2081/04/01"), D("2081/06/32"), "CV"};
    QStringList progress;
    const ItemStatement amounts =
        BuildAmountStatement(Db(), rice, [&](const QString& v) { progress << v; });
    EXPECT_TRUE(MatchesReferenceFile(amounts.Records, "fixtures/reports/item-statement.csv"));
    EXPECT_EQ(progress, (QStringList{"6", "7", "11", "12"}));
    EXPECT_DOUBLE_EQ(amounts.InTotal, 15 + 10 + 5 + 2);
    EXPECT_DOUBLE_EQ(amounts.OutTotal, 12);
    EXPECT_DOUBLE_EQ(amounts.Closing, 20);
    EXPECT_EQ(amounts.ClosingValue,
              Money::FromRupeesChecked(GetFIFOClosingValue(Db(), rice.End, kRice, 20)));

    const ItemStatement quantities = BuildQuantityStatement(Db(), rice);
    EXPECT_TRUE(
        MatchesReferenceFile(quantities.Records, "fixtures/reports/item-statement-qty.csv"));
    EXPECT_DOUBLE_EQ(quantities.InTotal, amounts.InTotal);

    // "CMV" values the closing quantity at the latest purchase rate up to the ending date, 56,
    // not at the item's stored rate of 48.
    EXPECT_DOUBLE_EQ(
        BuildAmountStatement(Db(), {kRice, rice.Begin, rice.End, "CMV"}).ClosingValue.ToRupees(),
        20 * 56);
    // A fixed asset has no statement rows and no opening row; no line in the range leaves the
    // opening row alone.
    EXPECT_EQ(BuildAmountStatement(Db(), {kTable, rice.Begin, rice.End, "CV"}).Records.RowCount(),
              0);
    const ItemStatement none =
        BuildQuantityStatement(Db(), {kWheat, D("2081/07/01"), D("2081/07/32"), "CV"});
    EXPECT_EQ(none.Records.RowCount(), 1);
    EXPECT_DOUBLE_EQ(none.InTotal, 30 + 30 - 30);

    const ReportLayout layout = AmountStatementLayout(amounts, rice.Begin, rice.End);
    EXPECT_EQ(layout.Recipe.Page, PageKind::LandscapeLegal);
    EXPECT_EQ(layout.FindItem("lblsqty")->Text, "32.00");
    EXPECT_EQ(layout.FindItem("lblQty")->Text, "20.00");
    EXPECT_EQ(layout.FindItem("lblacname")->Text, ";fdfgsf] gfdM Rice");
}

TEST_F(StockBook, SetBasedPositionAgreesWithTheItemByItemValuation)
{
    ExpectPositionAgreesItemByItem();
    // The summary's rate is the latest rate up to the period's end at which the position
    // values its closing stock.
    for (const QString& month : {QString(), kMonth}) {
        std::map<qint64, QString> closingRates;
        for (const ReportRow& row : Position(month, "CMV"))
            if (row.Kind == ReportRowKind::Item && row.Cells[12].toDouble() != 0)
                closingRates[row.Target.Code] = row.Cells[13];
        for (const ReportRow& row : SummaryRows({StockItemClass::All, {kThisYear, month}}))
            if (closingRates.count(row.Target.Code)) {
                EXPECT_EQ(row.Cells[7], closingRates[row.Target.Code]) << row.Target.Code;
            }
        EXPECT_EQ(closingRates.size(), 3u) << month.toStdString();
    }
}

TEST_F(StockBook, PositionValuesLinesWithoutADateAndNegativeQuantitiesAsTheItemByItemValuation)
{
    constexpr int kSalt = 9005, kSugar = 9006;
    // Wheat: 5 bought last year on a line without a date, the first of its batches, and 5 sold.
    const int undated = Move("Purchase", kLastYear, "2080/09/01", kWheat, 5, 0, 44);
    RunSql(Db(), "UPDATE Master SET Date = NULL WHERE Index_Rec = ?", {undated});
    Move("Sales", kLastYear, "2080/10/01", kWheat, 0, 5, 50);
    // Salt: 10 bought, 4 of them taken back by a negative purchase and 6 sold: nothing is held,
    // yet the walk leaves 4 of the first batch.
    Item(kSalt, 901, "Salt", "kg", 5, 1);
    Move("Purchase", kLastYear, "2080/05/01", kSalt, 10, 0, 5);
    Move("Purchase", kLastYear, "2080/06/01", kSalt, -4, 0, 7);
    Move("Sales", kLastYear, "2080/07/01", kSalt, 0, 6, 9);
    // Sugar: its opening row has no date, and its purchase rate is the only one before the year.
    Item(kSugar, 901, "Sugar", "kg", 90, 1);
    const int opening = Move("Opening Balance", 0, "2080/04/01", kSugar, 3, 0, 80);
    RunSql(Db(), "UPDATE Master SET Date = NULL WHERE Index_Rec = ?", {opening});
    Move("Sales", kThisYear, "2081/04/20", kSugar, 0, 1, 100);

    ExpectPositionAgreesItemByItem();
    const auto rowOf = [](const std::vector<ReportRow>& rows, int code) {
        return *std::find_if(rows.begin(), rows.end(), [&](auto& r) {
            return r.Kind == ReportRowKind::Item && r.Target.Code == code;
        });
    };
    const auto fifo = Position({}, "CV");
    EXPECT_EQ(rowOf(fifo, kWheat).Cells[5], "1200.00"); // 30 at 40: the undated 5 went first
    EXPECT_EQ(rowOf(fifo, kSalt).Cells[14], "20.00");
    const auto latest = Position({}, "CMV");
    EXPECT_EQ(rowOf(latest, kSugar).Cells[5],
              TwoDecimals(3 * GetPriorPurchaseRate(Db(), kSugar, kThisYear)));
    EXPECT_EQ(rowOf(latest, kSugar).Cells[5], "240.00");
    EXPECT_EQ(rowOf(latest, kSugar).Cells[14], "160.00"); // no purchase since: still at 80
}

TEST_F(StockBook, PositionOfMoreItemsThanOneStatementTakes)
{
    // A sub-ledger of items 100000 to 105000, each with an opening row of one unit at a rate of
    // 1 to 7.
    constexpr int kFirst = 100000, kItems = 5001, kLast = kFirst + kItems - 1;
    book_.SubLedger(904, GetCodeByName(Db(), "Ledger", "Lcode", StockLedgerName), "Bulk", "BS",
                    true);
    RunSql(Db(),
           "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
           "INSERT INTO Acc (Accode, SubCode, Name, ACTYPE, Stock, BigUnit, Prate) "
           "SELECT ? + i, ?, 'Bulk ' || i, 'BS', 1, 'pcs', 1 FROM n",
           {kItems - 1, kFirst, 904});
    RunSql(Db(),
           "INSERT INTO Master (Index_Rec, Voucher_No, Vtype, Status, Date, Code, Debit, PQty, "
           "Rate, Fyear) SELECT Accode, 0, ?, 'OP', ?, Accode, Accode % 7 + 1, 1, Accode % 7 + 1, "
           "0 FROM Acc WHERE SubCode = ?",
           {"Opening Balance", D("2080/04/01"), 904});
    double bulk = 0;
    for (int code = kFirst; code <= kLast; ++code)
        bulk += code % 7 + 1;

    for (const QString method : {"CV", "CMV"}) {
        const auto rows = Position({}, method);
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                                [](auto& r) { return r.Kind == ReportRowKind::Item; }),
                  kItems + 3)
            << method.toStdString();
        const auto last =
            std::find_if(rows.begin(), rows.end(), [&](auto& r) { return r.Target.Code == kLast; });
        ASSERT_NE(last, rows.end());
        EXPECT_EQ(last->Cells[5], TwoDecimals(kLast % 7 + 1)) << method.toStdString();
        EXPECT_EQ(last->Cells[14], last->Cells[5]) << method.toStdString();
        // The bulk sub-ledger comes last: its subtotal is the fourth row from the end.
        EXPECT_EQ(rows[rows.size() - 4].Cells[14], TwoDecimals(bulk)) << method.toStdString();
    }
}

// The list shown and printed; a row that names no item has no statement, an item row's
// statement is asked for by Statement, a double click or Enter.
TEST_F(StockBook, WindowShowsPrintsAndRefusesAStatementForARowWithoutItem)
{
    Session& s = ThisYearFirstInFirstOut();
    RecordingPrompt prompt;
    WindowHarness windows(s, RegisterInventoryCommands);
    auto* w = windows.Open<StockReportsWindow>(Command::StockReports, "StockReports");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(w->parentWidget())->isMaximized());
    EXPECT_FALSE(w->CmdPrint->isEnabled());

    w->TxtStores->setCurrentText(kStockPositionChoice);
    w->CmdShow_Click();
    EXPECT_TRUE(w->CmdPrint->isEnabled());
    ASSERT_EQ(size_t(w->ListView1->model()->rowCount()), w->Rows().size());

    const QAbstractItemModel& list = *w->ListView1->model();
    emit w->ListView1->doubleClicked(list.index(1, 0)); // the sub-ledger's heading
    EXPECT_EQ(w->RememberedItem(), 0);
    EXPECT_FALSE(w->Frame1->isVisibleTo(w));
    w->ListView1->setCurrentIndex(list.index(2, 0));
    QTest::keyClick(w->ListView1, Qt::Key_Return);
    EXPECT_EQ(w->RememberedItem(), kRice);
    EXPECT_TRUE(w->Frame1->isVisibleTo(w));
    EXPECT_TRUE(prompt.Shown.isEmpty());
    w->Cmdexit_Click();

    w->ListView1_ItemClick(1); // the sub-ledger's heading
    EXPECT_EQ(w->RememberedItem(), 0);
    w->CmdStatement_Click();
    EXPECT_EQ(prompt.Shown, QStringList{kSelectItemMessage});
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Critical);
    EXPECT_FALSE(w->Frame1->isVisibleTo(w));

    w->ListView1_ItemClick(2);
    EXPECT_EQ(w->RememberedItem(), kRice);
    w->CmdStatement_Click();
    EXPECT_TRUE(w->Frame1->isVisibleTo(w));
    EXPECT_EQ(w->CmdShowStatement_Click(), nullptr);
    EXPECT_EQ(prompt.Shown.back(), "Enter Initial Date.");

    const ReportRecordSet printed =
        ReportPrintRecords(ReportRowList(w->Rows()), StockPrintRecipe(StockReportKind::Position));
    EXPECT_EQ(printed.Value(2, "SN1"), QString::number(kRice));
    EXPECT_EQ(printed.Value(2, "SN4"), w->Rows()[2].Cells[6]);
    EXPECT_EQ(printed.Value(2, "SN8"), w->Rows()[2].Cells[14]);
}

// The stock position says which valuation method valued it, and a saved change of method
// empties it (a second save of the same method does not); the summary values no stock by it
// and says so.
TEST_F(StockBook, ThePositionNamesItsMethodAndEmptiesWhenTheMethodChanges)
{
    Session& s = ThisYearFirstInFirstOut();
    RecordingPrompt prompt;
    WindowHarness windows(s, RegisterInventoryCommands);
    auto* w = windows.Open<StockReportsWindow>(Command::StockReports, "StockReports");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->LblMethod->isVisibleTo(w));
    w->TxtStores->setCurrentText(kStockPositionChoice);
    w->CmdShow_Click();
    EXPECT_TRUE(w->LblMethod->isVisibleTo(w));
    EXPECT_EQ(w->LblMethod->text(), "Stock Valuation Method: Cost Value");

    auto* setting =
        windows.Open<ValuationSettingWindow>(Command::ValuationMethod, "ValuationSetting");
    ASSERT_NE(setting, nullptr);
    setting->TxtMethod->setCurrentText("Cost Value");
    setting->SaveClicked();
    EXPECT_FALSE(w->Rows().empty()) << "the same method: the list stands";
    setting->TxtMethod->setCurrentText("Current Value");
    setting->SaveClicked();
    EXPECT_TRUE(w->Rows().empty());
    EXPECT_EQ(w->ListView1->model()->rowCount(), 0);
    EXPECT_FALSE(w->LblMethod->isVisibleTo(w));
    EXPECT_FALSE(w->CmdPrint->isEnabled());
    EXPECT_FALSE(w->CmdExport->isEnabled());

    w->CmdShow_Click();
    EXPECT_EQ(w->LblMethod->text(), "Stock Valuation Method: Current Value");
    // The summary says what it is valued at, whatever the method, and stands when it changes.
    w->TxtStores->setCurrentText(kStockAllChoice);
    w->CmdShow_Click();
    EXPECT_TRUE(w->LblMethod->isVisibleTo(w));
    EXPECT_EQ(w->LblMethod->text(),
              "Valued at each item's last purchase rate, whatever the valuation method: the "
              "stock position, the next choice under Store(s), values stock by the method.");
    setting->TxtMethod->setCurrentText("Cost Value");
    setting->SaveClicked();
    EXPECT_FALSE(w->Rows().empty());
    EXPECT_TRUE(w->LblMethod->isVisibleTo(w));
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

TEST_F(StockBook, EachViewHasItsOwnHeadingsAndRedRowsTheirLegend)
{
    Session& s = ThisYearFirstInFirstOut();
    RecordingPrompt prompt;
    SetPrinterProbe([] { return true; });
    WindowHarness windows(s, RegisterInventoryCommands);
    auto* w = windows.Open<StockReportsWindow>(Command::StockReports, "StockReports");
    ASSERT_NE(w, nullptr);

    const QString opening = "c=Nof=", rate = "k|lt ?=", amount = "/sd", in = "cfPsf]",
                  out = "uPsf]", closing = "df}Hbft", perUnit = "k|lt PsfO{",
                  closingValue = "df}Hbft /sd";
    const QStringList start = {"l;=g+=", "ljj/)f", "PsfO{"};
    const struct {
        QString Store;
        QStringList Headings;
        QString RiceIn; // the rice row's cell under the in heading
        bool Legend;    // rice sold above cost makes a red row
    } views[] = {
        {kStockAllChoice, start + QStringList{opening, in, out, closing, perUnit, closingValue},
         "17", false},
        {kStockPositionChoice,
         start + QStringList{opening, rate, amount, in, rate, amount, out, rate, amount, closing,
                             perUnit, closingValue},
         "17.00", true},
    };
    // The list opens with the headings of the default view.
    EXPECT_EQ(ColumnHeadings(*w->ListView1->model()), views[0].Headings);
    for (const auto& v : views) {
        SCOPED_TRACE(v.Store.toStdString());
        w->TxtStores->setCurrentText(v.Store);
        w->CmdShow_Click();
        ASSERT_EQ(ColumnHeadings(*w->ListView1->model()), v.Headings);
        for (const ReportRow& row : w->Rows())
            EXPECT_EQ(row.Cells.size(), v.Headings.size());
        const QAbstractItemModel& list = *w->ListView1->model();
        ASSERT_EQ(CellText(list, 2, 0), QString::number(kRice));
        EXPECT_EQ(CellText(list, 2, int(v.Headings.indexOf(in))), v.RiceIn);
        EXPECT_EQ(w->LblLegend->isVisibleTo(w), v.Legend);

        // The print marks the red rows and says what the mark means after the list.
        ReportPreviewWindow* preview = w->CmdPrint_Click();
        ASSERT_NE(preview, nullptr);
        const PagedReport& report = preview->Report();
        EXPECT_EQ(LayoutFaults(report).join('\n').toStdString(), "");
        QStringList marks, legend;
        for (const PlacedPage& page : report.Pages) {
            marks += page.Texts("Text9");
            legend += page.Texts("LblLegend");
        }
        EXPECT_EQ(marks.count(kStockAlarmMark), v.Legend ? 3 : 0);
        EXPECT_EQ(legend, v.Legend ? QStringList{kStockAlarmMark + ": " + kStockAlarmMeaning}
                                   : QStringList());
        ClosePreview(preview);
    }
    EXPECT_TRUE(w->LblLegend->text().contains(kStockAlarmMeaning));
    SetPrinterProbe({});
}
