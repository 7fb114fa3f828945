// The report window and its grid: each cell in its column's script, bold and coloured as its row
// says; Show under the wait cursor and the caption progress, also when the builder fails half
// way; Print, Export; and the one opener: what each kind of row target asks, refuses and opens
// through the openers the libraries register, and the pop-up menu "Data" over each row.
#include "widgets/ReportWindow.h"

#include "db/Session.h"
#include "inventory/windows/InventoryWindows.h"
#include "loans/LoanStatement.h"
#include "loans/windows/LoansWindows.h"
#include "reports/windows/ReportsWindows.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/PreviewClosing.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/VoucherOpeners.h"
#include "vouchers/windows/VoucherWindow.h"
#include "widgets/ReportModel.h"
#include "widgets/ReportPageSetup.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/TargetOpeners.h"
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
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const QString kTestCommand = QStringLiteral("TestReport");

// A ledger-level report: a group, a sub-ledger with its count, an account, a rule and a total.
Report Trial()
{
    auto rows = std::make_shared<ReportRowList>();
    rows->Add({{"1", "Assets", " "}, ReportRowKind::Group, GroupTarget(1), {true, kGroupColour}});
    rows->Add({{"11", "Cash -2_", "150.00"}, ReportRowKind::SubLedger, SubLedgerTarget(11)});
    rows->Add(
        {{"1101", "Petty cash", "50.00", "extra"}, ReportRowKind::Account, AccountTarget(1101)});
    rows->Add({{"=====", "=====", "====="}, ReportRowKind::Rule});
    rows->Add({{" ", "Total", "150.00"},
               ReportRowKind::Total,
               {},
               {true, {}},
               {{2, {true, kRedColour}}}});
    return {.Columns = {{"l;=g+=", 800},
                        {"Name", 6400, LayoutAlign::Left, false, ColumnKind::Text,
                         TextScript::Latin, TextScript::Latin},
                        {"/sd ?=", 2300, LayoutAlign::Right}},
            .Rows = rows};
}

const std::vector<TargetKind> kVoucherKinds = {TargetKind::Voucher, TargetKind::OpeningVoucher,
                                               TargetKind::LoanReceipt, TargetKind::LoanPayout};

class TestReportWindow : public ReportWindow {
public:
    TestReportWindow(Session& s, WindowHost* frame) : ReportWindow(s, frame)
    {
        setObjectName("TestReport");
        std::vector<TargetKind> opens = kVoucherKinds;
        opens.insert(opens.end(), {TargetKind::SubLedger, TargetKind::Account, TargetKind::Item});
        SetDrillDowns({.Opens = opens,
                       .Items = {{"Summary Report", "MnuLedger", {TargetKind::SubLedger}},
                                 {"Statement", "MnuAccount", {TargetKind::Account}},
                                 {"Load Voucher", "MnuVno", kVoucherKinds}},
                       .ExportCaption = "Export",
                       .ExportName = "MnuExport"});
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

// Only the legacy font draws a stored date's "÷" as a slash: a date column in the ordinary font
// shows the date with "/", while the rows, which the print and the export take, keep it as
// stored; a date column in the legacy font and a text column show the cell as it is.
TEST(ReportModel, ADateInTheOrdinaryFontShowsItsSlashes)
{
    const QString stored = QString::fromUtf8("2081\u00F704\u00F710");
    auto rows = std::make_shared<ReportRowList>();
    rows->Add({.Cells = {stored, stored, stored}});
    ReportModel model(9.75);
    model.SetColumns(
        {{"ldlt", 1200, LayoutAlign::Left, false, ColumnKind::Date, TextScript::Latin},
         {"ldlt", 1200, LayoutAlign::Left, false, ColumnKind::Date},
         {"Name", 1200, LayoutAlign::Left, false, ColumnKind::Text, TextScript::Latin}});
    model.SetRows(rows);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "2081/04/10");
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), stored);
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), stored);
    EXPECT_EQ(model.Rows().Cell(0, 0), stored);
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
        rows->Add({{"1", "Assets", " "}, ReportRowKind::Group, GroupTarget(1)});
        progress("2");
        rows->Add({{"2", "Liabilities", " "}, ReportRowKind::Group, GroupTarget(2)});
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
    EXPECT_EQ(window->Exported().Text(), "l;=g+=\tName\t/sd ?=\r\n");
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

    const QStringList lines = window->Exported().Text().split("\r\n");
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "l;=g+=\tName\t/sd ?=");
    EXPECT_EQ(lines[3], "1101\tPetty cash\t50.00\textra");
}

namespace {

// Rows of every kind of target, the vouchers of the current year and of the one before.
Report Targets(int year)
{
    auto rows = std::make_shared<ReportRowList>();
    const auto add = [&](const QString& what, RowTarget target,
                         ReportRowKind kind = ReportRowKind::VoucherLine) {
        rows->Add({.Cells = {what}, .Kind = kind, .Target = target});
    };
    add("group", GroupTarget(1), ReportRowKind::Group);
    add("sub-ledger", SubLedgerTarget(11), ReportRowKind::SubLedger);
    add("account", AccountTarget(1101), ReportRowKind::Account);
    add("voucher", VoucherTarget(7, year));
    add("voucher of the year before", VoucherTarget(7, year - 1));
    add("receipt", {TargetKind::LoanReceipt, 9, year});
    add("receipt of the year before", {TargetKind::LoanReceipt, 9, year - 1});
    add("disbursement", {TargetKind::LoanPayout, 2, year});
    add("opening balances", {TargetKind::OpeningVoucher, 0, 0});
    add("rule", {}, ReportRowKind::Rule);
    add("total", {}, ReportRowKind::Total);
    add("item", ItemTarget(9301), ReportRowKind::Item);
    return {.Columns = {{"What", 3000}}, .Rows = rows};
}

// The openers that the libraries register, each opening into a recorder: "window code".
class RecordingOpeners {
public:
    RecordingOpeners()
    {
        RegisterVoucherOpeners();
        RegisterLoansCommands();
        RegisterReportsCommands();
        RegisterInventoryCommands();
        RegisterVoucherTypes(kJournalWindowName, kJournalWindowTypes);
        Record(OpenVoucherCommand(kJournalWindowName));
        Record(LoanCommand::OpenReceipt);
        Record(Command::AccountStatements);
        Record(Command::AccountsSummary);
        Record(Command::StockReports);
    }
    ~RecordingOpeners()
    {
        UnregisterVoucherTypes(kJournalWindowName);
        for (const QString& command :
             {OpenVoucherCommand(kJournalWindowName), LoanCommand::OpenReceipt,
              Command::AccountStatements, Command::AccountsSummary, Command::StockReports})
            UnregisterCommand(command);
    }

    QStringList Opened;
    CommandArgs Last;

private:
    void Record(const QString& command)
    {
        RegisterCommand(command, [this, command](WindowHost&, const CommandArgs& args) {
            Opened << command + " " +
                          (args.Account.isEmpty() ? QString::number(args.VoucherNo) : args.Account);
            Last = args;
        });
    }
};

} // namespace

// A double click, Enter and the menu's item open a row's target through the opener of its
// kind: the chart's entries and an item (in the stock reports window, which shows its statement)
// at once, a voucher after the steps and question of the voucher windows (another year refused,
// No opening nothing), a receipt in the receipt window, a disbursement only announced, the
// opening balances refused; a row of no target asks nothing.
TEST_F(ReportWindowTest, EachKindOfTargetOpensThroughItsOpener)
{
    ASSERT_NE(window, nullptr);
    Session& session = office.session();
    const int year = session.CurrentFyear;
    BookBuilder(office).Line({.VoucherNo = 7, .Code = 1101, .Debit = 10, .Fyear = year});
    RecordingOpeners openers;
    window->Builder = [year](Report& report, const ReportProgress&) { report = Targets(year); };
    window->ShowButton()->click();

    const QString question = kOpenVoucherQuestion;
    const QString otherYear = kOnlyCurrentYearMessage;
    const struct {
        int Row;
        bool Answer;
        QStringList Shown;
        QString Opened; // empty: nothing
    } cases[] = {
        {0, true, {}, {}},
        {1, true, {}, Command::AccountsSummary + " 11"},
        {2, true, {}, Command::AccountStatements + " 1101"},
        {3, true, {question}, OpenVoucherCommand(kJournalWindowName) + " 7"},
        {3, false, {question}, {}},
        {4, true, {otherYear}, {}},
        {5, true, {question}, LoanCommand::OpenReceipt + " 9"},
        {6, true, {otherYear}, {}},
        {7, true, {question, kLoanVoucherMessage}, {}},
        {8, true, {question, kOpeningVoucherMessage}, {}},
        {9, true, {}, {}},
        {10, true, {}, {}},
        {11, true, {}, Command::StockReports + " 9301"},
    };
    enum class Trigger { DoubleClick, Enter, Item };
    int n = 0;
    for (const auto& c : cases) {
        const Trigger trigger = Trigger(n++ % 3);
        SCOPED_TRACE(window->Shown().RowsOrNone().Cell(c.Row, 0).toStdString() + " " +
                     std::to_string(int(trigger)));
        prompt.Shown.clear();
        prompt.Answers = {c.Answer};
        openers.Opened.clear();
        const QModelIndex cell = window->Model()->index(c.Row, 0);
        window->Grid()->setCurrentIndex(cell);
        switch (trigger) {
        case Trigger::DoubleClick:
            emit window->Grid()->doubleClicked(cell);
            break;
        case Trigger::Enter:
            QTest::keyClick(window->Grid(), Qt::Key_Return);
            break;
        case Trigger::Item: {
            window->SelectRow(c.Row);
            const TargetKind kind = window->Shown().RowsOrNone().Target(c.Row).Kind;
            const char* item = kind == TargetKind::SubLedger ? "MnuLedger"
                               : kind == TargetKind::Account ? "MnuAccount"
                                                             : "MnuVno";
            window->DataAction(item)->trigger();
            break;
        }
        }
        EXPECT_EQ(prompt.Shown, c.Shown);
        EXPECT_EQ(openers.Opened, c.Opened.isEmpty() ? QStringList() : QStringList{c.Opened});
        if (c.Row == 1 || c.Row == 2 || c.Row == 11) { // with the window's tag and what it adds
            EXPECT_EQ(openers.Last.Caller, "Final");
            EXPECT_EQ(openers.Last.Mode, QString::number(c.Row));
        }
        if (c.Row == 5) { // the receipt, in edit mode
            EXPECT_EQ(openers.Last.Mode, "Edit");
        }
    }
    // The account's statement disables the window named by the tag; the receipt and the voucher
    // set the session's voucher to open.
    EXPECT_EQ(session.StatementCaller, "Final");
    EXPECT_EQ(session.VoucherOpenMode, kFinalTransMode);
}

// The menu "Data" pops up over a row whose target it offers and names, each item enabled when it
// offers the row's kind and that kind's opener is registered; the export comes last.
TEST_F(ReportWindowTest, DataMenuOffersWhatEachRowOpens)
{
    ASSERT_NE(window, nullptr);
    const int year = office.session().CurrentFyear;
    RecordingOpeners openers;
    UnregisterCommand(OpenTargetCommand(TargetKind::Account));
    window->Builder = [year](Report& report, const ReportProgress&) { report = Targets(year); };
    window->ShowButton()->click();

    const auto offered = [](QMenu* menu) {
        QStringList items;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                items << a->text() + (a->isEnabled() ? "" : " (disabled)");
        return items;
    };
    const struct {
        int Row;
        QStringList Offered; // empty: no menu
        RowTarget Selected;
    } cases[] = {
        {0, {}, {}}, // a group opens nothing
        {1,
         {"Summary Report", "Statement (disabled)", "Load Voucher (disabled)", "Export"},
         SubLedgerTarget(11)},
        // The account's opener is not registered: present and disabled.
        {2,
         {"Summary Report (disabled)", "Statement (disabled)", "Load Voucher (disabled)", "Export"},
         AccountTarget(1101)},
        {3,
         {"Summary Report (disabled)", "Statement (disabled)", "Load Voucher", "Export"},
         VoucherTarget(7, year)},
        {8, {}, {TargetKind::OpeningVoucher, 0, 0}}, // names no voucher
        {9, {}, {}},
        {-1, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Row);
        window->SelectRow(c.Row);
        EXPECT_EQ(window->SelectedTarget(), c.Selected);
        QMenu* menu = window->PopupDataMenu(c.Row, {});
        if (c.Offered.isEmpty()) {
            EXPECT_EQ(menu, nullptr);
            continue;
        }
        ASSERT_EQ(menu, window->DataMenu());
        EXPECT_EQ(menu->title(), "Data");
        EXPECT_EQ(offered(menu), c.Offered);
        menu->close();
    }
    RegisterReportsCommands();
}
