// The stock-out print: the working month's dates, the account labels, the record set's six
// fields and the layout's heading with the month's name.
#include "inventory/StockOutLayout.h"
#include "inventory/StockOut.h"

#include "layout/LayoutPager.h"
#include "text/BsCalendar.h"

#include <gtest/gtest.h>

namespace {

// Turns a slash-separated test date into the form the report code uses, with U+00F7 as the
// separator; for example "2081/04/17" becomes 2081÷04÷17.
QString Date(const char* text)
{
    return QString::fromUtf8(text).replace(QChar('/'), QChar(0x00F7));
}

ReportRowList SomeRows()
{
    // Three rows, one of each kind: an account heading in kStockOutStyle with blank cells, an item
    // row aimed at 9301 with quantity, unit, rate and amount in separate cells, and a styled total
    // row whose figure sits only in the last cell.
    return ReportRowList({{{" ", "Cash", " ", " ", " ", " ", " "},
                           ReportRowKind::Account,
                           AccountTarget(1),
                           kStockOutStyle},
                          {{"9301", "Rice", "9.00", "Bag", "100.00", "900.00", " "},
                           ReportRowKind::Item,
                           ItemTarget(9301)},
                          {{" ", "        hDdf /sdM ", " ", " ", " ", " ", "900.00"},
                           ReportRowKind::Total,
                           {},
                           kStockOutStyle}});
}

ReportRecordSet StockOutRecords(const ReportRows& rows)
{
    // Both the layout test and the records test page this same record set.
    return ReportPrintRecords(rows, StockOutPrintRecipe());
}

} // namespace

TEST(StockOutPrint, WorkingMonthRunsFromItsFirstToItsLastDay)
{
    EXPECT_EQ(WorkingMonthDates(Date("2081/04/17")).From, Date("2081/04/01"));
    // The last day comes from BsMonthLength, so the expected month end follows the calendar table
    // rather than a fixed count; the second case checks the year's twelfth month.
    EXPECT_EQ(WorkingMonthDates(Date("2081/04/17")).To,
              Date("2081/04/") + QString::number(BsMonthLength(2081, 4)));
    EXPECT_EQ(WorkingMonthDates(Date("2080/12/05")).To,
              Date("2080/12/") + QString::number(BsMonthLength(2080, 12)));
}

TEST(StockOutPrint, CashAndBankShowAsSales)
{
    EXPECT_EQ(StockOutAccountLabel("gub vftf"), "ljlqm -gub_");
    EXPECT_EQ(StockOutAccountLabel("a}+s vftf"), "ljlqm -a}+s_");
    // Only the cash and bank names gain the wrapped label; any other account name passes through
    // unchanged.
    EXPECT_EQ(StockOutAccountLabel("Ram Traders"), "Ram Traders");
}

TEST(StockOutPrint, LayoutNamesTheMonthOnlyWhenBothDatesShareIt)
{
    const struct {
        QString From, To, Month;
    } cases[] = {
        {Date("2081/04/01"), Date("2081/04/32"), GetMonthName("04")},
        {Date("2081/04/01"), Date("2081/05/15"), " "},
    };
    for (const auto& c : cases) {
        ReportLayout layout = StockOutLayout(c.From, c.To);
        ApplyLayoutRecipe(layout, {"Office", "Street", "01-55"});
        const PagedReport report = PageReport(layout, StockOutRecords(SomeRows()));
        // Three rows fit on one page, so every check below reads page 0.
        ASSERT_EQ(report.PageCount(), 1);
        const PlacedPage& page = report.Pages[0];
        EXPECT_EQ(page.Texts("lblMonth"), QStringList{c.Month});
        EXPECT_EQ(page.Texts("lbldate"), QStringList{"ldltM " + c.From + " b]lv " + c.To});
        EXPECT_EQ(page.Texts("lblcomname"), QStringList{"Office"});
    }
    // The layout's name stays the same whatever dates it is given.
    EXPECT_EQ(StockOutLayout(Date("2081/04/01"), Date("2081/04/09")).Name, "StockOutReports");
}

TEST(StockOutPrint, RecordsJoinQuantityAndUnitAndPlaceEveryRow)
{
    const ReportRecordSet records = StockOutRecords(SomeRows());
    ASSERT_EQ(records.Fields(), kStockOutFields);
    ASSERT_EQ(records.RowCount(), 3);
    // Row 1 is the item row: Fld3 joins its quantity and unit with one space, while rate and
    // amount keep their own fields; Fld6 of row 2 is the total.
    EXPECT_EQ(records.Value(1, "Fld3"), "9.00 Bag");
    EXPECT_EQ(records.Value(1, "Fld4"), "100.00");
    EXPECT_EQ(records.Value(1, "Fld5"), "900.00");
    EXPECT_EQ(records.Value(2, "Fld6"), "900.00");

    ReportLayout layout = StockOutLayout(Date("2081/04/01"), Date("2081/04/32"));
    const PlacedPage page = PageReport(layout, records).Pages.at(0);
    // Text2 repeats once per row, and the total's padded label keeps its spaces.
    EXPECT_EQ(page.Texts("Text2"), (QStringList{"Cash", "Rice", "        hDdf /sdM "}));
    EXPECT_EQ(page.Texts("Text3")[1], "9.00 Bag");
    EXPECT_EQ(page.Texts("Sign1"), QStringList{"tof/ ug]{"});
    EXPECT_EQ(page.Texts("Sign3"), QStringList{":jLs[t ug]{"});
    // Headings stand over their columns.
    for (int c = 1; c <= 6; ++c) {
        const auto heading = page.Named(QString("Label%1").arg(c));
        const auto cells = page.Named(QString("Text%1").arg(c));
        ASSERT_EQ(heading.size(), 1u);
        // Each Label1 to Label6 shares its left edge with the first cell of the same column and
        // ends above that cell's top.
        EXPECT_EQ(heading[0]->Rect.left(), cells[0]->Rect.left());
        EXPECT_LT(heading[0]->Rect.bottom(), cells[0]->Rect.top());
    }
}
