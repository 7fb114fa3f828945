// The report window and its grid: each cell in its column's script, bold and coloured as its row
// says; Show under the wait cursor and the caption progress, also when the builder fails half
// way; Print, Export and the pop-up menu "Data" per row kind, opened through the registry.
#include "widgets/ReportWindow.h"

#include "support/OfficeFixture.h"
#include "support/PreviewClosing.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "widgets/ReportModel.h"
#include "widgets/ReportPageSetup.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/WindowRegistry.h"

#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "layout/ListReport.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const QString kTestCommand = QStringLiteral("TestReport");
const QString kSummaryCommand = QStringLiteral("TestSummary");
const QString kStatementCommand = QStringLiteral("TestStatement");

// A ledger-level report: a group, a sub-ledger with its count, an account, a rule and a total.
Report Trial()
{
    auto rows = std::make_shared<ReportRowList>();
    rows->Add({{"1", "Assets", " "}, ReportRowKind::Group, 1, {true, kGroupColour}});
    rows->Add({{"11", "Cash -2_", "150.00"}, ReportRowKind::SubLedger, 11});
    rows->Add({{"1101", "Petty cash", "50.00", "extra"}, ReportRowKind::Account, 1101});
    rows->Add({{"=====", "=====", "====="}, ReportRowKind::Rule});
    rows->Add(
        {{" ", "Total", "150.00"}, ReportRowKind::Total, 0, {true, {}}, {{2, {true, kRedColour}}}});
    return {
        .Columns = {{"l;=g+=", 800},
                    {"Name", 6400, LayoutAlign::Left, false, TextScript::Latin, TextScript::Latin},
                    {"/sd ?=", 2300, LayoutAlign::Right}},
        .Rows = rows,
        .DrillDowns = {{"Summary Report", kSummaryCommand, {ReportRowKind::SubLedger}},
                       {"Statement", kStatementCommand, {ReportRowKind::Account}}}};
}

class TestReportWindow : public ReportWindow {
public:
    TestReportWindow(Session& s, WindowHost* frame) : ReportWindow(s, frame)
    {
        setObjectName("TestReport");
    }

    ReportBuilder Builder = [](Report& report, const ReportProgress&) { report = Trial(); };
    ReportPreviewWindow* Printed = nullptr;

protected:
    void ShowPressed() override { ShowReport(Builder); }
    void PrintPressed() override
    {
        ReportLayout layout = ListReportLayout("TestList", "Test", PageKind::PortraitA4);
        auto& detail = layout.AddBand(LayoutBandKind::Detail, "Detail", 270).Items;
        for (int i = 1; i <= 3; ++i)
            detail.push_back(
                LayoutItem::MakeField(QString("Text%1").arg(i), {}, i * 2000, 0, 2000, 270));
        Printed = PrintReport(layout, {.Fields = {"SN", "AcName", "Amount"}});
    }
    QString CallerTag() const override { return "Final"; }
    void AddDrillDownArgs(CommandArgs& args, int row) const override
    {
        args.Mode = QString::number(row);
    }
};

void RegisterTestReport()
{
    RegisterWindow<TestReportWindow>(kTestCommand, "TestReport", Place::Maximised());
}

struct ReportWindowTest : ::testing::Test {
    ReportWindowTest() : office(OfficeFixture::Contents::WorkingOffice)
    {
        window = dynamic_cast<TestReportWindow*>(windows.Open(kTestCommand, "TestReport"));
    }
    ~ReportWindowTest() override
    {
        UnregisterCommand(kSummaryCommand);
        UnregisterCommand(kStatementCommand);
    }

    OfficeFixture office;
    RecordingPrompt prompt;
    WindowHarness windows{office.session(), RegisterTestReport};
    TestReportWindow* window = nullptr;
};

} // namespace

TEST(ReportModel, CellsInTheirColumnsScriptBoldAndColouredAsTheirRowsSay)
{
    ReportModel model(9.75);
    const Report report = Trial();
    model.SetColumns(report.Columns);
    model.SetRows(report.Rows);
    ASSERT_EQ(model.rowCount(), 5);
    ASSERT_EQ(model.columnCount(), 3); // the extra cell is not shown
    auto data = [&](int row, int column, int role = Qt::DisplayRole) {
        return model.data(model.index(row, column), role);
    };
    auto font = [&](int row, int column) { return data(row, column, Qt::FontRole).value<QFont>(); };
    auto colour = [&](int row, int column) {
        const QVariant brush = data(row, column, Qt::ForegroundRole);
        return brush.isValid() ? brush.value<QBrush>().color() : QColor();
    };

    EXPECT_EQ(data(1, 1).toString(), "Cash -2_");
    EXPECT_EQ(data(2, 2).toString(), "50.00");
    EXPECT_EQ(ScriptOf(font(1, 0)), TextScript::Legacy);
    EXPECT_EQ(ScriptOf(font(1, 1)), TextScript::Latin);
    EXPECT_DOUBLE_EQ(font(1, 0).pointSizeF(), 9.75);
    EXPECT_TRUE(font(0, 1).bold());
    EXPECT_EQ(ScriptOf(font(0, 1)), TextScript::Latin);
    EXPECT_EQ(colour(0, 0), QColor(255, 128, 128));
    EXPECT_FALSE(font(1, 1).bold());
    EXPECT_FALSE(colour(1, 1).isValid());
    EXPECT_TRUE(font(4, 1).bold());
    EXPECT_FALSE(colour(4, 1).isValid());
    EXPECT_EQ(colour(4, 2), QColor(Qt::red)); // a cell styled apart
    EXPECT_EQ(data(2, 2, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(data(2, 0, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));

    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "l;=g+=");
    EXPECT_EQ(ScriptOf(model.headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>()),
              TextScript::Legacy);
    EXPECT_EQ(ScriptOf(model.headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>()),
              TextScript::Latin);
}

TEST_F(ReportWindowTest, ShowsUnderTheProgressServiceAndKeepsWhatAFailingBuilderBuilt)
{
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(window->parentWidget())->isMaximized());
    EXPECT_FALSE(window->PrintButton()->isEnabled());
    EXPECT_FALSE(window->ExportButton()->isEnabled());
    const QString caption = windows.frame.windowTitle();

    QString captionWhileBuilding;
    bool waitingWhileBuilding = false;
    window->Builder = [&](Report& report, const ReportProgress& progress) {
        progress("1101");
        captionWhileBuilding = windows.frame.windowTitle();
        waitingWhileBuilding = QApplication::overrideCursor() &&
                               QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        report = Trial();
    };
    window->ShowButton()->click();
    EXPECT_EQ(captionWhileBuilding, "Running Query: 1101");
    EXPECT_TRUE(waitingWhileBuilding);
    EXPECT_EQ(windows.frame.windowTitle(), caption);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(window->Model()->rowCount(), 5);
    EXPECT_TRUE(window->PrintButton()->isEnabled());
    EXPECT_TRUE(window->ExportButton()->isEnabled());

    // A builder that fails after two rows: the rows stay, the failure is shown, the cursor and
    // the caption come back.
    window->Builder = [](Report& report, const ReportProgress& progress) {
        report.Columns = Trial().Columns;
        auto rows = std::make_shared<ReportRowList>();
        report.Rows = rows;
        rows->Add({{"1", "Assets", " "}, ReportRowKind::Group, 1});
        progress("2");
        rows->Add({{"2", "Liabilities", " "}, ReportRowKind::Group, 2});
        throw std::runtime_error("no such table: Master");
    };
    window->ShowButton()->click();
    EXPECT_EQ(window->Model()->rowCount(), 2);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].contains("no such table: Master"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(windows.frame.windowTitle(), caption);

    window->Builder = [](Report& report, const ReportProgress&) {
        report.Columns = Trial().Columns;
    };
    window->ShowButton()->click();
    EXPECT_FALSE(window->PrintButton()->isEnabled());
    EXPECT_FALSE(window->ExportButton()->isEnabled());
    EXPECT_EQ(window->ExportText(), "l;=g+=\tName\t/sd ?=\r\n");
}

TEST_F(ReportWindowTest, PrintsTheRowsAndExportsEveryCell)
{
    ASSERT_NE(window, nullptr);
    SetPrinterProbe([] { return true; });
    window->PrintButton()->setEnabled(true);
    window->PrintButton()->click();
    EXPECT_EQ(window->Printed, nullptr);
    EXPECT_EQ(prompt.Shown, QStringList{"Record not found."});

    window->ShowButton()->click();
    window->PrintButton()->click();
    ASSERT_NE(window->Printed, nullptr);
    QStringList names;
    for (const PlacedPage& page : window->Printed->Report().Pages)
        names += page.Texts("Text2");
    EXPECT_EQ(names, (QStringList{"Assets", "Cash -2_", "Petty cash", "=====", "Total"}));
    ClosePreview(window->Printed);
    SetPrinterProbe({});

    const QStringList lines = window->ExportText().split("\r\n");
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "l;=g+=\tName\t/sd ?=");
    EXPECT_EQ(lines[3], "1101\tPetty cash\t50.00\textra");
}

TEST_F(ReportWindowTest, DataMenuOffersWhatEachRowKindAllows)
{
    ASSERT_NE(window, nullptr);
    std::vector<std::pair<QString, CommandArgs>> ran;
    RegisterCommand(kSummaryCommand, [&](WindowHost&, const CommandArgs& args) {
        ran.push_back({kSummaryCommand, args});
    });
    window->ShowButton()->click();

    auto enabled = [](QMenu* menu) {
        QStringList offered;
        for (QAction* a : menu->actions())
            offered << a->text() + (a->isEnabled() ? "" : " (disabled)");
        return offered;
    };
    const struct {
        int Row;
        QStringList Offered; // empty: no menu
        qint64 SelectedCode;
    } cases[] = {
        {0, {}, 0}, // a group offers nothing
        {1, {"Summary Report", "Statement (disabled)"}, 11},
        // The statement's command is not registered: present and disabled.
        {2, {"Summary Report (disabled)", "Statement (disabled)"}, 1101},
        {3, {}, 0},
        {4, {}, 0},
        {-1, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Row);
        window->SelectRow(c.Row);
        EXPECT_EQ(window->SelectedCode(), c.SelectedCode);
        QMenu* menu = window->PopupDataMenu(c.Row, {});
        if (c.Offered.isEmpty()) {
            EXPECT_EQ(menu, nullptr);
            continue;
        }
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), "Data");
        EXPECT_EQ(enabled(menu), c.Offered);
        menu->close();
    }

    QMenu* menu = window->PopupDataMenu(1, {});
    ASSERT_NE(menu, nullptr);
    menu->actions()[0]->trigger();
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].second.Caller, "Final");
    EXPECT_EQ(ran[0].second.Account, "11");
    EXPECT_EQ(ran[0].second.Mode, "1"); // added by the window
    menu->close();
}
