// The spreadsheet export: its text (every cell of every row, an empty table, negative figures as
// numbers) and the HTML table beside it (which cell goes as a number, which as text, in which
// font). tests/widgets/ExportSpreadsheetTest.cpp reads the HTML back through LibreOffice.
#include "layout/ExportTable.h"

#include "layout/CommonRows.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>

namespace {

const std::vector<ReportColumn> kColumns = {
    {.Heading = "SN", .Script = TextScript::Latin, .HeadingScript = TextScript::Latin},
    {.Heading = "gfd", .WidthTwips = 6400},
    {.Heading = "Amount",
     .Align = LayoutAlign::Right,
     .Kind = ColumnKind::Figure,
     .Script = TextScript::Latin,
     .HeadingScript = TextScript::Latin}};

// A group, an account with an extra cell, a rule and a total.
ReportRowList SomeRows()
{
    ReportRowList rows;
    rows.Add({{"11", "Assets", " "}, ReportRowKind::Group});
    rows.Add({{"1101", "Cash, in hand", "100.00", "extra"}, ReportRowKind::Account});
    rows.Add({{"===", "===", "==="}, ReportRowKind::Rule});
    rows.Add({{" ", "Total", "100.00"}, ReportRowKind::Total});
    return rows;
}

// The HTML of one line's cells, between <tr> and </tr>.
QString HtmlRow(const QStringList& cells, const std::vector<ExportColumn>& columns)
{
    ExportTable table;
    table.AddLine(cells, columns);
    const QString html = QString::fromLatin1(table.Html());
    const qsizetype start = html.indexOf("<tr>") + 4;
    return html.mid(start, html.indexOf("</tr>") - start);
}

const QString kLegacyFont = "<font face=\"" + LegacyFontName + "\">";

} // namespace

TEST(ExportTable, TextHasEveryCellOfEveryRowAndTheHeadingsOfAnEmptyTable)
{
    const ReportRowList rows = SomeRows();
    EXPECT_EQ(ReportExport(kColumns, rows).Text(), "SN\tgfd\tAmount\r\n"
                                                   "11\tAssets\t \r\n"
                                                   "1101\tCash, in hand\t100.00\textra\r\n"
                                                   "===\t===\t===\r\n"
                                                   " \tTotal\t100.00");
    EXPECT_EQ(ReportExport(kColumns, ReportRowList()).Text(), "SN\tgfd\tAmount\r\n");
    EXPECT_EQ(ListExport(kColumns, {}).Text(), "SN\tgfd\tAmount");
    EXPECT_EQ(ListExport(kColumns, {{"1", "gub"}}).Text(), "SN\tgfd\tAmount\r\n1\tgub");

    QList<int> counted;
    ReportExport(
        kColumns, rows, [&](int n) { counted << n; }, 2);
    EXPECT_EQ(counted, (QList<int>{2, 4}));
}

// A negative figure, drawn in brackets as "-" + figure + "_", goes out as a plain negative
// number that a spreadsheet sums; texts in brackets and every other figure go as shown, and so
// does a figure's look-alike in a column that holds no figures.
TEST(ExportTable, TextWritesNegativeFiguresAsNumbers)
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
        rows.Add({{"1", shown, shown}, ReportRowKind::Plain});
        EXPECT_EQ(ReportExport({{.Heading = "SN"},
                                {.Heading = "Amount", .Kind = ColumnKind::Figure},
                                {.Heading = "Name"}},
                               rows)
                      .Text(),
                  "SN\tAmount\tName\r\n1\t" + exported + "\t" + shown)
            << shown.toStdString();
    }
}

// Only a figure in a column of figures is a number, in the format of the separators and
// decimals it shows; a code, a rule, a date, a marked balance or a figure too long for a double
// stays text ("@"), in the legacy font when its column is legacy.
TEST(ExportTable, HtmlGivesFiguresAsNumbersAndEveryOtherCellAsTextInItsFont)
{
    const ExportColumn figures{ColumnKind::Figure, TextScript::Latin};
    const ExportColumn legacyFigures{ColumnKind::Figure, TextScript::Legacy};
    const ExportColumn latin{ColumnKind::Text, TextScript::Latin};
    const ExportColumn legacy{ColumnKind::Text, TextScript::Legacy};
    const QString text = "<td sdnum=\"1033;0;@\">";
    const struct {
        QString shown;
        ExportColumn column;
        QString html;
    } cases[] = {
        {"1,234.50", figures, "<td sdval=\"1234.50\" sdnum=\"1033;0;#,##0.00\">1,234.50</td>"},
        {"-55000.50_", figures, "<td sdval=\"-55000.50\" sdnum=\"1033;0;0.00\">-55000.50</td>"},
        {"-1,234,567.5_", legacyFigures,
         "<td sdval=\"-1234567.5\" sdnum=\"1033;0;#,##0.0\">-1,234,567.5</td>"},
        {"0.00", legacyFigures, "<td sdval=\"0.00\" sdnum=\"1033;0;0.00\">0.00</td>"},
        {"-0.10", figures, "<td sdval=\"-0.10\" sdnum=\"1033;0;0.00\">-0.10</td>"},
        {"12", figures, "<td sdval=\"12\" sdnum=\"1033;0;0\">12</td>"},
        {"0", figures, "<td sdval=\"0\" sdnum=\"1033;0;0\">0</td>"},
        {"999999999999999", figures,
         "<td sdval=\"999999999999999\" sdnum=\"1033;0;0\">999999999999999</td>"},
        {"1234567890123456", figures, text + "1234567890123456</td>"},
        {"0001", figures, text + "0001</td>"},
        {"00.50", figures, text + "00.50</td>"},
        {"1,23.00", figures, text + "1,23.00</td>"},
        {"1e+20", figures, text + "1e+20</td>"},
        {"12.", figures, text + "12.</td>"},
        {"-12.5.1_", figures, text + "-12.5.1_</td>"},
        {"===========", figures, text + "===========</td>"},
        {"===========", legacyFigures, text + kLegacyFont + "===========</font></td>"},
        {"150.00*]", legacyFigures, text + kLegacyFont + "150.00*]</font></td>"},
        {"1,234.50", latin, text + "1,234.50</td>"},
        {"0001", latin, text + "0001</td>"},
        {"=SUM(A1:A9)", latin, text + "=SUM(A1:A9)</td>"},
        {"-----", latin, text + "-----</td>"},
        {"2081/04/05", latin, text + "2081/04/05</td>"},
        {"2081\u00F704\u00F705", legacy, text + kLegacyFont + "2081&#247;04&#247;05</font></td>"},
        {"gub & <a}+s>", legacy, text + kLegacyFont + "gub &amp; &lt;a}+s&gt;</font></td>"},
        {"\u0192\u20AC\U0001F600", latin, text + "&#402;&#8364;&#128512;</td>"},
        {" ", legacy, "<td></td>"},
        {"", figures, "<td></td>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlRow({c.shown}, {c.column}).toStdString(), c.html.toStdString())
            << c.shown.toStdString();
    // A cell beyond the columns is a legacy text.
    EXPECT_EQ(HtmlRow({"1", "gub"}, {figures}).toStdString(),
              ("<td sdval=\"1\" sdnum=\"1033;0;0\">1</td>" + text + kLegacyFont + "gub</font></td>")
                  .toStdString());
}

// One HTML document of plain ASCII, a row for every line of the text (the empty line of an
// empty report too), the headings in their own scripts and with the columns' widths in pixels.
TEST(ExportTable, HtmlHasARowForEveryLineAndTheHeadingsInTheirScripts)
{
    ExportTable table;
    table.AddLine("sfof{no", TextScript::Legacy);
    AddReportLines(table, kColumns, ReportRowList());
    EXPECT_EQ(table.LineCount(), 3);
    EXPECT_EQ(table.Text(), "sfof{no\r\nSN\tgfd\tAmount\r\n");

    const QByteArray html = table.Html();
    EXPECT_TRUE(html.startsWith("<html>"));
    EXPECT_TRUE(html.trimmed().endsWith("</table></body></html>"));
    EXPECT_TRUE(std::all_of(html.begin(), html.end(), [](char c) { return uchar(c) < 128; }));
    const qsizetype start = html.indexOf("<table>\n") + 8;
    const QString text = "<td sdnum=\"1033;0;@\">";
    EXPECT_EQ(html.mid(start, html.indexOf("</table>") - start).toStdString(),
              ("<tr>" + text + kLegacyFont + "sfof{no</font></td></tr>\n" + "<tr>" + text +
               "SN</td><td width=\"426\" sdnum=\"1033;0;@\">" + kLegacyFont + "gfd</font></td>" +
               text + "Amount</td></tr>\n" + "<tr></tr>\n")
                  .toStdString());

    EXPECT_EQ(ExportCellColumns(kColumns),
              (std::vector<ExportColumn>{{ColumnKind::Text, TextScript::Latin},
                                         {ColumnKind::Text, TextScript::Legacy},
                                         {ColumnKind::Figure, TextScript::Latin}}));
}

// Beyond its bound of cells a table has no HTML (a spreadsheet would take minutes over it), and
// its text stays whole.
TEST(ExportTable, ATableTooLargeForTheSpreadsheetHasTheTextAlone)
{
    const QStringList line(10, "1.00");
    ExportTable table;
    for (qsizetype c = 0; c < ExportTable::kMostHtmlCells; c += line.size())
        table.AddLine(line, ExportCellColumns(kColumns));
    EXPECT_EQ(table.Html().count("<td"), ExportTable::kMostHtmlCells);
    table.AddLine(QStringList{"0001"});
    EXPECT_TRUE(table.Html().isEmpty());
    EXPECT_EQ(table.LineCount(), ExportTable::kMostHtmlCells / 10 + 1);
    EXPECT_TRUE(table.Text().endsWith("1.00\r\n0001"));
}

// Each line's cells read back typed by the columns it was added under, with the headings'
// widths; a line of no cells has none.
TEST(ExportTable, LinesGiveTheirCellsTypedByTheirColumns)
{
    ExportTable table;
    table.AddLine("sfof{no", TextScript::Legacy);
    AddReportLines(table, kColumns, SomeRows());
    table.AddLine(QStringList());
    ASSERT_EQ(table.LineCount(), 7);
    EXPECT_EQ(table.ColumnCount(), 4);
    EXPECT_EQ(table.ColumnWidthTwips(1), 6400);
    EXPECT_EQ(table.ColumnWidthTwips(3), 0);

    EXPECT_EQ(table.Cells(0), (std::vector<ExportCell>{
                                  {ExportCellType::Text, "sfof{no", 0, {}, TextScript::Legacy}}));
    EXPECT_EQ(
        table.Cells(3),
        (std::vector<ExportCell>{{ExportCellType::Text, "1101", 0, {}, TextScript::Latin},
                                 {ExportCellType::Text, "Cash, in hand", 0, {}, TextScript::Legacy},
                                 {ExportCellType::Number, "100.00", 100, "0.00", TextScript::Latin},
                                 {ExportCellType::Text, "extra", 0, {}, TextScript::Legacy}}));
    EXPECT_EQ(table.Cells(2)[2], ExportCell{});
    EXPECT_TRUE(table.Cells(6).empty());
}

// Each cell goes out by its column's kind, whatever its text or its column's alignment: a
// figure column's cells in the figure formats as numbers (a marked negative as a plain one),
// every other cell of it as a text in the column's font; a code with its zeros; a date with "/"
// in the ordinary font and as stored in the legacy font; names as shown, leading blanks and
// markup characters kept.
TEST(ExportTable, EachCellGoesOutByItsColumnsKind)
{
    const QString stored = QString::fromUtf8("2081\u00F704\u00F710");
    const auto column = [](ColumnKind kind, TextScript script,
                           LayoutAlign align = LayoutAlign::Left) {
        return ReportColumn{.Heading = "H", .Align = align, .Kind = kind, .Script = script};
    };
    const ReportColumn figure = column(ColumnKind::Figure, TextScript::Latin);
    const ReportColumn legacyFigure = column(ColumnKind::Figure, TextScript::Legacy);
    const ReportColumn code = column(ColumnKind::Code, TextScript::Latin, LayoutAlign::Right);
    const ReportColumn latinDate = column(ColumnKind::Date, TextScript::Latin);
    const ReportColumn legacyDate = column(ColumnKind::Date, TextScript::Legacy);
    const ReportColumn latin = column(ColumnKind::Text, TextScript::Latin, LayoutAlign::Right);
    const ReportColumn legacy = column(ColumnKind::Text, TextScript::Legacy);
    const QString text = "<td sdnum=\"1033;0;@\">";
    const auto number = [](const QString& exported, double value, const QString& format) {
        return ExportCell{ExportCellType::Number, exported, value, format, TextScript::Latin};
    };
    const auto textCell = [](const QString& exported, TextScript script) {
        return ExportCell{ExportCellType::Text, exported, 0, {}, script};
    };
    const struct {
        const char* what;
        QString shown;
        ReportColumn column;
        ExportCell cell;
        QString html;
    } cases[] = {
        {"a figure", "1,234.50", figure, number("1,234.50", 1234.5, "#,##0.00"),
         "<td sdval=\"1234.50\" sdnum=\"1033;0;#,##0.00\">1,234.50</td>"},
        {"a negative", "-80.00", figure, number("-80.00", -80, "0.00"),
         "<td sdval=\"-80.00\" sdnum=\"1033;0;0.00\">-80.00</td>"},
        {"a zero", "0.00", figure, number("0.00", 0, "0.00"),
         "<td sdval=\"0.00\" sdnum=\"1033;0;0.00\">0.00</td>"},
        {"a marked negative", "-1,645.00_", figure, number("-1,645.00", -1645, "#,##0.00"),
         "<td sdval=\"-1645.00\" sdnum=\"1033;0;#,##0.00\">-1,645.00</td>"},
        {"a legacy figure",
         "20",
         legacyFigure,
         {ExportCellType::Number, "20", 20, "0", TextScript::Legacy},
         "<td sdval=\"20\" sdnum=\"1033;0;0\">20</td>"},
        {"a balance with its side", "1000.00 *]", legacyFigure,
         textCell("1000.00 *]", TextScript::Legacy), text + kLegacyFont + "1000.00 *]</font></td>"},
        {"a rule among figures", "======", figure, textCell("======", TextScript::Latin),
         text + "======</td>"},
        {"a code with leading zeros", "0011", code, textCell("0011", TextScript::Latin),
         text + "0011</td>"},
        {"a code that reads as a figure", "12345", code, textCell("12345", TextScript::Latin),
         text + "12345</td>"},
        {"a date in the ordinary font", stored, latinDate,
         textCell("2081/04/10", TextScript::Latin), text + "2081/04/10</td>"},
        {"a date in the legacy font", stored, legacyDate, textCell(stored, TextScript::Legacy),
         text + kLegacyFont + "2081&#247;04&#247;10</font></td>"},
        {"a figure in a text column", "100.00", latin, textCell("100.00", TextScript::Latin),
         text + "100.00</td>"},
        {"a legacy name", "gub vftf", legacy, textCell("gub vftf", TextScript::Legacy),
         text + kLegacyFont + "gub vftf</font></td>"},
        {"an indented name", "  gub vftf sub -1_", legacy,
         textCell("  gub vftf sub -1_", TextScript::Legacy),
         text + kLegacyFont + "  gub vftf sub -1_</font></td>"},
        {"a name with markup", "Ram & \"Sita\" <Co>", latin,
         textCell("Ram & \"Sita\" <Co>", TextScript::Latin),
         text + "Ram &amp; \"Sita\" &lt;Co&gt;</td>"},
        {"a blank", " ", latinDate, {}, "<td></td>"},
    };
    for (const auto& c : cases) {
        ReportRowList rows;
        rows.Add({{c.shown}});
        const ExportTable table = ReportExport({c.column}, rows);
        EXPECT_EQ(table.Cells(1), std::vector<ExportCell>{c.cell}) << c.what;
        EXPECT_TRUE(table.Text().endsWith("\r\n" + (c.shown == " " ? c.shown : c.cell.Text)))
            << c.what;
        const QString html = QString::fromLatin1(table.Html());
        const qsizetype row = html.lastIndexOf("<tr>") + 4;
        EXPECT_EQ(html.mid(row, html.lastIndexOf("</tr>") - row).toStdString(),
                  c.html.toStdString())
            << c.what;
    }
}

// The figure formats: digits with or without thousands separators, a point with decimals, a
// sign; at most 15 digits.
TEST(ExportTable, FiguresAreTheReportsFigureFormatsAlone)
{
    for (const char* figure :
         {"0", "0.00", "-0.10", "7", "1234", "1,234", "1,234.50", "12,345,678.9", "-55000.50",
          "999,999,999,999,999", "99999999999999.9"})
        EXPECT_TRUE(IsExportFigure(figure)) << figure;
    for (const char* other :
         {"", "-", "01", "0,123", "1,23", "1234,567", "1,2345", "1,234,", "1.", ".5", "1.2.3",
          "1,000000000000000", "1234567890123456", " 1", "1 ", "1.00\n", "+1", "1e5", "12-"})
        EXPECT_FALSE(IsExportFigure(other)) << other;
    EXPECT_FALSE(IsExportFigure(QString::fromUtf8("\u0661\u0662"))); // digits of another script
}
