// The printed stock list: which cells of a list row fill its eight columns for each report,
// the layout's eight boxes bound in order, and its title by report.
#include "inventory/StockPrint.h"

#include "layout/LayoutItem.h"

#include <gtest/gtest.h>

namespace {

ReportRow Row()
{
    ReportRow row;
    for (int c = 1; c <= kStockReportColumns; ++c)
        row.Cells << QString("c%1").arg(c);
    return row;
}

} // namespace

TEST(StockPrint, EightColumnsOfEachReport)
{
    const struct {
        StockReportKind Kind;
        QStringList Printed;
    } cases[] = {
        // code, name, unit, in, out, closing quantity, closing rate, closing value
        {StockReportKind::Position, {"c1", "c2", "c3", "c7", "c10", "c13", "c14", "c15"}},
        // code, name, unit, purchases, sales, closing quantity, rate, amount
        {StockReportKind::Summary, {"c1", "c2", "c3", "c5", "c6", "c7", "c8", "c9"}},
    };
    for (const auto& c : cases) {
        const ReportRecordSet records =
            ReportPrintRecords(ReportRowList({Row(), Row()}), StockPrintRecipe(c.Kind));
        ASSERT_EQ(records.RowCount(), 2);
        EXPECT_EQ(records.Fields(), kStockPrintFields);
        for (int f = 0; f < 8; ++f)
            EXPECT_EQ(records.Value(1, f), c.Printed[f]) << f;
    }

    const ReportLayout layout = StockPrintLayout("title", "2081\u00F704\u00F701", false);
    EXPECT_EQ(layout.Recipe.Page, PageKind::PortraitA4);
    for (int i = 1; i <= 8; ++i) {
        const LayoutItem* box = layout.FindItem(QString("Text%1").arg(i));
        ASSERT_NE(box, nullptr) << i;
        EXPECT_EQ(box->DataField, kStockPrintFields[i - 1]);
    }
    EXPECT_EQ(layout.FindItem("Label6")->Text, "af+sL ");
    EXPECT_EQ(layout.FindItem("lblfund")->Text, "title");
    EXPECT_EQ(layout.FindItem("lbldate")->Text, "ldltM 2081\u00F704\u00F701");
}

TEST(StockPrint, TitleByReport)
{
    EXPECT_EQ(StockPrintTitle(StockReportKind::Summary, {}), ";Dklt tyf df}Hbft ljj/)f");
    EXPECT_EQ(StockPrintTitle(StockReportKind::Position, {}), "lkmN*df k&fpg ;lsg] ;fdfg ljj/)f");
    EXPECT_EQ(StockPrintTitle(StockReportKind::FieldStores, "003 Hill"),
              "lkmN*df ePsf] ;fdfg ljj/)f -003 Hill_");
    EXPECT_EQ(StockPrintTitle(StockReportKind::FieldStores, kStockAllChoice),
              "lkmN*df ePsf] ;fdfg ljj/)f");
    EXPECT_EQ(StockPrintTitle(StockReportKind::FieldStores, "000 None"),
              "lkmN*df ePsf] ;fdfg ljj/)f");
}
