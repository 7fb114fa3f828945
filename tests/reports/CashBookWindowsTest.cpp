// The cash and bank books' windows opened by their commands on the small book: the main panel's
// items, the bank cash book's grid, preview and export, the hand-off of the cash and bank
// balances to the statement, and the day book's date list, keys, locks and prints.
#include "reports/windows/BankCashBookWindow.h"
#include "reports/windows/CashBankBalanceWindow.h"
#include "reports/windows/DayBookWindow.h"
#include "reports/windows/ReportsWindows.h"
#include "reports/windows/StatementWindow.h"

#include "accounts/ChartNames.h"
#include "db/Session.h"
#include "reports/BankCashBook.h"
#include "reports/CashBook.h"
#include "reports/StatementBook.h"
#include "shell/MainPanel.h"
#include "support/BookBuilder.h"
#include "support/NoSpreadsheet.h"
#include "support/RecordingPrompt.h"
#include "support/WindowClosing.h"
#include "support/WindowHarness.h"
#include "text/AmountInWords.h"
#include "text/BsDate.h"
#include "vouchers/windows/VoucherWindowRegistry.h"
#include "widgets/DateBox.h"
#include "widgets/GroupedHeader.h"
#include "widgets/MainMenuLock.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/WindowRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace CashBook;

namespace {

class CashBookWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteCashBook(office);
        office.session().WorkingDate = CashDay(4, 2);
        windows.frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
    }

    OfficeFixture office;
    RecordingPrompt prompt;
    WindowHarness windows{office.session(), RegisterReportsCommands};
};

// Rows that note which of them were asked for a cell's text.
class AskedRows final : public ReportRows {
public:
    explicit AskedRows(std::shared_ptr<const ReportRows> rows) : rows_(std::move(rows)) {}

    int RowCount() const override { return rows_->RowCount(); }
    int CellCount(int row) const override { return rows_->CellCount(row); }
    QString Cell(int row, int cell) const override
    {
        Asked.insert(row);
        return rows_->Cell(row, cell);
    }
    ReportRowKind Kind(int row) const override { return rows_->Kind(row); }
    RowTarget Target(int row) const override { return rows_->Target(row); }
    CellStyle RowStyle(int row) const override { return rows_->RowStyle(row); }
    int RowLines(int row) const override { return rows_->RowLines(row); }

    mutable std::set<int> Asked;

private:
    std::shared_ptr<const ReportRows> rows_;
};

// A stand-in for the journal window, which the bank cash book closes.
class JournalStandIn : public WorkingWindow {
public:
    JournalStandIn(Session& session, WindowHost* frame) : WorkingWindow(session, frame)
    {
        setObjectName("Journal");
    }
};

} // namespace

TEST_F(CashBookWindows, MainPanelOpensTheBooks)
{
    windows.LoadFrame();
    MainPanel* panel = windows.frame.Panel();
    panel->UpdateMenus();
    for (const char* item : {"Reports > Bank Cash Book", "AcStatement > Cash & Bank Balance",
                             "AcStatement > Day Books"}) {
        QAction* action = panel->Action(item);
        ASSERT_NE(action, nullptr) << item;
        EXPECT_TRUE(action->isEnabled()) << item;
    }
    panel->Action("AcStatement > Cash & Bank Balance")->trigger();
    EXPECT_NE(windows.FindWindow("BankBook"), nullptr);
}

// The load closes the journal window and takes the working date; Show fills the grid under its
// two header rows; the preview, the export and Escape.
TEST_F(CashBookWindows, BankCashBook)
{
    NoSpreadsheet noSpreadsheet;
    RegisterVoucherWindowEntry(
        {.Command = "Test.Journal",
         .ObjectName = "Journal",
         .Place = Place::At(0, 0),
         .CallerTag = "Test.Journal",
         .GivesWay = true},
        [](Session& s, WindowHost* frame) -> QWidget* { return new JournalStandIn(s, frame); });
    ASSERT_NE(windows.Open("Test.Journal", "Journal"), nullptr);
    auto* w = windows.Open<BankCashBookWindow>(Command::BankCashBook, "CLedger");
    ASSERT_NE(w, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows.FindWindow("Journal"), nullptr);
    EXPECT_EQ(w->Txtdate->Date(), CashDay(4, 2));
    EXPECT_EQ(w->TxtDate1->Date(), BlankDateMask);
    auto* header = qobject_cast<GroupedHeader*>(w->MSFlexGrid1->horizontalHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Groups().size(), 5u);
    EXPECT_EQ(w->MSFlexGrid1->model()->columnCount(), 17);
    // The date column stays in view: a view of it alone over the grid's left edge.
    auto* frozen = w->MSFlexGrid1->findChild<QTableView*>("FrozenColumn");
    ASSERT_NE(frozen, nullptr);
    EXPECT_EQ(frozen->model(), w->MSFlexGrid1->model());

    // Without a to-date the book runs to the last voucher.
    w->CmdRefresh->click();
    ASSERT_EQ(w->Shown().RowCount(), 1 + 7 + 1);
    EXPECT_EQ(w->Shown().RowsOrNone().Cell(8, 8), "750.00");
    // Voucher 7's line holds two lines of heads and advance.
    const int base = w->MSFlexGrid1->verticalHeader()->defaultSectionSize();
    EXPECT_EQ(w->MSFlexGrid1->rowHeight(1), 2 * base);
    EXPECT_EQ(w->MSFlexGrid1->rowHeight(2), base);
    EXPECT_FALSE(frozen->isColumnHidden(0));
    EXPECT_TRUE(frozen->isColumnHidden(1));
    EXPECT_EQ(frozen->rowHeight(1), 2 * base);

    ReportPreviewWindow* preview = w->CmdPrint_Click();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Report().Pages.at(0).Texts("lbldate"),
              QStringList{"ldltM " + CashDay(4, 2) + " b]lv " + BlankDateMask + " ;Dd"});
    EXPECT_EQ(preview->Report().Pages.at(0).Texts("Text1").at(0), "2081/04/02");
    preview->close();

    w->MnuExport->trigger();
    EXPECT_TRUE(
        QApplication::clipboard()->text().startsWith("ldlt\tef}=g+=\tljj/)f\tgub df}Hbft\t\t"));
    EXPECT_TRUE(w->MSFlexGrid1->styleSheet().contains(QColor::fromRgb(kEnteredCellColour).name()));

    EXPECT_FALSE(CloseAnswering(w, CloseWay::Escape, w->Txtdate, prompt, true).StillOpen);
}

// A book longer than the grid: Show sizes every line of two lines of heads from the lines the
// book counted, and only the rows in view are asked for their texts.
TEST_F(CashBookWindows, BankCashBookShowAsksOnlyTheRowsInView)
{
    BookBuilder builder(office);
    constexpr int kVouchers = 80;
    for (int n = 0; n < kVouchers; ++n)
        builder.Voucher({.VoucherNo = 100 + n, .Date = CashDay(5, 1 + n % 30), .Fyear = 2},
                        {{kOffice, 300, 0}, {kAdvance, 500, 0}, {kBank, 0, 800}});
    auto* w = windows.Open<BankCashBookWindow>(Command::BankCashBook, "CLedger");
    ASSERT_NE(w, nullptr);
    // Show as the window runs it, the book's rows noting what is asked of them.
    std::shared_ptr<AskedRows> rows;
    w->ShowReport([&](Report& book, const ReportProgress& progress) {
        BuildBankCashBook(office.Db(), {CashDay(5, 1), CashDay(5, 30)}, book, progress);
        rows = std::make_shared<AskedRows>(book.Rows);
        book.Rows = rows;
    });
    QCoreApplication::processEvents();
    ASSERT_NE(rows, nullptr);

    ASSERT_EQ(rows->RowCount(), 1 + kVouchers + 1);
    const int base = w->MSFlexGrid1->verticalHeader()->defaultSectionSize();
    for (int r = 1; r <= kVouchers; ++r)
        ASSERT_EQ(w->MSFlexGrid1->rowHeight(r), 2 * base) << r;
    EXPECT_EQ(w->MSFlexGrid1->rowHeight(kVouchers + 1), base);
    const int lastInView = w->MSFlexGrid1->rowAt(w->MSFlexGrid1->viewport()->height() - 1);
    ASSERT_GT(lastInView, 0);
    ASSERT_LT(lastInView, kVouchers);
    ASSERT_FALSE(rows->Asked.empty()); // the grid was drawn
    EXPECT_LE(*rows->Asked.rbegin(), lastInView);
}

// The statement opens from an account row by Enter, the double click's handler and the menu,
// with the tag "Final"; a heading row hands nothing over. The preview, and Ctrl+C.
TEST_F(CashBookWindows, CashAndBankBalancesHandOff)
{
    NoSpreadsheet noSpreadsheet;
    auto* w = windows.Open<CashBankBalanceWindow>(Command::CashBankBalance, "BankBook");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TxtDate->Date(), CashDay(4, 2));
    EXPECT_EQ(w->CmdShow_Click(), nullptr);
    EXPECT_EQ(prompt.Shown.value(0), kRecordNotFound);
    w->CmdOK->click();
    ASSERT_EQ(w->Shown().RowCount(), 15);

    // The heading row of the cash sub-ledger: its code would be an account code.
    w->SelectRow(0);
    EXPECT_EQ(w->SelectedTarget(), RowTarget{});
    w->OpenSelectedRow();
    EXPECT_EQ(windows.FindWindow("Statement"), nullptr);

    w->ListView1->setCurrentIndex(w->ListView1->model()->index(10, 0));
    QTest::keyClick(w->ListView1, Qt::Key_Return);
    auto* statement = qobject_cast<StatementWindow*>(windows.FindWindow("Statement"));
    ASSERT_NE(statement, nullptr);
    EXPECT_EQ(statement->TxtSearch->text(), "g]kfn a}+s");
    EXPECT_EQ(office.session().StatementCaller, "Final");
    statement->CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ReportPreviewWindow* preview = w->CmdShow_Click();
    ASSERT_NE(preview, nullptr);
    const PlacedPage& page = preview->Report().Pages.at(0);
    EXPECT_EQ(page.Texts("lbldate"), QStringList{"ldltM " + CashDay(4, 2)});
    EXPECT_EQ(page.Texts("text2").at(0), CashSubLedgerName);
    EXPECT_EQ(page.Texts("text1").at(0), "");
    preview->close();

    windows.frame.MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    w->ListView1->setFocus();
    QTest::keyClick(w->ListView1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("sf]*\tvftfsf] gfd\tc=Nof= *]\t"));
}

// The date list, Enter in the date box, the main menus held, Print before OK and after, the
// profit sheet.
TEST_F(CashBookWindows, DayBook)
{
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 0);
    auto* w = windows.Open<DayBookWindow>(Command::DayBooks, "DailyQty");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 1);
    EXPECT_EQ(w->txtdate1->count(), 9);
    EXPECT_EQ(w->txtdate->Date(), BlankDateMask);

    // Print before the first OK, and OK on an untouched box, which says nothing.
    EXPECT_EQ(w->cmdPrint_Click(), nullptr);
    EXPECT_EQ(prompt.Shown, QStringList{"No Record Found."});
    w->cmdok_Click();
    EXPECT_EQ(w->Shown().Rows, nullptr);
    EXPECT_EQ(prompt.Shown.size(), 1);

    w->txtdate1->setCurrentIndex(w->txtdate1->findText(CashDay(4, 2)));
    w->txtdate1_Click();
    EXPECT_EQ(w->txtdate->Date(), CashDay(4, 2));
    w->Option2->setChecked(true);
    QTest::keyClick(w->txtdate, Qt::Key_Return);
    ASSERT_NE(w->Shown().Rows, nullptr);
    EXPECT_EQ(DayBookClosingText(w->Shown()), "1500.00");
    Report built;
    BuildDayBook(office.Db(),
                 {CashDay(4, 2), office.session().CurrentBranchId,
                  office.session().OptionMergeAllBranches, DayBookMode::Summary},
                 built);
    EXPECT_EQ(ReportCsv(w->Shown().Headings(), w->Shown().RowsOrNone()),
              ReportCsv(built.Headings(), built.RowsOrNone()));

    // The title takes the box's date at the time of printing.
    w->txtdate->SetDate(CashDay(4, 3));
    ReportPreviewWindow* preview = w->cmdPrint_Click();
    ASSERT_NE(preview, nullptr);
    const PlacedPage& last = preview->Report().Pages.back();
    EXPECT_EQ(last.Texts("lblinwords"), QStringList{" " + GetAmountInWords(1500, 0)});
    EXPECT_EQ(last.Texts("lblAmt"), QStringList{"2,550.00"});
    EXPECT_EQ(preview->Report().Pages.front().Texts("lblAcName"),
              QStringList{"b}lgs ljj/)FM " + CashDay(4, 3)});
    preview->close();

    // The hidden profit sheet: one empty record, which Print then prints.
    w->txtdate->SetDate(BlankDateMask);
    EXPECT_EQ(w->cmdprofit_Click(), nullptr);
    EXPECT_EQ(prompt.Shown.last(), "Select or Enter date.");
    w->txtdate->SetDate(CashDay(4, 2));
    preview = w->cmdprofit_Click();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Report().Pages.front().Texts("Label2"), QStringList{"qm=;+="});
    preview->close();
    EXPECT_EQ(w->PrintedRows().RowCount(), 1);

    EXPECT_FALSE(CloseAnswering(w, CloseWay::Escape, w->txtdate, prompt, true).StillOpen);
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 0);
}
