// The export's workbook read without the spreadsheet: an .xlsx is a zip of XML parts, read here
// through unzip (scripts/setup installs it). A list far above the clipboard HTML's limit still
// has every cell typed: figures as numbers in their format, codes as text in the ordinary font,
// names as text in the legacy font, the columns in the report's widths.
// tests/reports/ExportSpreadsheetTest.cpp reads a workbook back through LibreOffice Calc.
#include "layout/ExportWorkbook.h"

#include "text/LegacyText.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// A part of the zip, through unzip.
QByteArray ZipPart(const QString& zip, const QString& part)
{
    const QString unzip = QStandardPaths::findExecutable("unzip");
    if (unzip.isEmpty()) {
        ADD_FAILURE() << "unzip is not installed: scripts/setup installs it";
        return {};
    }
    QProcess process;
    process.start(unzip, {"-p", zip, part});
    EXPECT_TRUE(process.waitForFinished(120000));
    return process.readAllStandardOutput();
}

// A cell's style as the workbook's styles part gives it.
struct CellStyleOfSheet {
    QString NumberFormat; // the format code, "General" for none
    QString Font;
};

// The styles part's cell formats, in order (a cell's "s" is an index into them).
std::vector<CellStyleOfSheet> CellStyles(const QByteArray& xml)
{
    std::map<int, QString> formats = {{0, "General"}, {49, "@"}};
    QStringList fonts;
    std::vector<CellStyleOfSheet> styles;
    QString in; // the list being read
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        const QXmlStreamAttributes a = r.attributes();
        if (r.name() == u"numFmt")
            formats[a.value("numFmtId").toInt()] = a.value("formatCode").toString();
        else if (r.name() == u"fonts" || r.name() == u"cellXfs" || r.name() == u"cellStyleXfs")
            in = r.name().toString();
        else if (in == u"fonts" && r.name() == u"name")
            fonts << a.value("val").toString();
        else if (in == u"cellXfs" && r.name() == u"xf")
            styles.push_back(
                {formats[a.value("numFmtId").toInt()], fonts.value(a.value("fontId").toInt())});
    }
    return styles;
}

// A cell of the sheet: its style, whether it is a number, and its value or text.
struct SheetXmlCell {
    int Style = 0;
    bool Number = false;
    QString Content;
};

// The sheet's cells by row and column (from 0), and its columns' widths in characters.
struct SheetXml {
    std::map<std::pair<int, int>, SheetXmlCell> Cells;
    std::map<int, double> Widths;
};

std::pair<int, int> CellPlace(const QString& reference)
{
    int column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i)
        column = column * 26 + (reference[i].unicode() - 'A' + 1);
    return {reference.mid(i).toInt() - 1, column - 1};
}

SheetXml ReadSheet(const QByteArray& xml)
{
    SheetXml sheet;
    QXmlStreamReader r(xml);
    SheetXmlCell* cell = nullptr;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        const QXmlStreamAttributes a = r.attributes();
        if (r.name() == u"col") {
            for (int c = a.value("min").toInt(); c <= a.value("max").toInt(); ++c)
                sheet.Widths[c - 1] = a.value("width").toDouble();
        } else if (r.name() == u"c") {
            cell = &sheet.Cells[CellPlace(a.value("r").toString())];
            cell->Style = a.value("s").toInt();
            cell->Number = a.value("t").isEmpty() || a.value("t") == u"n";
        } else if (cell && (r.name() == u"v" || r.name() == u"t")) {
            cell->Content = r.readElementText();
        }
    }
    return sheet;
}

} // namespace

TEST(ExportWorkbook, AListAboveTheHtmlLimitKeepsEveryCellTyped)
{
    const std::vector<ExportColumn> columns = {
        {.Kind = ColumnKind::Code, .Script = TextScript::Latin, .WidthTwips = 1500},
        {.Kind = ColumnKind::Figure, .Script = TextScript::Latin},
        {.Script = TextScript::Legacy, .WidthTwips = 4500}};
    ExportTable table;
    constexpr int kLines = 40000;
    for (int n = 0; n < kLines; ++n)
        table.AddLine({QString("0%1").arg(n, 5, 10, QChar('0')),
                       QString("1,%1.50").arg(n % 1000, 3, 10, QChar('0')),
                       "  gub " + QString::number(n)},
                      columns);
    ASSERT_GT(qsizetype(kLines) * 3, ExportTable::kMostHtmlCells);
    ASSERT_TRUE(table.Html().isEmpty());

    QTemporaryDir folder;
    const QString path = folder.filePath("list.xlsx");
    ASSERT_EQ(WriteExportWorkbook(table, path).toStdString(), "");
    const std::vector<CellStyleOfSheet> styles = CellStyles(ZipPart(path, "xl/styles.xml"));
    const SheetXml sheet = ReadSheet(ZipPart(path, "xl/worksheets/sheet1.xml"));
    ASSERT_EQ(sheet.Cells.size(), size_t(kLines) * 3);
    const auto style = [&](const SheetXmlCell& cell) {
        return size_t(cell.Style) < styles.size() ? styles[size_t(cell.Style)] : CellStyleOfSheet{};
    };
    int wrong = 0;
    for (int n = 0; n < kLines; ++n) {
        const SheetXmlCell& code = sheet.Cells.at({n, 0});
        const SheetXmlCell& amount = sheet.Cells.at({n, 1});
        const SheetXmlCell& name = sheet.Cells.at({n, 2});
        // Only the first wrong line is told in full.
        const bool right =
            !code.Number && code.Content == QString("0%1").arg(n, 5, 10, QChar('0')) &&
            style(code).NumberFormat == "@" && style(code).Font != LegacyFontName &&
            amount.Number && amount.Content.toDouble() == 1000 + n % 1000 + 0.5 &&
            style(amount).NumberFormat == "#,##0.00" && !name.Number &&
            name.Content == "  gub " + QString::number(n) && style(name).Font == LegacyFontName;
        if (!right && wrong++ == 0)
            ADD_FAILURE() << "line " << n << ": " << code.Content.toStdString() << " "
                          << amount.Content.toStdString() << " \"" << name.Content.toStdString()
                          << "\" in " << style(name).Font.toStdString();
    }
    EXPECT_EQ(wrong, 0);
    // 1,500 and 4,500 twips: 100 and 300 pixels, the second column the sheet's own.
    EXPECT_EQ(sheet.Widths.count(1), 0U);
    ASSERT_TRUE(sheet.Widths.count(0) && sheet.Widths.count(2));
    EXPECT_NEAR(sheet.Widths.at(2) / sheet.Widths.at(0), 3.0, 0.1);
}

// A list of more lines than a sheet holds is not written.
TEST(ExportWorkbook, AListLongerThanASheetIsNotWritten)
{
    ExportTable table;
    for (int n = 0; n <= kMostWorkbookRows; ++n)
        table.AddLine(QStringList{});
    EXPECT_FALSE(FitsWorkbook(table));
    QTemporaryDir folder;
    const QString path = folder.filePath("list.xlsx");
    EXPECT_FALSE(WriteExportWorkbook(table, path).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
    table = {};
    table.AddLine(QStringList{"1"});
    EXPECT_TRUE(FitsWorkbook(table));
}

// A name pasted from a spreadsheet keeps its TAB and line break as made: it stays one cell in
// the HTML and in the workbook, the figure after it a number in its own column; only the
// clipboard's text has blanks in their place.
TEST(ExportWorkbook, ATabOrLineBreakInANameMovesNoCell)
{
    const std::vector<ExportColumn> columns = {
        {.Kind = ColumnKind::Code, .Script = TextScript::Latin},
        {.Script = TextScript::Legacy},
        {.Kind = ColumnKind::Figure, .Script = TextScript::Latin}};
    const QString name = "gub\tvftf\nljj/)f\r\n";
    ExportTable table;
    table.AddLine({"Code", "Name", "Amount"}, {});
    table.AddLine({"0101", name, "1,234.00"}, columns);
    table.AddLine({"0102", "\t", "-5.00_"}, columns);

    EXPECT_EQ(table.Text(), "Code\tName\tAmount\r\n0101\tgub vftf ljj/)f  \t1,234.00\r\n"
                            "0102\t \t-5.00");
    EXPECT_EQ(table.ColumnCount(), 3);
    ASSERT_EQ(table.Cells(1).size(), 3U);
    EXPECT_EQ(table.Cells(1)[1].Text, name);
    EXPECT_EQ(table.Cells(2)[1], ExportCell{});

    const QString html = QString::fromLatin1(table.Html());
    const QStringList rows = html.split("<tr>").mid(1);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].count("<td"), 3);
    EXPECT_TRUE(rows[1].contains("gub\tvftf\nljj/)f"));
    EXPECT_TRUE(rows[1].contains("<td sdval=\"1234.00\" sdnum=\"1033;0;#,##0.00\">1,234.00</td>"));
    EXPECT_TRUE(rows[2].contains("<td sdval=\"-5.00\""));

    QTemporaryDir folder;
    const QString path = folder.filePath("list.xlsx");
    ASSERT_EQ(WriteExportWorkbook(table, path).toStdString(), "");
    const SheetXml sheet = ReadSheet(ZipPart(path, "xl/worksheets/sheet1.xml"));
    EXPECT_EQ(sheet.Cells.count({1, 3}) + sheet.Cells.count({2, 3}), 0U);
    ASSERT_TRUE(sheet.Cells.count({1, 1}) && sheet.Cells.count({1, 2}) &&
                sheet.Cells.count({2, 2}));
    EXPECT_FALSE(sheet.Cells.at({1, 1}).Number);
    EXPECT_TRUE(sheet.Cells.at({1, 1}).Content.startsWith("gub\tvftf\nljj/)f"));
    EXPECT_TRUE(sheet.Cells.at({1, 2}).Number);
    EXPECT_EQ(sheet.Cells.at({1, 2}).Content.toDouble(), 1234);
    EXPECT_EQ(sheet.Cells.at({2, 2}).Content.toDouble(), -5);
}
