// A report's rows: the CSV of the reference files (cells, kind, the target's code, style) and the
// shared rule and blank rows.
#include "layout/ReportTable.h"

#include "layout/CommonRows.h"

#include <gtest/gtest.h>

namespace {

// A group, an account with an extra cell, a rule and a total with one cell styled apart.
ReportRowList SomeRows()
{
    ReportRowList rows;
    // The CSV writes this row's style as bold #ff8080: the bold flag, then the colour.
    rows.Add({{"11", "Assets", " "}, ReportRowKind::Group, GroupTarget(11), {true, kGroupColour}});
    // The comma in the name makes the CSV quote this cell, and the fourth cell makes the row one
    // cell wider than the headings.
    rows.Add({{"1101", "Cash, in hand", "100.00", "extra"},
              ReportRowKind::Account,
              AccountTarget(1101)});
    rows.Add({{"===", "===", "==="}, ReportRowKind::Rule});
    // The row style is bold with no colour, and the override on cell 2 replaces it for that cell
    // only. The CSV writes the row style, then index:style for each override.
    rows.Add({{" ", "Total", "100.00"},
              ReportRowKind::Total,
              {},
              {true, {}},
              {{2, {true, kRedColour}}}});
    return rows;
}

const QStringList kHeadings{"SN", "Name", "Amount"};

} // namespace

TEST(ReportTable, CsvWritesCellsThenKindCodeAndStyle)
{
    // The heading line is padded with empty names up to the widest row, four cells here, before
    // Kind, Code and Style. Rows with no target write code 0. With no rows the heading line gets
    // no padding.
    EXPECT_EQ(ReportCsv(kHeadings, SomeRows()),
              "SN,Name,Amount,,Kind,Code,Style\n"
              "11,Assets, ,,group,11,bold #ff8080\n"
              "1101,\"Cash, in hand\",100.00,extra,account,1101,\n"
              "===,===,===,,rule,0,\n"
              " ,Total,100.00,,total,0,bold 2:bold #ff0000\n");
    EXPECT_EQ(ReportCsv(kHeadings, ReportRowList()), "SN,Name,Amount,Kind,Code,Style\n");
}

TEST(ReportTable, RowsAnswerForTheirCellsKindCodeAndStyles)
{
    const ReportRowList rows = SomeRows();
    EXPECT_EQ(rows.RowCount(), 4);
    EXPECT_EQ(rows.CellCount(1), 4);
    EXPECT_EQ(rows.Cell(1, 3), "extra");
    // Cells and targets beyond the row or column count answer empty values.
    EXPECT_EQ(rows.Cell(1, 9), "");
    EXPECT_EQ(rows.Cell(9, 0), ""); // beyond the rows
    EXPECT_EQ(rows.Kind(0), ReportRowKind::Group);
    EXPECT_EQ(rows.Target(1), AccountTarget(1101));
    EXPECT_EQ(rows.Target(9), RowTarget{}); // beyond the rows
    EXPECT_EQ(rows.Style(0, 1), (CellStyle{true, kGroupColour}));
    // A cell without an override falls back to its row's style.
    EXPECT_EQ(rows.Style(3, 1), (CellStyle{true, {}}));
    EXPECT_EQ(rows.Style(3, 2), (CellStyle{true, kRedColour}));

    Report report;
    EXPECT_EQ(report.RowCount(), 0);
    EXPECT_TRUE(report.RowsOrNone().IsEmpty());
    // Each column pairs a heading with a width, and Headings keeps only the names, in order.
    report.Columns = {{"SN", 800}, {"Name", 6400}};
    EXPECT_EQ(report.Headings(), (QStringList{"SN", "Name"}));
}

TEST(ReportTable, SharedRowsAndPrintedDates)
{
    const ReportRow rule = RuleRow({3, 5});
    EXPECT_EQ(rule.Cells, (QStringList{"===", "====="}));
    EXPECT_EQ(rule.Kind, ReportRowKind::Rule);
    EXPECT_EQ(BlankRow(2).Cells, (QStringList{" ", " "}));
    EXPECT_EQ(BlankRow(2, QString()).Kind, ReportRowKind::Blank);

    ReportRowList rows;
    rows.Add({{"2081÷04÷05", "2081÷04÷06", "a÷b"}});
    // Only columns 0 and 1 get slashes; the third cell keeps its divider sign.
    const ReplacedCellTexts printed = PrintedDates(rows, 0, 1);
    EXPECT_EQ(printed.Cells(0), (QStringList{"2081/04/05", "2081/04/06", "a÷b"}));
    EXPECT_EQ(PrintedDate("2081÷04÷05"), "2081/04/05");
}
