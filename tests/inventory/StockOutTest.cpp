// The stock-out report on a small book: the three forms against their reference files, the
// counter-account classes, and a blank date that leaves only the end rows.
#include "inventory/StockOut.h"
#include "inventory/StockOutBook.h"

#include "support/ReferenceFile.h"

#include "support/RowLookups.h"

#include <gtest/gtest.h>

namespace {

using namespace stockout_book;

// Every build asks for fiscal year Sn 1, so the next year's sale, written under Sn 2 with the same
// voucher number 2, must stay out of the rows.
constexpr int kThisYear = 1;

// The book of the tests, on the starting schema with the year 2081/82 as Sn 1.
struct StockOutOffice {
    StockOutOffice()
    {
        // Sn 1 for 2081/82 has to exist before WriteStockOutBook, which adds 2082/83 as Sn 2.
        BookBuilder(office).FiscalYear(2081);
        WriteStockOutBook(office);
    }
    std::vector<ReportRow> Build(const StockOutFilter& filter)
    {
        Report report;
        BuildStockOut(office.Db(), {kThisYear, filter}, report);
        // Each build also checks that the report's headings are the captions of the form asked
        // for.
        EXPECT_EQ(report.Headings(), StockOutCaptions(filter.Form));
        return RowsOf(report);
    }
    OfficeFixture office;
};

const QString kMonthStart = Day("04\u00F701");
// Day 32 closes the month, taking in vouchers 1 to 8 and leaving out voucher 9 dated 05÷02.
const QString kMonthEnd = Day("04\u00F732");

} // namespace

TEST(StockOut, ThreeFormsMatchTheirReferenceFiles)
{
    StockOutOffice book;
    const struct {
        StockOutForm Form;
        const char* File;
    } cases[] = {
        {StockOutForm::Items, "fixtures/reports/stock-out-items.csv"},
        {StockOutForm::Details, "fixtures/reports/stock-out-details.csv"},
        {StockOutForm::Summary, "fixtures/reports/stock-out-summary.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        // Each form is compared with its reference file, and every row, end rows included, must
        // have kStockOutColumns cells.
        const auto rows = book.Build({kMonthStart, kMonthEnd, kStockOutAllClass, c.Form});
        EXPECT_TRUE(MatchesReferenceFile(StockOutCaptions(c.Form), ReportRowList(rows), c.File));
        for (const ReportRow& row : rows)
            ASSERT_EQ(row.Cells.size(), kStockOutColumns);
    }
}

TEST(StockOut, ClassesTakeTheirCounterAccounts)
{
    StockOutOffice book;
    const QString cashSales = StockOutAccountLabel(CashSubLedgerName);
    const struct {
        QString Class;
        QStringList Labels; // the Summary's account rows
        QString Total;
    } cases[] = {
        {kStockOutAllClass, {cashSales, "Ram Traders", "Office use"}, "1602.50"},
        {kStockOutSalesClass, {cashSales}, "900.00"},
        {kStockOutJournalClass, {"Ram Traders"}, "650.00"},
        {kStockOutExpensesClass, {"Office use"}, "52.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Class.toStdString());
        const auto rows = book.Build({kMonthStart, kMonthEnd, c.Class, StockOutForm::Summary});
        // A Summary holds one row per account and then three end rows, and the total sits in the
        // second-to-last row.
        ASSERT_EQ(rows.size(), std::size_t(c.Labels.size() + 3));
        for (int i = 0; i < c.Labels.size(); ++i)
            EXPECT_EQ(rows[i].Cells[1], c.Labels[i]);
        EXPECT_EQ(rows[rows.size() - 2].Cells[6], c.Total);
    }
    // The item list heads every account with lines of the range, also those without items.
    QStringList headings;
    // With only dates given, the filter builds the item list; account headings are the styled rows
    // whose last cell is blank.
    for (const ReportRow& row : book.Build({kMonthStart, kMonthEnd}))
        if (row.Style == kStockOutStyle && row.Cells[6] == " ")
            headings << row.Cells[1];
    EXPECT_EQ(headings, (QStringList{cashSales, StockOutAccountLabel(BankSubLedgerName),
                                     "Ram Traders", "Staff advance", "Office use"}));
}

TEST(StockOut, BlankDatesLeaveOnlyTheEndRows)
{
    StockOutOffice book;
    // The date is a placeholder of '=' signs; what remains is three end rows, the first filled
    // with '=' and a styled total of 0.00.
    const QString blank = QString::fromUtf8("====\u00F7==\u00F7==");
    const auto rows = book.Build({blank, blank, kStockOutAllClass, StockOutForm::Items});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Cells[0], "========");
    EXPECT_EQ(rows[1].Cells[6], "0.00");
    EXPECT_EQ(rows[1].Style, kStockOutStyle);
}
