// A report's rows: the export text (extra cells included, an empty table, negative figures as
// numbers), the CSV of the reference files (cells, kind, the target's code, style) and the shared
// rule and blank rows.
#include "layout/ReportTable.h"

#include "layout/CommonRows.h"

#include <gtest/gtest.h>

namespace {

// A group, an account with an extra cell, a rule and a total with one cell styled apart.
ReportRowList SomeRows()
{
    ReportRowList rows;
    rows.Add({{"11", "Assets", " "}, ReportRowKind::Group, GroupTarget(11), {true, kGroupColour}});
    rows.Add({{"1101", "Cash, in hand", "100.00", "extra"},
              ReportRowKind::Account,
              AccountTarget(1101)});
    rows.Add({{"===", "===", "==="}, ReportRowKind::Rule});
    rows.Add({{" ", "Total", "100.00"},
              ReportRowKind::Total,
              {},
              {true, {}},
              {{2, {true, kRedColour}}}});
    return rows;
}

const QStringList kHeadings{"SN", "Name", "Amount"};

} // namespace

TEST(ReportTable, ExportHasEveryCellOfEveryRowAndTheHeadingsOfAnEmptyTable)
{
    const ReportRowList rows = SomeRows();
    EXPECT_EQ(ReportExportText(kHeadings, rows), "SN\tName\tAmount\r\n"
                                                 "11\tAssets\t \r\n"
                                                 "1101\tCash, in hand\t100.00\textra\r\n"
                                                 "===\t===\t===\r\n"
                                                 " \tTotal\t100.00");
    EXPECT_EQ(ReportExportText(kHeadings, ReportRowList()), "SN\tName\tAmount\r\n");

    QList<int> counted;
    ReportExportText(
        kHeadings, rows, [&](int n) { counted << n; }, 2);
    EXPECT_EQ(counted, (QList<int>{2, 4}));
}

// A negative figure, drawn in brackets as "-" + figure + "_", goes out as a plain negative
// number that a spreadsheet sums; texts in brackets and every other figure go as shown.
TEST(ReportTable, ExportWritesNegativeFiguresAsNumbers)
{
    const std::pair<QString, QString> cells[] = {
        {"-55000.50_", "-55000.50"},
        {"-1_", "-1"},
        {"-1,234.50_", "-1,234.50"},
        {"0.00", "0.00"},
        {"1,234.50", "1,234.50"},
        {"-0.10", "-0.10"},
        {"150.00*]", "150.00*]"},
        {" -3_", " -3_"},                                     // a count after a name
        {"gub -3_", "gub -3_"},                               // a name and its count
        {"-gub tyf a}+s_", "-gub tyf a}+s_"},                 // a legacy text in brackets
        {"-2081\u00F701\u00F701_", "-2081\u00F701\u00F701_"}, // a date in brackets
        {"-_", "-_"},
        {"-12.5.1_", "-12.5.1_"},
        {"", ""},
    };
    for (const auto& [shown, exported] : cells) {
        ReportRowList rows;
        rows.Add({{"1", shown}, ReportRowKind::Plain});
        EXPECT_EQ(ReportExportText({"SN", "Amount"}, rows), "SN\tAmount\r\n1\t" + exported)
            << shown.toStdString();
    }
}

TEST(ReportTable, CsvWritesCellsThenKindCodeAndStyle)
{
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
    EXPECT_EQ(rows.Cell(1, 9), "");
    EXPECT_EQ(rows.Cell(9, 0), ""); // beyond the rows
    EXPECT_EQ(rows.Kind(0), ReportRowKind::Group);
    EXPECT_EQ(rows.Target(1), AccountTarget(1101));
    EXPECT_EQ(rows.Target(9), RowTarget{}); // beyond the rows
    EXPECT_EQ(rows.Style(0, 1), (CellStyle{true, kGroupColour}));
    EXPECT_EQ(rows.Style(3, 1), (CellStyle{true, {}}));
    EXPECT_EQ(rows.Style(3, 2), (CellStyle{true, kRedColour}));

    Report report;
    EXPECT_EQ(report.RowCount(), 0);
    EXPECT_TRUE(report.RowsOrNone().IsEmpty());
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
    const ReplacedCellTexts printed = PrintedDates(rows, 0, 1);
    EXPECT_EQ(printed.Cells(0), (QStringList{"2081/04/05", "2081/04/06", "a÷b"}));
    EXPECT_EQ(PrintedDate("2081÷04÷05"), "2081/04/05");
}
