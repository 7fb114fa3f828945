// The print recipe: which cells go into which fields, and the options of the reports that print
// otherwise, as one table; the layout's boxes, sums and labels bound.
#include "layout/ReportPrint.h"

#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"

#include <gtest/gtest.h>

namespace {

// Each row has five cells, so a recipe naming fewer fields shows only the leading cells. The
// voucher line is the only row given a colour, and the row-mark case depends on that.
ReportRowList Statement()
{
    ReportRowList rows;
    rows.Add({{"1", "Opening", "1,234.50", " ", "1,234.50*]="}});
    rows.Add({{"2", "Sales", " ", "34.00", "1,200.50qm]="},
              ReportRowKind::VoucherLine,
              VoucherTarget(7, 1),
              {false, kRedColour}});
    rows.Add({{"===========", "====", "===", "===", "==="}, ReportRowKind::Rule});
    rows.Add({{" ", "Total", "1,234.50", "34.00", " "}, ReportRowKind::Total});
    return rows;
}

// The records as lines of fields joined by "|".
QStringList Lines(const ReportRecordSet& records)
{
    // Gives one line per record and one value per field, empty values included, so an empty number
    // field shows as two adjacent separators.
    QStringList lines;
    for (int r = 0; r < records.RowCount(); ++r) {
        QStringList values;
        for (int f = 0; f < records.Fields().size(); ++f)
            values << records.Value(r, f);
        lines << values.join('|');
    }
    return lines;
}

} // namespace

TEST(ReportPrint, RecipeOptionsAsOneTable)
{
    const QStringList five{"SN", "AcName", "Debit", "Credit", "Balance"};
    // With LeaveOutFirstCell the fields start at cell 1, and StopAtRule drops the rule and the
    // total after it. Number fields turn blank and rule cells into empty values and lose the
    // thousands separator, and the lower-case credit still selects the Credit column. Cells {2, 3}
    // joins two cells with one space, so the opening row's 1,234.50 and its blank give 1,234.50
    // followed by two spaces.
    const struct {
        const char* What;
        ReportPrintRecipe Recipe;
        QStringList Lines;
    } cases[] = {
        {"every row, cells in order; further cells ignored",
         {.Fields = {"SN", "AcName", "Amount"}},
         {"1|Opening|1,234.50", "2|Sales| ", "===========|====|===", " |Total|1,234.50"}},
        {"first column left out, stop at the rule",
         {.Fields = {"AcName", "Debit"}, .LeaveOutFirstCell = true, .StopAtRule = true},
         {"Opening|1,234.50", "Sales| "}},
        {"amounts as numbers without separators",
         {.Fields = five, .NumberFields = {"Debit", "credit"}},
         {"1|Opening|1234.50||1,234.50*]=", "2|Sales||34.00|1,200.50qm]=", "===========|====|||===",
          " |Total|1234.50|34.00| "}},
        {"markers as Dr and Cr",
         {.Fields = five, .SideMarksAsDrCr = true},
         {"1|Opening|1,234.50| |1,234.50Dr", "2|Sales| |34.00|1,200.50Cr",
          "===========|====|===|===|===", " |Total|1,234.50|34.00| "}},
        {"cells picked and joined, the coloured rows marked",
         {.Fields = {"Name", "Both", "Mark"},
          .Cells = {{1}, {2, 3}},
          .ColouredRowMark = ReportPrintRecipe::RowMark{"Mark", "*"}},
         {"Opening|1,234.50  |", "Sales|  34.00|*", "====|=== ===|", "Total|1,234.50 34.00|"}},
    };
    const ReportRowList rows = Statement();
    for (const auto& c : cases) {
        const ReportRecordSet records = ReportPrintRecords(rows, c.Recipe);
        // In every case the record set's fields are exactly the recipe's list, whatever cells the
        // recipe drops.
        EXPECT_EQ(records.Fields(), c.Recipe.Fields) << c.What;
        EXPECT_EQ(Lines(records), c.Lines) << c.What;
    }
    // With no rows the set is empty, even though the recipe names five fields.
    EXPECT_TRUE(ReportPrintRecords(ReportRowList(), {.Fields = five}).IsEmpty());
}

TEST(ReportPrint, BindsBoxesSumsAndLabels)
{
    ReportLayout layout("Test");
    // The items are named text1 and lblcap, but the binding and the lookups below use Text1 and
    // lblCap. Binding and Item must therefore match names regardless of case.
    auto& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 600).Items;
    head.push_back(LayoutItem::MakeLabel("lblcap", "design", 0, 0, 1000, 300));
    auto& detail = layout.AddBand(LayoutBandKind::Detail, "Section1", 300).Items;
    detail.push_back(LayoutItem::MakeField("text1", {}, 0, 0, 1000, 300));
    detail.push_back(LayoutItem::MakeField("Text2", {}, 1000, 0, 1000, 300));
    layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 300)
        .Items.push_back(LayoutItem::MakeSum("Function1", {}, 1000, 0, 1000, 300));

    // The detail boxes take the recipe's fields in the order the boxes were added, text1 then
    // Text2. The footer sum and the header label are bound by their names.
    BindReportPrint(layout, {.Fields = {"SN", "Debit"},
                             .FooterSums = {{"Function1", "Debit"}},
                             .HeaderLabels = {{"lblCap", "Trial Balance"}}});
    EXPECT_EQ(layout.Item("Text1").DataField, "SN");
    EXPECT_EQ(layout.Item("Text2").DataField, "Debit");
    EXPECT_EQ(layout.Item("Function1").DataField, "Debit");
    EXPECT_EQ(layout.Item("lblcap").Text, "Trial Balance");

    // A recipe with more fields than the layout has detail boxes, three against two here, throws
    // invalid_argument.
    EXPECT_THROW(BindReportPrint(layout, {.Fields = {"SN", "Debit", "Credit"}}),
                 std::invalid_argument);
}
