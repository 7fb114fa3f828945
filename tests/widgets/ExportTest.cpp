// The spreadsheet export: the clipboard's text and HTML, and what the user is told with and
// without a spreadsheet program (a fake launcher: no program ever starts in a test).
#include "support/RecordingPrompt.h"
#include "widgets/ExcelPasteExport.h"
#include "widgets/SpreadsheetLauncher.h"

#include "text/LegacyText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {
class FakeLauncher : public SpreadsheetLauncher {
public:
    FakeLauncher(bool installed, const RecordingPrompt& prompt, bool starts = true)
        : installed_(installed), starting_(starts), prompt_(prompt),
          replaced_(SetSpreadsheetLauncher(this))
    {
    }
    ~FakeLauncher() override { SetSpreadsheetLauncher(replaced_); }
    bool IsInstalled() const override { return installed_; }
    bool Start() override
    {
        ++starts;
        shownBeforeStart = prompt_.Shown;
        return starting_;
    }
    int starts = 0;
    QStringList shownBeforeStart;

private:
    bool installed_;
    bool starting_;
    const RecordingPrompt& prompt_;
    SpreadsheetLauncher* replaced_;
};

// Columns of the captions, legacy unless named.
std::vector<ReportColumn> ColumnsOf(const QStringList& captions)
{
    std::vector<ReportColumn> columns;
    for (const QString& caption : captions)
        columns.push_back({.Heading = caption});
    return columns;
}
} // namespace

TEST(Export, TextHasTabsBetweenColumnsAndCrLfBetweenLines)
{
    struct Case {
        const char* what;
        QStringList captions;
        QList<QStringList> rows;
        QString text;
    } cases[] = {
        {"empty list", {"SN", "Name", "Amount"}, {}, "SN\tName\tAmount"},
        {"one row", {"SN", "Name"}, {{"1", "gub"}}, "SN\tName\r\n1\tgub"},
        {"rows as displayed",
         {"Date", "Debit"},
         {{"2080÷04÷01", "1,234.50"}, {"2080÷04÷32", ""}},
         "Date\tDebit\r\n2080÷04÷01\t1,234.50\r\n2080÷04÷32\t"},
        {"blank cells stay", {"A", "B", "C"}, {{"", " ", ""}}, "A\tB\tC\r\n\t \t"},
        {"negative figures as numbers",
         {"Name", "Amount"},
         {{"-gub_", "-55000.50_"}},
         "Name\tAmount\r\n-gub_\t-55000.50"},
        {"no captions, no rows", {}, {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListExport(ColumnsOf(c.captions), c.rows).Text(), c.text) << c.what;
}

// The message comes before the start: shown after it, it would sit behind the spreadsheet.
TEST(Export, AsksForCtrlVAndThenStartsTheSpreadsheetWithTextAndHtmlOnTheClipboard)
{
    RecordingPrompt prompt;
    FakeLauncher calc(true, prompt);
    QGuiApplication::clipboard()->setText("old");
    ExcelPasteExport(ListExport(ColumnsOf({"SN", "Name"}), {{"1", "*]lj^"}, {"2", "qm]l*^"}}));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), "SN\tName\r\n1\t*]lj^\r\n2\tqm]l*^");
    ASSERT_TRUE(data->hasHtml());
    EXPECT_TRUE(data->html().contains("<font face=\"" + LegacyFontName + "\">qm]l*^</font>"));
    EXPECT_EQ(calc.starts, 1);
    EXPECT_EQ(calc.shownBeforeStart, QStringList{"Press [CTRL+V] key to paste the data."});
    EXPECT_EQ(prompt.Shown, QStringList{"Press [CTRL+V] key to paste the data."});
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Information);
}

TEST(Export, WithoutASpreadsheetTheTextWaitsOnTheClipboard)
{
    {
        RecordingPrompt prompt;
        FakeLauncher none(false, prompt);
        ExcelPasteExport(ListExport(ColumnsOf({"SN", "Name"}), {}));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "SN\tName");
        EXPECT_EQ(none.starts, 0);
        EXPECT_EQ(prompt.Shown, QStringList{kNoSpreadsheetMessage});
    }
    // A list too large for the spreadsheet's HTML import goes as text alone.
    ExportTable large;
    for (qsizetype n = 0; n <= ExportTable::kMostHtmlCells; ++n)
        large.AddLine(QStringList{"1"});
    PutExportOnClipboard(large);
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasHtml());
    EXPECT_EQ(QGuiApplication::clipboard()->text().size(), large.Text().size());

    // One that does not start says so after the request to paste.
    RecordingPrompt prompt;
    FakeLauncher failing(true, prompt, false);
    ExcelPasteExport(ListExport(ColumnsOf({"SN"}), {}));
    EXPECT_EQ(failing.starts, 1);
    EXPECT_EQ(prompt.Shown, (QStringList{kPasteMessage, kNoSpreadsheetMessage}));
}
