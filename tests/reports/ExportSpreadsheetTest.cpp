// The export read back by the spreadsheet itself: a trial balance's clipboard HTML, converted by
// LibreOffice Calc's HTML import into a flat sheet, gives every cell as the report shows it; so
// does the export's workbook, leading spaces and all. Registered alone (one start of LibreOffice
// under a profile of its own takes seconds).
#include "layout/ExportTable.h"
#include "layout/ExportWorkbook.h"
#include "layout/ReportTexts.h"
#include "reports/AccountStatement.h"
#include "reports/FinalBook.h"
#include "reports/TrialBalance.h"
#include "support/TestFiles.h"
#include "text/LegacyText.h"
#include "widgets/ExcelPasteExport.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// A cell of the flat sheet: its value type ("float", "string", or empty), its value, its text,
// the font family of its style, and whether the import made it an error or a formula.
struct SheetCell {
    QString Type = {};
    double Value = 0;
    QString Text = {};
    QString Font = {};
    bool Broken = false;
};

// A paragraph's text, its runs of spaces (<text:s text:c="n"/>), tabs and line breaks included.
QString ParagraphText(QXmlStreamReader& r)
{
    QString text;
    for (int depth = 1; depth > 0 && !r.atEnd();) {
        r.readNext();
        if (r.isCharacters()) {
            text += r.text();
        } else if (r.isEndElement()) {
            --depth;
        } else if (r.isStartElement()) {
            ++depth;
            if (r.name() == u"s")
                text += QString(std::max(1, r.attributes().value("text:c").toInt()), ' ');
            else if (r.name() == u"tab")
                text += '\t';
            else if (r.name() == u"line-break")
                text += '\n';
        }
    }
    return text;
}

// The first table of a flat OpenDocument spreadsheet, each cell's font resolved through its
// style (the cell's own, else its column's default) and the style's parents to a family.
class FlatSheet {
public:
    explicit FlatSheet(const QByteArray& xml)
    {
        QXmlStreamReader r(xml);
        QString style;              // the style being read
        std::vector<SheetCell> row; // the row being read
        int rowRepeat = 1;
        int cellRepeat = 1;
        int emptyRows = 0; // empty rows not yet followed by one that is not
        bool inTable = false, tableDone = false;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isEndElement() && inTable && r.name() == u"table") {
                inTable = false;
                tableDone = true;
            } else if (r.isEndElement() && inTable && r.name() == u"table-row") {
                // The sheet's empty rest comes as one row repeated many times: empty rows count
                // only before a row that is not.
                const bool empty = std::all_of(row.begin(), row.end(), [](const SheetCell& c) {
                    return c.Type.isEmpty() && c.Text.isEmpty();
                });
                if (empty) {
                    emptyRows += rowRepeat;
                    continue;
                }
                rows_.resize(rows_.size() + size_t(emptyRows));
                emptyRows = 0;
                rows_.insert(rows_.end(), size_t(rowRepeat), row);
            }
            if (!r.isStartElement())
                continue;
            const QXmlStreamAttributes a = r.attributes();
            const auto name = r.name();
            if (name == u"font-face") {
                families_[a.value("style:name").toString()] =
                    a.value("svg:font-family").toString().remove('\'').remove('"');
            } else if (name == u"style" && a.hasAttribute("style:family")) {
                style = a.value("style:name").toString();
                parents_[style] = a.value("style:parent-style-name").toString();
            } else if (name == u"text-properties" && a.hasAttribute("style:font-name")) {
                fonts_[style] = a.value("style:font-name").toString();
            } else if (name == u"table" && !tableDone) {
                inTable = true;
            } else if (inTable && name == u"table-column") {
                const int repeat = std::max(1, a.value("table:number-columns-repeated").toInt());
                for (int i = 0; i < repeat; ++i)
                    columnStyles_ << a.value("table:default-cell-style-name").toString();
            } else if (inTable && name == u"table-row") {
                row.clear();
                rowRepeat = std::max(1, a.value("table:number-rows-repeated").toInt());
            } else if (inTable && (name == u"table-cell" || name == u"covered-table-cell")) {
                const int repeat = std::max(1, a.value("table:number-columns-repeated").toInt());
                QString cellStyle = a.value("table:style-name").toString();
                if (cellStyle.isEmpty() && row.size() < size_t(columnStyles_.size()))
                    cellStyle = columnStyles_[qsizetype(row.size())];
                const SheetCell cell{.Type = a.value("office:value-type").toString(),
                                     .Value = a.value("office:value").toDouble(),
                                     .Text = {},
                                     .Font = FontOf(cellStyle),
                                     .Broken = a.hasAttribute("table:formula") ||
                                               a.value("calcext:value-type") == u"error"};
                cellRepeat = std::min(repeat, 1000);
                row.insert(row.end(), size_t(cellRepeat), cell);
            } else if (inTable && name == u"p" && !row.empty()) {
                const QString text = ParagraphText(r);
                for (auto c = row.end() - cellRepeat; c != row.end(); ++c)
                    c->Text += (c->Text.isEmpty() ? "" : "\n") + text;
            }
        }
    }

    int RowCount() const { return int(rows_.size()); }
    SheetCell At(int row, int column) const
    {
        const auto& cells = rows_.at(size_t(row));
        return size_t(column) < cells.size() ? cells[size_t(column)] : SheetCell{};
    }

private:
    QString FontOf(QString style) const
    {
        for (int depth = 0; !style.isEmpty() && depth < 10; ++depth) {
            const auto font = fonts_.find(style);
            if (font != fonts_.end())
                return families_.count(font->second) ? families_.at(font->second) : font->second;
            const auto parent = parents_.find(style);
            style = parent == parents_.end() ? QString() : parent->second;
        }
        return {};
    }

    std::map<QString, QString> families_, parents_, fonts_;
    QStringList columnStyles_;
    std::vector<std::vector<SheetCell>> rows_;
};

// The file ("export.html" or "export.xlsx" in the folder) converted by LibreOffice Calc into a
// flat sheet, under a profile of its own in the folder; the HTML through Calc's HTML import (a
// plain .html file would open in the web writer).
QByteArray ConvertedByCalc(const QString& folder, const QString& input)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) {
        ADD_FAILURE() << "LibreOffice Calc is not installed: scripts/setup installs it";
        return {};
    }
    QStringList arguments = {"-env:UserInstallation=" +
                                 QUrl::fromLocalFile(folder + "/profile").toString(),
                             "--headless", "--norestore"};
    if (input.endsWith(".html"))
        arguments << "--infilter=HTML (StarCalc)";
    arguments << "--convert-to"
              << "fods"
              << "--outdir" << folder << input;
    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(soffice, arguments);
    EXPECT_TRUE(calc.waitForFinished(240000)) << "LibreOffice did not finish";
    const QByteArray sheet = FileContents(folder + "/export.fods");
    EXPECT_FALSE(sheet.isEmpty()) << calc.readAll().toStdString();
    return sheet;
}

QByteArray HtmlConvertedByCalc(const QString& folder, const QByteArray& html)
{
    const QString input = folder + "/export.html";
    EXPECT_TRUE(WriteFile(input, html));
    return ConvertedByCalc(folder, input);
}

// Lines of one cell each, in a column of a kind and a script: the kinds the export tells apart,
// and the texts a spreadsheet may change.
ExportTable TypedCellsTable()
{
    const ExportColumn latinFigures{.Kind = ColumnKind::Figure, .Script = TextScript::Latin};
    const ExportColumn legacyFigures{.Kind = ColumnKind::Figure, .Script = TextScript::Legacy};
    const ExportColumn code{.Kind = ColumnKind::Code, .Script = TextScript::Latin};
    const ExportColumn latinDate{.Kind = ColumnKind::Date, .Script = TextScript::Latin};
    const ExportColumn legacyDate{.Kind = ColumnKind::Date, .Script = TextScript::Legacy};
    const ExportColumn latinText{.Script = TextScript::Latin, .WidthTwips = 3000};
    const ExportColumn legacyText{.Script = TextScript::Legacy};
    const std::pair<QString, ExportColumn> cells[] = {
        {"1,234.50", latinFigures},
        {"-12.00", latinFigures},
        {"0.00", latinFigures},
        {"7", legacyFigures},
        {"0011", code},
        {"2081÷04÷10", latinDate},
        {"2081÷04÷10", legacyDate},
        {"vftf ljj/)f", legacyText},
        {"    gub ljj/)f", legacyText},
        {"  Cash in hand", latinText},
        {"A<B & \"C\" Ltd.", latinText},
        {"===", latinFigures},
        {"-55,000.50_", latinFigures},
    };
    ExportTable table;
    for (const auto& [text, column] : cells)
        table.AddLine(QStringList{text}, {column});
    return table;
}

// What a report's cells came to in the sheet.
struct SheetTally {
    double Amounts = 0; // the figures of the amount column
    int Figures = 0, Codes = 0, Rules = 0, LegacyTexts = 0;
};

// Checks every cell of the report's rows in the sheet from row `first` on, and tallies them: a
// figure of a figure column a number of its value that shows as the report does, every other
// cell a text as the report shows it (Calc's HTML import drops leading spaces and joins runs of
// them, the workbook keeps them: `spacesKept`) in the legacy font's family exactly when its
// column is legacy, none an error or a formula.
SheetTally CheckReportCells(const FlatSheet& sheet, int first, const Report& report,
                            int amountColumn, bool spacesKept)
{
    const ReportRows& rows = report.RowsOrNone();
    std::vector<ExportColumn> columns = ExportCellColumns(report.Columns);
    columns.resize(10); // cells beyond the columns are legacy texts
    SheetTally tally;
    for (int r = 0; r < rows.RowCount(); ++r) {
        for (int c = 0; c < rows.CellCount(r); ++c) {
            const QString shown = ExportCellText(rows.Cell(r, c));
            const SheetCell cell = sheet.At(first + r, c);
            const std::string where =
                QString("row %1 cell %2 \"%3\"").arg(first + r).arg(c).arg(shown).toStdString();
            EXPECT_FALSE(cell.Broken) << where;
            if (shown.trimmed().isEmpty()) {
                EXPECT_EQ(cell.Type.toStdString(), "") << where;
            } else if (columns[size_t(c)].Kind == ColumnKind::Figure && IsExportFigure(shown)) {
                EXPECT_EQ(cell.Type.toStdString(), "float") << where;
                EXPECT_DOUBLE_EQ(cell.Value, QString(shown).remove(',').toDouble()) << where;
                EXPECT_EQ(cell.Text.toStdString(), shown.toStdString()) << where;
                ++tally.Figures;
                if (c == amountColumn)
                    tally.Amounts += cell.Value;
            } else {
                EXPECT_EQ(cell.Type.toStdString(), "string") << where;
                if (spacesKept)
                    EXPECT_EQ(cell.Text.toStdString(), shown.toStdString()) << where;
                else
                    EXPECT_EQ(cell.Text.simplified().toStdString(),
                              shown.simplified().toStdString())
                        << where;
                EXPECT_EQ(cell.Font == LegacyFontName,
                          columns[size_t(c)].Script == TextScript::Legacy)
                    << where << " in " << cell.Font.toStdString();
                tally.Codes += shown.startsWith("00");
                tally.Rules += shown.startsWith("===");
                tally.LegacyTexts += cell.Font == LegacyFontName;
            }
        }
    }
    return tally;
}

// The trial balance of the final reports' book, up to the period's end.
Report TrialBalanceOf(OfficeFixture& office)
{
    WriteFinalBook(office);
    Report report;
    BuildTrialLedger(office.Db(), {.Period = UpToPeriodEnd(office.session())}, report);
    return report;
}

// The trial balance's figures as the sheet took them: the sub-ledgers' amounts by hand (cash
// -1602, capital 750, income 507, expense -110, stock -65 and the untyped ledger -40), its codes,
// rules and Nepali names.
void ExpectTheTrialBalance(const SheetTally& tally)
{
    EXPECT_NEAR(tally.Amounts, -560.0, 1e-9);
    EXPECT_GE(tally.Figures, 10);
    EXPECT_EQ(tally.Codes, 6);
    EXPECT_EQ(tally.Rules, 10);
    EXPECT_GT(tally.LegacyTexts, 10);
}

} // namespace

// Figures arrive as numbers that sum, negatives included; codes keep their zeros; rule rows are
// text, not formulas; legacy texts are in the legacy font's family, every other text not; and
// every cell holds what the report shows.
TEST(ExportSpreadsheet, CalcTakesATrialBalanceAsTheReportShowsIt)
{
    OfficeFixture office;
    const Report report = TrialBalanceOf(office);
    const ReportRows& rows = report.RowsOrNone();
    ASSERT_GT(rows.RowCount(), 10);

    PutExportOnClipboard(ReportExport(report.Columns, rows));
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(clipboard && clipboard->hasHtml());
    QTemporaryDir folder;
    const FlatSheet sheet(HtmlConvertedByCalc(folder.path(), clipboard->data("text/html")));
    ASSERT_EQ(sheet.RowCount(), 1 + rows.RowCount());

    ExpectTheTrialBalance(CheckReportCells(sheet, 1, report, 2, false));
    EXPECT_EQ(sheet.At(0, 1).Text.toStdString(), "vftf ljj/)f");
    EXPECT_EQ(sheet.At(0, 1).Font.toStdString(), LegacyFontName.toStdString());
    EXPECT_EQ(sheet.At(2, 0).Text.toStdString(), "0011");
}

// The workbook of real reports, one below the other in one file (one start of Calc): the trial
// balance as on the clipboard, now with its indents, and the cash account's statement, whose
// dates stay the legacy text the grid draws.
TEST(ExportSpreadsheet, CalcOpensTheWorkbookOfATrialBalanceAndAStatementAsTheyShowThem)
{
    OfficeFixture office;
    const Report trial = TrialBalanceOf(office);
    const Session& session = office.session();
    Report statement;
    BuildAccountStatement(office.Db(),
                          {session.CurrentFyear,
                           FinalBook::AccountOf(FinalBook::kCash),
                           {session.CurrentFyearFrom, session.CurrentFyearTo}},
                          statement);
    ASSERT_GT(statement.RowCount(), 4);
    ExportTable table = ReportExport(trial.Columns, trial.RowsOrNone());
    AddReportLines(table, statement.Columns, statement.RowsOrNone());
    QTemporaryDir folder;
    const QString input = folder.filePath("export.xlsx");
    ASSERT_EQ(WriteExportWorkbook(table, input).toStdString(), "");
    const FlatSheet sheet(ConvertedByCalc(folder.path(), input));
    const int statementFirst = 1 + trial.RowCount() + 1;
    ASSERT_EQ(sheet.RowCount(), statementFirst + statement.RowCount());

    ExpectTheTrialBalance(CheckReportCells(sheet, 1, trial, 2, true));
    EXPECT_GT(CheckReportCells(sheet, statementFirst, statement, -1, true).Figures, 4);
    // Each line's date, as the grid draws it: the stored text in the legacy font.
    int dates = 0;
    for (int r = 0; r < statement.RowCount(); ++r) {
        const QString shown = statement.RowsOrNone().Cell(r, 1);
        if (shown.size() == 10 && shown[4] == QChar(0xF7)) {
            const SheetCell cell = sheet.At(statementFirst + r, 1);
            EXPECT_EQ(cell.Text.toStdString(), shown.toStdString());
            EXPECT_EQ(cell.Font.toStdString(), LegacyFontName.toStdString());
            ++dates;
        }
    }
    EXPECT_GE(dates, 2);
}

// Each cell of the workbook as the export typed it: a figure a number in its format (shown as the
// report shows it), every other cell a text as written (leading spaces, "<", "&" and quotes
// kept), in the legacy font's family when its column's script is legacy and not otherwise.
TEST(ExportSpreadsheet, CalcOpensTheWorkbookTyped)
{
    const ExportTable table = TypedCellsTable();
    QTemporaryDir folder;
    const QString input = folder.filePath("export.xlsx");
    ASSERT_EQ(WriteExportWorkbook(table, input).toStdString(), "");
    const FlatSheet sheet(ConvertedByCalc(folder.path(), input));
    ASSERT_EQ(sheet.RowCount(), table.LineCount());
    int numbers = 0;
    for (int line = 0; line < table.LineCount(); ++line) {
        const ExportCell typed = table.Cells(line).at(0);
        const SheetCell cell = sheet.At(line, 0);
        const std::string where = QString("line %1 \"%2\"").arg(line).arg(typed.Text).toStdString();
        EXPECT_FALSE(cell.Broken) << where;
        EXPECT_EQ(cell.Text.toStdString(), typed.Text.toStdString()) << where;
        if (typed.Type == ExportCellType::Number) {
            EXPECT_EQ(cell.Type.toStdString(), "float") << where;
            EXPECT_DOUBLE_EQ(cell.Value, typed.Value) << where;
            ++numbers;
        } else {
            EXPECT_EQ(cell.Type.toStdString(), "string") << where;
            EXPECT_EQ(cell.Font == LegacyFontName, typed.Script == TextScript::Legacy)
                << where << " in " << cell.Font.toStdString();
        }
    }
    EXPECT_EQ(numbers, 5);
    EXPECT_DOUBLE_EQ(sheet.At(12, 0).Value, -55000.5);          // shown in brackets in the report
    EXPECT_EQ(sheet.At(4, 0).Type.toStdString(), "string");     // the code keeps its zeros
    EXPECT_EQ(sheet.At(5, 0).Text.toStdString(), "2081/04/10"); // as the ordinary font shows it
    EXPECT_EQ(sheet.At(6, 0).Text.toStdString(), "2081÷04÷10");
    EXPECT_EQ(sheet.At(8, 0).Text.toStdString(), "    gub ljj/)f");
    EXPECT_EQ(sheet.At(8, 0).Font.toStdString(), LegacyFontName.toStdString());
}
