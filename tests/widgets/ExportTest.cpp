// The spreadsheet export: the clipboard text, and what the user is told with and without a
// spreadsheet program (a fake launcher: no program ever starts in a test).
#include "support/RecordingPrompt.h"
#include "widgets/ExcelPasteExport.h"
#include "widgets/SpreadsheetLauncher.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {
class FakeLauncher : public SpreadsheetLauncher {
public:
    explicit FakeLauncher(bool installed) : installed_(installed) { SetSpreadsheetLauncher(this); }
    ~FakeLauncher() override { SetSpreadsheetLauncher(nullptr); }
    bool IsInstalled() const override { return installed_; }
    bool Start() override
    {
        ++starts;
        return installed_;
    }
    int starts = 0;

private:
    bool installed_;
};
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
        EXPECT_EQ(BuildExportText(c.captions, c.rows), c.text) << c.what;
}

TEST(Export, StartsTheSpreadsheetAndAsksForCtrlV)
{
    RecordingPrompt prompt;
    FakeLauncher calc(true);
    QGuiApplication::clipboard()->setText("old");
    ExcelPasteExport({"SN", "Name"}, {{"1", "*]lj^"}, {"2", "qm]l*^"}});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "SN\tName\r\n1\t*]lj^\r\n2\tqm]l*^");
    EXPECT_EQ(calc.starts, 1);
    EXPECT_EQ(prompt.Shown, QStringList{"Press [CTRL+V] key to paste the data."});
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Information);
}

TEST(Export, WithoutASpreadsheetTheTextWaitsOnTheClipboard)
{
    RecordingPrompt prompt;
    FakeLauncher none(false);
    ExcelPasteExport({"SN", "Name"}, {});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "SN\tName");
    EXPECT_EQ(none.starts, 0);
    EXPECT_EQ(prompt.Shown, QStringList{kNoSpreadsheetMessage});
}
