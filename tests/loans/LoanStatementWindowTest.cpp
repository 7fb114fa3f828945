// The loan statement window on the small loan book: the picker and its preset dates, the
// checks of Show, Print only with lines, the copy of the selected lines, and what a double
// click opens (the receipt window's command, the disbursement's message, the opening line's
// refusal).
#include "loans/windows/LoanStatementWindow.h"

#include "db/Session.h"
#include "loans/LoanReportBook.h"
#include "loans/windows/LoanReceiptWindow.h"
#include "loans/windows/LoansWindows.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/windows/VoucherOpeners.h"
#include "widgets/DateBox.h"
#include "widgets/PopupLookupList.h"
#include "widgets/ReportPreviewWindow.h"

#include "layout/ReportTexts.h"
#include "widgets/ReportModel.h"
#include <QApplication>
#include <QClipboard>

#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace LoanReportBook;

namespace {

// The loan windows, and the voucher openers the statement's opening line runs.
void RegisterLoanWindows()
{
    RegisterVoucherOpeners();
    RegisterLoansCommands();
}

class LoanStatementWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteLoanReportBook(book);
        office.session().CurrentFyear = 1; // the year of the book's vouchers
        RegisterCommand(LoanCommand::OpenReceipt,
                        [this](WindowHost&, const CommandArgs& args) { receipts.push_back(args); });
        w = windows.Open<LoanStatementWindow>(Command::LoanStatement, "LoanStatement");
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override { UnregisterCommand(LoanCommand::OpenReceipt); }

    // Types the name and presses Enter in the name box.
    void Choose(const QString& typed)
    {
        w->TxtSearch->setFocus();
        w->TxtSearch->setText(typed);
        QTest::keyClick(w->TxtSearch, Qt::Key_Return);
    }
    void Show(int code, const QString& from, const QString& to)
    {
        Choose(QString("Member %1").arg(code));
        w->txtdate->SetDate(from);
        w->txtdate1->SetDate(to);
        w->CmdPreview_Click();
    }
    void DoubleClick(int row, bool answer = true)
    {
        prompt.Answers.push_back(answer);
        w->OpenRow(row);
    }

    OfficeFixture office;
    LoanBook book{office};
    RecordingPrompt prompt;
    WindowHarness windows{office.session(), RegisterLoanWindows};
    std::vector<CommandArgs> receipts;
    LoanStatementWindow* w = nullptr;
};

} // namespace

// Enter takes the highlighted loan (names compared without case) with its first and last date;
// Enter on a name that matches none leaves no account, and Show says so.
TEST_F(LoanStatementWindowTest, PickerPresetsTheDatesAndShowChecksTheAccount)
{
    Choose("MEMBER 201");
    EXPECT_EQ(w->AccountCode(), kRepaid);
    EXPECT_EQ(w->lblaccode->text(), "201");
    EXPECT_EQ(w->txtdate->Date(), "2081÷04÷05");
    EXPECT_EQ(w->txtdate1->Date(), "2081÷08÷10");

    Choose("Staff");
    EXPECT_EQ(w->AccountCode(), 0);
    EXPECT_FALSE(w->CmdPreview->isEnabled());
    w->CmdPreview_Click();
    EXPECT_EQ(prompt.Shown, QStringList{"Select Account Name."});

    Choose("Member 203");
    w->txtdate->SetDate("2081÷05÷01");
    w->txtdate1->SetDate("2081÷04÷30");
    w->CmdPreview_Click();
    EXPECT_EQ(prompt.Shown.last(), "Beginning date must be less then ending date.");
    EXPECT_EQ(w->Shown().RowCount(), 0);
}

// Print is enabled only when the statement has lines; the copy takes the selected lines under
// the captions (their dates as the grid shows them), and with none selected the captions alone.
TEST_F(LoanStatementWindowTest, PrintAndCopyOfTheSelectedLines)
{
    Show(kRepaid, "2081÷04÷01", "2081÷07÷30");
    EXPECT_TRUE(w->CmdPrint->isEnabled());
    const QString captions = w->Shown().Headings().join('\t') + "\r\n";

    w->ListView1->clearSelection();
    w->mnucopy_Click();
    EXPECT_EQ(QApplication::clipboard()->text(), captions);

    auto* selection = w->ListView1->selectionModel();
    for (const int row : {4, 1})
        selection->select(w->Model()->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w->mnucopy_Click();
    const auto copied = [&](int row) {
        QStringList cells = w->Shown().RowsOrNone().Cells(row);
        cells[1] = PrintedDate(cells[1]);
        return cells.join('\t');
    };
    EXPECT_EQ(QApplication::clipboard()->text(), captions + copied(1) + "\r\n" + copied(4));

    ReportPreviewWindow* preview = w->CmdPrint_Click();
    ASSERT_NE(preview, nullptr);
    preview->close();

    Show(kRepaid, "2081÷04÷01", "2081÷04÷04"); // the disbursement line is always there
    EXPECT_TRUE(w->CmdPrint->isEnabled());
    Choose("Member 203");
    w->txtdate->SetDate("2081÷04÷01");
    w->txtdate1->SetDate("2081÷04÷10");
    w->CmdPreview_Click();
    EXPECT_FALSE(w->CmdPrint->isEnabled());
}

// After the question: a receipt runs the receipt window's command in Edit mode with its number
// and year; a disbursement is announced and opens nothing; the opening line is refused; No
// does nothing, and the total row, which opens nothing, asks nothing.
TEST_F(LoanStatementWindowTest, DoubleClickOpensByStatus)
{
    Show(kRepaid, "2081÷04÷01", "2081÷07÷30");
    DoubleClick(1);
    ASSERT_EQ(receipts.size(), 1u) << prompt.Shown.join('|').toStdString();
    EXPECT_EQ(receipts[0].VoucherNo, 3);
    EXPECT_EQ(receipts[0].Fyear, office.session().CurrentFyear);
    EXPECT_EQ(receipts[0].Mode, "Edit");
    EXPECT_EQ(office.session().OpenVoucherNo, 3);
    EXPECT_EQ(office.session().VoucherOpenMode, kFinalTransMode);

    DoubleClick(0);
    EXPECT_EQ(prompt.Shown.last(), kLoanVoucherMessage);
    DoubleClick(2, false);
    DoubleClick(4);
    EXPECT_EQ(receipts.size(), 1u);
    EXPECT_EQ(prompt.Shown.size(), 4); // no question over the total row

    Show(kOpening, "2081÷04÷01", "2081÷07÷30");
    DoubleClick(0);
    EXPECT_EQ(prompt.Shown.last(), kOpeningVoucherMessage);
}

// With the loan windows' own commands, the receipt double-clicked opens in the receipt window,
// loaded for editing with its account and figures.
TEST_F(LoanStatementWindowTest, DoubleClickOpensTheReceiptInTheReceiptWindow)
{
    RegisterLoansCommands();
    Show(kRepaid, "2081÷04÷01", "2081÷07÷30");
    DoubleClick(1);
    auto* receipt = qobject_cast<LoanReceiptWindow*>(windows.FindWindow("LoanReceipt"));
    ASSERT_NE(receipt, nullptr) << prompt.Shown.join('|').toStdString();
    EXPECT_EQ(receipt->LblVno->text(), "3");
    EXPECT_EQ(receipt->LblCode->text(), QString::number(kRepaid));
    EXPECT_NE(receipt->TxtTotal->text(), "0.00");
}
