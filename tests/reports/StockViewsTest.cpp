// Every view that shows a stock figure shows the one another view shows, on both engines and
// under both methods: the stock position (a month, the next month, the year), the all-items
// summary, the item statement, the store report, the final reports' closing stock, the stock-out
// report, the balance tip and the stock-journal issue price, each against the others and a hand
// count. The first month counts its opening stock, every view values at the latest rate up to
// its own end, and a line typed in the small unit counts in big units.
#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "inventory/AccountBalances.h"
#include "inventory/InventoryKinds.h"
#include "inventory/ItemStatement.h"
#include "inventory/StockIssuePricing.h"
#include "inventory/StockOut.h"
#include "inventory/StockPosition.h"
#include "inventory/StockSummary.h"
#include "inventory/StockValuation.h"
#include "layout/FormatMask.h"
#include "layout/ReportTexts.h"
#include "reports/BalanceQueries.h"
#include "reports/FinalBook.h"
#include "reports/StoreReport.h"
#include "support/BookBuilder.h"
#include "support/ReferenceFile.h"
#include "support/RowLookups.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// The chart: cash 110 and capital 210, and the stock items from 511 on under the stock ledger.
constexpr int kCash = 110, kCapital = 210;
constexpr int kYear = 2; // 2081/82, the office's first year with lines
const QString kYearStart = BsDay(2081, 4, 1);
const QString kYearEnd = BsDay(2082, 3, 32);
const QString kMonth4 = QString(BsDay(2081, 4, 1)).left(7);
const QString kMonth5 = QString(BsDay(2081, 5, 1)).left(7);
const QStringList kMethods = {"CV", "CMV"};

class StockViews {
public:
    StockViews()
    {
        WriteYearsAndGroups(office_);
        BookBuilder book(office_);
        book.Ledger(10, 1, CashLedgerName);
        book.SubLedger(11, 10, CashSubLedgerName);
        book.Account(kCash, 11, CashSubLedgerName);
        book.Ledger(20, 2, CapitalAccountLedgerName);
        book.SubLedger(21, 20, CapitalAccountLedgerName + " sub");
        book.Account(kCapital, 21, CapitalAccountLedgerName + " account");
        book.Ledger(50, 1, StockLedgerName, "TR");
        book.SubLedger(51, 50, StockLedgerName + " sub", "TR", true);
        Session& s = office_.session();
        s.CurrentFyear = kYear;
        s.CurrentFyearFrom = kYearStart;
        s.CurrentFyearTo = kYearEnd;
    }

    QSqlDatabase Db() const { return office_.Db(); }

    // A stock item counted in `big` units, with `small` units and their pair when given.
    void Item(int code, const QString& big = "kg", const QString& small = "===", double bigNo = 0,
              double smallNo = 0)
    {
        BookBuilder(office_).Account(code, 51, "Item " + QString::number(code));
        RunSql(Db(),
               "UPDATE Acc SET Stock = 1, Prate = 30, BigUnit = ?, SmallUnit = ?, BigUnitNo = ?, "
               "SmallUnitNo = ? WHERE Accode = ?",
               {big, small, bigNo, smallNo, code});
    }

    // The item's opening line as Apply writes it (no year, in the big unit), against capital.
    void Opening(int item, double qty, double rate, const QString& date)
    {
        const double amount = qty * rate;
        const QString big =
            ScalarSql(Db(), "SELECT BigUnit FROM Acc WHERE Accode = ?", {item}).toString();
        BookBuilder book(office_);
        for (const auto& [code, debit, credit, q, r] :
             {std::tuple{item, amount, 0.0, qty, rate}, std::tuple{kCapital, 0.0, amount, 0., 0.}})
            book.Line({.VoucherNo = 0,
                       .Vno = "00000",
                       .Type = kOpeningBalanceType,
                       .Status = "OP",
                       .Date = date,
                       .Code = code,
                       .Debit = debit,
                       .Credit = credit,
                       .QtyIn = q,
                       .Rate = r,
                       .Unit = q != 0 ? big : "===",
                       .Fyear = 0});
    }

    // An inventory voucher of the item against cash: `in` units received or `out` issued, in
    // the unit, at the rate (per that unit). Gives its voucher number.
    int Move(int item, const QString& type, const QString& date, double in, double out, double rate,
             const QString& unit = "kg")
    {
        const double amount = Money::FromRupeesChecked((in + out) * rate).ToRupees();
        BookBuilder(office_).StockVoucher({.VoucherNo = ++voucher_,
                                           .Class = type == kStockJournalType ? "S" : "C",
                                           .Type = type,
                                           .Status = "SP",
                                           .Date = date,
                                           .Code = item,
                                           .Debit = in != 0 ? amount : 0,
                                           .Credit = in != 0 ? 0 : amount,
                                           .QtyIn = in,
                                           .QtyOut = out,
                                           .Rate = rate,
                                           .Unit = unit,
                                           .Fyear = kYear},
                                          kCash);
        return voucher_;
    }

    // A cancelled voucher: its lines kept with every figure 0.
    void Cancel(int voucherNo)
    {
        RunSql(Db(),
               "UPDATE Master SET PQty = 0, SQty = 0, Debit = 0, Credit = 0, Rate = 0 "
               "WHERE Voucher_No = ? AND Fyear = ?",
               {voucherNo, kYear});
    }

    // The stock position of the month ("" for the year), the summary, and the store report of
    // the stock ledger's accounts.
    Report PositionReport(const QString& month, const QString& method) const
    {
        Report report;
        BuildStockPosition(Db(), {StockItemClass::Stock, {kYear, month}, kYearEnd, 0, {}, method},
                           report);
        return report;
    }
    Report SummaryReport(const QString& month) const
    {
        Report report;
        BuildStockSummary(Db(), {StockItemClass::All, {kYear, month}}, report);
        return report;
    }
    Report StoreReport(const QString& from, const QString& to, const QString& method) const
    {
        Report report;
        BuildStoreReport(Db(),
                         {.Range = {from, to},
                          .Fyear = kYear,
                          .Level = PeriodLevel::Account,
                          .StockOnly = true,
                          .ValuationMethod = method},
                         report);
        return report;
    }

    // The item's row of the position; of the summary.
    QStringList Position(const QString& month, const QString& method, int item) const
    {
        return ItemRow(PositionReport(month, method), item);
    }
    // The position's grand closing value.
    QString PositionTotal(const QString& month, const QString& method) const
    {
        return CellOf(PositionReport(month, method), kStockTotalLabel, 14);
    }
    QStringList Summary(const QString& month, int item) const
    {
        return ItemRow(SummaryReport(month), item);
    }

    // The store report's account line of the item: its opening (without the marker) and end.
    struct StoreLine {
        QString O, B;
    };
    StoreLine Store(const QString& from, const QString& to, const QString& method, int item) const
    {
        const Report report = StoreReport(from, to, method);
        const ReportRows& rows = report.RowsOrNone();
        for (int r = 0; r < report.RowCount(); ++r)
            if (rows.Kind(r) == ReportRowKind::Account && rows.Code(r) == item)
                return {rows.Cells(r).value(2).remove(" *]").remove(" qm]"),
                        rows.Cells(r).value(5)};
        return {"(none)", "(none)"};
    }

    ItemStatement Statement(int item, const QString& begin, const QString& end,
                            const QString& method) const
    {
        return BuildAmountStatement(Db(), {item, begin, end, method});
    }

    // The final reports' closing stock at the end date (of the period, or of the year).
    QString FinalClosing(const QString& end, const QString& method) const
    {
        return TwoDecimals(GetStockB(Db(), {kYear, end != kYearEnd, end}, method));
    }

    // Every view of each month of the year before the month of `upTo` (a date), under both
    // methods: the position and summary of the month, the store report from the year's first
    // day to the month's end and the final reports' closing stock at it.
    QStringList ViewsBefore(const QString& upTo) const
    {
        QStringList csv;
        for (const QString& method : kMethods)
            for (int m = 4; m < upTo.mid(5, 2).toInt(); ++m) {
                const QString month = QString(BsDay(2081, m, 1)).left(7);
                const QString end = BsDay(2081, m, 32);
                const Report position = PositionReport(month, method);
                const Report summary = SummaryReport(month);
                const Report store = StoreReport(kYearStart, end, method);
                for (const Report* r : {&position, &summary, &store})
                    csv << ReportCsv(r->Headings(), r->RowsOrNone());
                csv << FinalClosing(end, method);
            }
        return csv;
    }

private:
    static QStringList ItemRow(const Report& report, int item)
    {
        for (const ReportRow& row : RowsOf(report))
            if (row.Kind == ReportRowKind::Item && row.Target.Code == item)
                return row.Cells;
        return {};
    }

    OfficeFixture office_;
    int voucher_ = 1;
};

QString Qty(double qty)
{
    return TwoDecimals(qty);
}

} // namespace

// The opening voucher is applied on the office's first day and has no year: the first month
// opens with it and moves nothing of it, its close is the next month's opening, and it closes
// where the year's view and the final reports stand. Two books: opening 10 at 90 and 10 bought
// at 100; opening 10 at 100 and 5 bought at 120.
TEST(StockViews, TheFirstMonthCountsItsOpeningStock)
{
    constexpr int kItem = 511;
    const struct {
        double OpeningRate, Bought, Rate;
        QString Opening, Held, AtCost, AtLatestRate;
    } cases[] = {
        {90, 10, 100, "900.00", "20.00", "1900.00", "2000.00"},
        {100, 5, 120, "1000.00", "15.00", "1600.00", "1800.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.AtCost.toStdString());
        StockViews views;
        views.Item(kItem);
        views.Opening(kItem, 10, c.OpeningRate, kYearStart);
        views.Move(kItem, kPurchaseType, BsDay(2081, 4, 5), c.Bought, 0, c.Rate);
        const QString monthEnd = BsDay(2081, 4, 32);

        for (const QString& method : kMethods) {
            SCOPED_TRACE(method.toStdString());
            const QString closing = method == "CV" ? c.AtCost : c.AtLatestRate;
            const QStringList month = views.Position(kMonth4, method, kItem);
            ASSERT_EQ(month.size(), kStockReportColumns);
            EXPECT_EQ(month[3], Qty(10));
            EXPECT_EQ(month[5], c.Opening);
            EXPECT_EQ(month[6], Qty(c.Bought));
            EXPECT_EQ(month[12], c.Held);
            EXPECT_EQ(month[14], closing);
            // The next month opens where this one closed.
            const QStringList next = views.Position(kMonth5, method, kItem);
            ASSERT_EQ(next.size(), kStockReportColumns);
            EXPECT_EQ(next[3], c.Held);
            EXPECT_EQ(next[5], closing);
            const QStringList year = views.Position({}, method, kItem);
            ASSERT_EQ(year.size(), kStockReportColumns);
            EXPECT_EQ(year[3], Qty(10));
            EXPECT_EQ(year[5], c.Opening);
            EXPECT_EQ(year[14], closing);
            EXPECT_EQ(views.FinalClosing(monthEnd, method), closing);

            const StockViews::StoreLine store = views.Store(kYearStart, monthEnd, method, kItem);
            EXPECT_EQ(store.O, c.Opening);
            EXPECT_EQ(store.B, closing);
            EXPECT_EQ(views.Store(BsDay(2081, 5, 1), BsDay(2081, 5, 32), method, kItem).O, closing);

            const ItemStatement statement = views.Statement(kItem, kYearStart, monthEnd, method);
            ASSERT_GE(statement.Records.RowCount(), 1);
            EXPECT_EQ(statement.Records.Value(0, "Bqty"), Qty(10)); // brought forward
            EXPECT_EQ(statement.Records.Value(0, "Amount"), c.Opening);
            EXPECT_EQ(Qty(statement.Closing), c.Held);
            EXPECT_EQ(TwoDecimals(statement.ClosingValue.ToRupees()), closing);
        }
        const QStringList summary = views.Summary(kMonth4, kItem);
        ASSERT_EQ(summary.size(), kStockSummaryColumns);
        EXPECT_EQ(summary[3], "10");
        EXPECT_EQ(summary[6], GeneralNumber(c.Held.toDouble()));
        EXPECT_EQ(summary[8], c.AtLatestRate);

        // Applied again in month 10: the opening rows carry the new date, and nothing of the
        // months before changes.
        const QStringList before = views.ViewsBefore(BsDay(2081, 10, 1));
        RunSql(views.Db(), "UPDATE Master SET Date = ? WHERE Fyear = 0", {BsDay(2081, 10, 1)});
        EXPECT_EQ(views.ViewsBefore(BsDay(2081, 10, 1)), before);
    }
}

// 10 bought at 100 in month 04 and 5 at 120 in month 05 (the item's stored rate follows the
// last purchase, 120); another item only received by a stock journal (no purchase rate, a
// stored rate of 30). Up to the end of month 04 and of the year every view values the held
// quantity as the final reports' closing stock does: at the latest rate up to its end date (0
// without one), or first in, first out; the statement's brought-forward row by the method too.
TEST(StockViews, EveryViewValuesAtTheLatestRateUpToItsEnd)
{
    constexpr int kItem = 511, kNoRate = 512;
    StockViews views;
    views.Item(kItem);
    views.Item(kNoRate);
    views.Move(kItem, kPurchaseType, BsDay(2081, 4, 5), 10, 0, 100);
    views.Move(kItem, kPurchaseType, BsDay(2081, 5, 10), 5, 0, 120);
    views.Move(kNoRate, kStockJournalType, BsDay(2081, 4, 5), 4, 0, 25);
    RunSql(views.Db(), "UPDATE Acc SET Prate = 120 WHERE Accode = ?", {kItem});

    const struct {
        QString Month, End, Held, AtCost, AtLatestRate;
    } cases[] = {
        {kMonth4, BsDay(2081, 4, 32), "10.00", "1000.00", "1000.00"},
        {{}, kYearEnd, "15.00", "1600.00", "1800.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.End.toStdString());
        for (const QString& method : kMethods) {
            SCOPED_TRACE(method.toStdString());
            const QString value = method == "CV" ? c.AtCost : c.AtLatestRate;
            const QStringList position = views.Position(c.Month, method, kItem);
            ASSERT_EQ(position.size(), kStockReportColumns);
            EXPECT_EQ(position[12], c.Held);
            EXPECT_EQ(position[14], value);
            EXPECT_EQ(views.Position(c.Month, method, kNoRate).value(14), "0.00");
            // Nothing else is held: the final reports' closing stock is the position's total.
            EXPECT_EQ(views.FinalClosing(c.End, method), value);
            EXPECT_EQ(views.PositionTotal(c.Month, method), value);
            const ItemStatement statement = views.Statement(kItem, kYearStart, c.End, method);
            EXPECT_EQ(Qty(statement.Closing), c.Held);
            EXPECT_EQ(TwoDecimals(statement.ClosingValue.ToRupees()), value);
            EXPECT_EQ(views.Statement(kNoRate, kYearStart, c.End, method).ClosingValue, Money());
            EXPECT_EQ(views.Store(kYearStart, c.End, method, kItem).B, value);
        }
        // The summary values at the latest rate whatever the method.
        const QStringList summary = views.Summary(c.Month, kItem);
        ASSERT_EQ(summary.size(), kStockSummaryColumns);
        EXPECT_EQ(summary[8], c.AtLatestRate);
        EXPECT_EQ(views.Summary(c.Month, kNoRate).value(8), "0.00");
    }
    // The 10 brought into month 05: at 100 either way, not at the stored 120.
    for (const QString& method : kMethods) {
        const ItemStatement statement = views.Statement(kItem, BsDay(2081, 5, 1), kYearEnd, method);
        ASSERT_GE(statement.Records.RowCount(), 1);
        EXPECT_EQ(statement.Records.Value(0, "Amount"), "1000.00") << method.toStdString();
    }
}

// A line in the small unit counts in big units in every view, under both methods, against a
// hand count: rice in bags of 50 kg (5 bags at 10, 5 at 12, 50 kg at 0.24); boxes of 12 (2
// boxes at 120, 24 pieces at 10, 3 boxes sold); boxes of 12 at 1,200 and 24 pieces at 110;
// and 2 boxes at 120 of which 18 pieces were sold at 12.
TEST(StockViews, ALineInTheSmallUnitCountsInBigUnits)
{
    constexpr int kRice = 511, kBoxes = 512, kDear = 513, kSoldInPieces = 514;
    StockViews views;
    views.Item(kRice, "Bag", "Kg", 1, 50);
    views.Item(kBoxes, "Box", "Pcs", 1, 12);
    views.Item(kDear, "Box", "Pcs", 1, 12);
    views.Item(kSoldInPieces, "Box", "Pcs", 1, 12);
    const QString d1 = BsDay(2081, 4, 5), d2 = BsDay(2081, 4, 10), d3 = BsDay(2081, 4, 15);
    views.Move(kRice, kPurchaseType, d1, 5, 0, 10, "Bag");
    views.Move(kRice, kPurchaseType, d2, 5, 0, 12, "Bag");
    views.Move(kRice, kPurchaseType, d3, 50, 0, 0.24, "Kg");
    views.Move(kBoxes, kPurchaseType, d1, 2, 0, 120, "Box");
    views.Move(kBoxes, kPurchaseType, d2, 24, 0, 10, "Pcs");
    views.Move(kBoxes, kSalesType, d3, 0, 3, 150, "Box");
    views.Move(kDear, kPurchaseType, d1, 2, 0, 1200, "Box");
    views.Move(kDear, kPurchaseType, d2, 24, 0, 110, "Pcs");
    views.Move(kSoldInPieces, kPurchaseType, d1, 2, 0, 120, "Box");
    views.Move(kSoldInPieces, kSalesType, d2, 0, 18, 12, "Pcs");

    const struct {
        int Item;
        double Held;
        QString AtCost, AtLatestRate;
    } cases[] = {
        {kRice, 11, "122.00", "132.00"},
        {kBoxes, 1, "120.00", "120.00"},
        {kDear, 4, "5040.00", "5280.00"},
        {kSoldInPieces, 0.5, "60.00", "60.00"},
    };
    const QString total[] = {"5342.00", "5592.00"}; // by method, as kMethods
    for (int m = 0; m < 2; ++m) {
        const QString& method = kMethods[m];
        SCOPED_TRACE(method.toStdString());
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Item);
            const QString value = method == "CV" ? c.AtCost : c.AtLatestRate;
            const QStringList position = views.Position({}, method, c.Item);
            ASSERT_EQ(position.size(), kStockReportColumns);
            EXPECT_EQ(position[12], Qty(c.Held));
            EXPECT_EQ(position[14], value);
            const ItemStatement statement = views.Statement(c.Item, kYearStart, kYearEnd, method);
            EXPECT_EQ(Qty(statement.Closing), Qty(c.Held));
            EXPECT_EQ(TwoDecimals(statement.ClosingValue.ToRupees()), value);
            EXPECT_EQ(views.Store(kYearStart, kYearEnd, method, c.Item).B, value);
            if (method == "CMV") {
                const QStringList summary = views.Summary({}, c.Item);
                ASSERT_EQ(summary.size(), kStockSummaryColumns);
                EXPECT_EQ(summary[6], GeneralNumber(c.Held));
                EXPECT_EQ(summary[8], value);
            }
        }
        EXPECT_EQ(views.FinalClosing(kYearEnd, method), total[m]);
        EXPECT_EQ(TwoDecimals(ReadFinalStock(views.Db(), {kYear, false, kYearEnd}, method).Closing),
                  total[m]);
    }

    // The statement shows the 50 kg as one bag worth its amount, at 12 a bag.
    const ItemStatement rice = views.Statement(kRice, kYearStart, kYearEnd, "CV");
    ASSERT_EQ(rice.Records.RowCount(), 3);
    EXPECT_EQ(rice.Records.Value(2, "Pqty"), "1.00");
    EXPECT_EQ(rice.Records.Value(2, "Prate"), "12.00");
    EXPECT_EQ(rice.Records.Value(2, "PAmt"), "12.00");
    EXPECT_EQ(rice.Records.Value(2, "Unit"), "Bag");
    EXPECT_EQ(rice.Records.Value(2, "Bqty"), "11.00");

    // The balance tip and an issue: 1 box of kBoxes held; 6 pieces issued cost half a box at
    // 120, 10 a piece; 13 pieces are more than the box holds.
    EXPECT_DOUBLE_EQ(GetCurrentStock(views.Db(), kYearEnd, kRice), 11);
    const StockIssuePrice six = PriceStockJournalIssue(views.Db(), kYearEnd, kBoxes, 6, 0, "Pcs");
    EXPECT_TRUE(six.Sufficient);
    EXPECT_DOUBLE_EQ(six.Rate, 10);
    EXPECT_FALSE(PriceStockJournalIssue(views.Db(), kYearEnd, kBoxes, 13, 0, "Pcs").Sufficient);
    EXPECT_TRUE(PriceStockJournalIssue(views.Db(), kYearEnd, kBoxes, 1, 0, "Box").Sufficient);

    // The stock-out report: 3 boxes at 150, and 18 pieces as 1.5 boxes at 144 (216 / 1.5).
    Report out;
    BuildStockOut(views.Db(), {kYear, {kYearStart, kYearEnd}}, out);
    const auto itemRow = [&](int item) {
        for (const ReportRow& row : RowsOf(out))
            if (row.Kind == ReportRowKind::Item && row.Target.Code == item)
                return row.Cells;
        return QStringList();
    };
    EXPECT_EQ(itemRow(kBoxes).mid(2, 4), (QStringList{"3.00", "Box", "150.00", "450.00"}));
    EXPECT_EQ(itemRow(kSoldInPieces).mid(2, 4), (QStringList{"1.50", "Box", "144.00", "216.00"}));
}

// The stock-out report's rate is the net amount over the net quantity of the lines it counts:
// 5 sold at 150 and 2 more whose sale was cancelled read 150.00, not the average 75.00 of the
// two lines' rates; 5 at 100 and 6 at 175 read 1,550.00 / 11 = 140.91, not 137.50. The
// cancelled voucher stands in none of its rows.
TEST(StockViews, TheStockOutRateIsWhatLeftAtWhatItWasWorth)
{
    constexpr int kSugar = 511, kSalt = 512;
    StockViews views;
    views.Item(kSugar);
    views.Item(kSalt);
    const QString day = BsDay(2081, 4, 5);
    views.Move(kSugar, kPurchaseType, day, 20, 0, 100);
    views.Move(kSalt, kPurchaseType, day, 20, 0, 80);
    views.Move(kSugar, kSalesType, BsDay(2081, 4, 10), 0, 5, 150);
    const int cancelled = views.Move(kSugar, kSalesType, BsDay(2081, 4, 11), 0, 2, 150);
    views.Cancel(cancelled);
    views.Move(kSalt, kSalesType, BsDay(2081, 4, 12), 0, 5, 100);
    views.Move(kSalt, kSalesType, BsDay(2081, 4, 13), 0, 6, 175);

    for (const StockOutForm form : {StockOutForm::Items, StockOutForm::Details}) {
        Report out;
        BuildStockOut(views.Db(),
                      {kYear, {kYearStart, BsDay(2081, 4, 32), kStockOutAllClass, form}}, out);
        QStringList shown;
        for (const ReportRow& row : RowsOf(out))
            if (row.Kind == ReportRowKind::Item || row.Kind == ReportRowKind::VoucherLine)
                shown << row.Cells.mid(2, 3).join(' ') + " " +
                             row.Cells[form == StockOutForm::Items ? 5 : 6];
        const QStringList items = {"5.00 kg 150.00 750.00", "11.00 kg 140.91 1550.00"};
        const QStringList details = {items[0], "5.00 kg 150.00 750.00", items[1],
                                     "5.00 kg 100.00 500.00", "6.00 kg 175.00 1050.00"};
        EXPECT_EQ(shown, form == StockOutForm::Items ? items : details);
    }
}
