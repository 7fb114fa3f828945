// The receipt window's walk: a loan picked by member number shows the dues the loan code
// computes, a receipt is added and saved, loaded back through the command that opens one
// receipt, and updated.
#include "loans/windows/LoanReceiptWindow.h"
#include "layout/FormatMask.h"
#include "loans/LoanBook.h"
#include "loans/LoanDues.h"
#include "loans/LoanSetup.h"
#include "loans/ReceiptSlip.h"
#include "loans/TypedFigureBoxes.h"
#include "loans/windows/InterestDetailsWindow.h"
#include "loans/windows/LoansWindows.h"
#include "support/DisplayClicks.h"
#include "support/LayoutCheck.h"
#include "support/RecordingPrompt.h"
#include "support/WindowClosing.h"
#include "support/WindowHarness.h"
#include "text/BsCalendar.h"
#include "widgets/DateBox.h"
#include "widgets/PopupLookupList.h"
#include "widgets/ReportPreviewWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

// The user types the text over the box's: the box tells that it was edited, as typing does.
void Type(QLineEdit* box, const QString& text)
{
    box->setText(text);
    emit box->textEdited(text);
}

// The placed text of a field of the slip shown.
QString Placed(const ReportPreviewWindow* preview, int field)
{
    return PlacedText(preview->Report(), QString("Field%1").arg(field));
}

// The member loan "12 Ram" (301) of the amount at the rate, set up from 2081÷04÷01 with
// instalments of 1000 and paid out that day in the working year, and the interest income
// account.
void WriteRamsLoan(OfficeFixture& office, LoanBook& book, double amount, double rate)
{
    const int year = book.WorkingYear();
    book.Builder().Account(402, 40, InterestIncomeName, "PL");
    book.Builder().Account(301, LoanBook::kLoansSubLedger, "12 Ram");
    book.SetUp(301, amount, rate, "2081÷04÷01", 1000);
    ASSERT_FALSE(RebuildAllSchedules(office.Db()));
    book.Disburse(301, "2081÷04÷01", amount, 2, NoDate, year);
}

void TypeDate(DateBox* box, const char* digits)
{
    box->selectAll();
    QTest::keyClicks(box, digits);
}

// Ram's loan of 36500 at 10 % (10 rupees a day from 2081÷04÷01) and the receipt window open on
// the working date 2081÷07÷01.
class ReceiptWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteRamsLoan(office, book, 36500, 10);
        office.session().WorkingDate = "2081÷07÷01";
        windows = std::make_unique<WindowHarness>(office.session(), RegisterLoansCommands);
        w = windows->Open<LoanReceiptWindow>(Command::LoanReceipt, "LoanReceipt");
        ASSERT_TRUE(w);
    }

    OfficeFixture office;
    LoanBook book{office};
    RecordingPrompt prompt;
    std::unique_ptr<WindowHarness> windows;
    LoanReceiptWindow* w = nullptr;
};

} // namespace

TEST(LoanReceiptWindow, PicksALoanSavesAReceiptAndOpensItAgain)
{
    OfficeFixture office;
    LoanBook book(office);
    WriteRamsLoan(office, book, 12000, 12);
    const int year = office.session().CurrentFyear;
    book.Builder().Account(302, LoanBook::kLoansSubLedger, "Ram Kumar");
    Session& s = office.session();
    s.WorkingDate = "2081÷07÷01";
    s.OfficeName = "sfof{no";
    s.OfficePan = "301234567";
    RecordingPrompt prompt;
    WindowHarness windows(s, RegisterLoansCommands);
    auto* w = windows.Open<LoanReceiptWindow>(Command::LoanReceipt, "LoanReceipt");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Loan Receipt Form");
    EXPECT_FALSE(w->CmdSave->isEnabled());
    EXPECT_TRUE(w->TxtPrincipal->isReadOnly());

    w->AddClicked();
    EXPECT_EQ(w->CmdAdd->text(), "&Cancel");
    w->txtdate->SetDate("2081÷07÷01");
    w->DateLeft();
    EXPECT_EQ(w->TxtUpto->Date(), "2081÷07÷01");
    w->NameTyped("12");
    EXPECT_EQ(ListTexts(w->LstName), QStringList{"12 Ram"});
    w->NameLeft();
    EXPECT_EQ(w->TxtName->text(), "12 Ram");
    EXPECT_EQ(w->LblCode->text(), "301");

    const LoanDues dues = ComputeDues(s, 301, "2081÷07÷01", "2081÷07÷01", VoucherMode::New);
    EXPECT_EQ(w->TxtAgeingLoan->text(), dues.Ageing.ToText("0.00"));
    EXPECT_EQ(w->TxtAgeingLoan->text(), "3000.00") << "three instalments due, one today";
    EXPECT_EQ(w->TxtInterestDue->text(), dues.InterestDue.ToText("0.00"));
    EXPECT_EQ(w->TxtMIns->text(), "1000.00");
    EXPECT_EQ(w->TxtLoanDue->text(), "12000.00");
    EXPECT_EQ(w->TxtPrincipal->text(), "3000.00");
    EXPECT_EQ(w->TxtTotal->text(), (dues.Ageing + dues.InterestDue).ToText("0.00"));
    EXPECT_EQ(w->LblDays->text(), InterestDaysText(dues.InterestDays));
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 12);
    EXPECT_EQ(w->ScheduleShown()[1].State, InstalmentState::Overdue);
    EXPECT_EQ(w->ScheduleShown()[2].State, InstalmentState::Payable) << "due on the date";

    Type(w->TxtInterest, "30");
    w->AmountLeft(w->TxtInterest);
    Type(w->TxtPrincipal, "500");
    w->AmountLeft(w->TxtPrincipal);
    EXPECT_EQ(w->TxtTotal->text(), "530.00");
    Type(w->TxtTotal, "100");
    Type(w->Txtpenal, "80");
    w->AmountLeft(w->TxtTotal);
    EXPECT_EQ(w->TxtPrincipal->text(), "-10.00") << "the principal may go negative";
    Type(w->TxtTotal, "530");
    Type(w->Txtpenal, "0");
    w->AmountLeft(w->TxtTotal);
    Type(w->TxtRemarks, "");
    w->SaveClicked();
    EXPECT_EQ(prompt.Shown.value(0), "Enter text as remarks. Nothing was saved.");
    Type(w->TxtRemarks, "ls:tf eÚQmfgL");
    // A receipt number that its column cannot hold is refused in its box.
    Type(w->TxtRno, "12345678901234567890");
    w->SaveClicked();
    EXPECT_EQ(prompt.Shown.value(1), "A receipt number may not be above 9223372036854775807.");
    EXPECT_EQ(w->focusWidget(), w->TxtRno);
    prompt.Shown.removeLast();
    Type(w->TxtRno, "15");
    w->CashBankChosen(w->TxtCashBank->findText(CashSubLedgerName));
    EXPECT_EQ(w->LblCashBank->text(), "101");
    prompt.Answers = {true};
    w->SaveClicked();
    EXPECT_EQ(prompt.Shown.mid(1), QStringList{"Are you sure to print RECEIPT ?"});
    EXPECT_EQ(ScalarSql(office.Db(), "SELECT count(*) FROM Master WHERE Status = 'LoanR'").toInt(),
              3);
    // The slip of what the window showed: 2000 + 1000 + ... outstanding before it.
    ASSERT_TRUE(w->SlipShown());
    EXPECT_EQ(w->SlipShown()->objectName(), "CrystalReports");
    EXPECT_EQ(w->SlipShown()->windowTitle(), "Print Preview");
    EXPECT_TRUE(w->SlipShown()->OpensMaximised());
    const std::map<int, QString> slip = {{1, "sfof{no"},
                                         {3, "kfgM 301234567"},
                                         {4, "ldltM 2081÷07÷01"},
                                         {5, "500.00"},
                                         {6, "30.00"},
                                         {7, "-2081÷07÷01_"},
                                         {8, "0.00"},
                                         {9, "530.00"},
                                         {10, "0.00"},
                                         {11, "530.00"},
                                         {13, "Cashier"},
                                         {15, "12000.00"},
                                         {16, "11500.00"},
                                         {17, "/]s*{ g+= 00003"},
                                         {19, "12 Ram"}};
    for (const auto& [field, text] : slip)
        EXPECT_EQ(Placed(w->SlipShown(), field), text) << "field " << field;
    prompt.Shown.clear();
    EXPECT_EQ(w->CurrentMode(), LoanReceiptWindow::Mode::Idle);
    EXPECT_EQ(w->TxtPrincipal->text(), "0.00");
    EXPECT_EQ(s.WorkingDate, "2081÷07÷01");

    // The loan statement's way in: one receipt, in edit mode.
    CommandArgs args;
    args.VoucherNo = 3;
    args.Fyear = year;
    args.Mode = "Edit";
    RunCommand(LoanCommand::OpenReceipt, windows.frame, args);
    EXPECT_EQ(w->CurrentMode(), LoanReceiptWindow::Mode::Editing);
    EXPECT_EQ(w->TxtName->text(), "12 Ram");
    EXPECT_EQ(w->TxtPrincipal->text(), "500.00");
    EXPECT_EQ(w->TxtInterest->text(), "30.00");
    EXPECT_EQ(w->TxtRno->text(), "15");
    EXPECT_EQ(w->CmdSave->text(), "&Update");
    ASSERT_TRUE(w->CmdSave->isEnabled());
    Type(w->TxtPrincipal, "400");
    w->AmountLeft(w->TxtPrincipal);
    prompt.Answers = {false};
    w->SaveClicked();
    EXPECT_EQ(prompt.Shown, QStringList{"Are you sure to print RECEIPT ?"});
    EXPECT_EQ(ScalarSql(office.Db(), "SELECT sum(Debit) FROM Master WHERE Voucher_No = 3 AND "
                                     "Status = 'LoanR'")
                  .toDouble(),
              430);

    // The read-only user loads a receipt but may not change it.
    s.CurrentUserName = "Administrator";
    w->Check1->setChecked(true);
    w->TxtVno->setCurrentIndex(w->TxtVno->findText("3"));
    w->TxtVnoChosen();
    EXPECT_FALSE(w->CmdEdit->isEnabled());
    EXPECT_FALSE(w->CmdDelete->isEnabled());
    ASSERT_TRUE(w->CmdReprint->isEnabled());
    // Re-Print: the balance before is the account's without this receipt, no bracketed date.
    w->ReprintClicked();
    ASSERT_TRUE(w->SlipShown());
    EXPECT_EQ(Placed(w->SlipShown(), 5), "400.00");
    EXPECT_EQ(Placed(w->SlipShown(), 7), " ");
    EXPECT_EQ(Placed(w->SlipShown(), 15), "12000.00");
    EXPECT_EQ(Placed(w->SlipShown(), 16), "11600.00");
    EXPECT_EQ(Placed(w->SlipShown(), 17), "/]s*{ g+= 00003");
}

// A click into the total proposed from the loan's dues selects it whole, in each state in which
// a real display's click finds the box, and the amount typed then replaces it.
TEST(LoanReceiptWindow, AClickIntoAProposalSelectsIt)
{
    for (const DisplayClick way : kDisplayClicks) {
        OfficeFixture office;
        LoanBook book(office);
        book.Builder().Account(301, LoanBook::kLoansSubLedger, "12 Ram");
        book.SetUp(301, 12000, 12, "2081÷04÷01", 1000);
        ASSERT_FALSE(RebuildAllSchedules(office.Db()));
        book.Disburse(301, "2081÷04÷01", 12000, 2, NoDate, book.WorkingYear());
        office.session().WorkingDate = "2081÷07÷01";
        RecordingPrompt prompt;
        WindowHarness windows(office.session(), RegisterLoansCommands);
        auto* w = windows.Open<LoanReceiptWindow>(Command::LoanReceipt, "LoanReceipt");
        ASSERT_TRUE(w);
        windows.frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
        w->AddClicked();
        w->NameTyped("12");
        w->NameLeft();
        const QString proposal = w->TxtTotal->text();
        ASSERT_NE(ReadNumber(proposal).value_or(0), 0) << DisplayClickName(way);
        ClickAsOnADisplay(w->TxtTotal, way, w->TxtRno);
        EXPECT_EQ(w->TxtTotal->selectedText(), proposal) << DisplayClickName(way);
        TypeKeyByKey("530");
        EXPECT_EQ(w->TxtTotal->text(), "530") << DisplayClickName(way);
    }
}

// The proposal on screen is always the one for the dates in the boxes: Add keeps a date typed
// before it (the member chosen after the date), sets today's when none was typed and works the
// proposal out for it, and a date changed after the name works it out again.
TEST_F(ReceiptWindow, TheProposalIsTheOneForTheDatesInTheBoxes)
{
    Session& s = office.session();
    const auto pickMember = [&] {
        w->NameTyped("12");
        w->NameLeft();
    };
    const auto expectProposal = [&](const QString& date, const QString& upTo, const char* why) {
        SCOPED_TRACE(why);
        EXPECT_EQ(w->txtdate->Date(), date);
        EXPECT_EQ(w->TxtUpto->Date(), upTo);
        const LoanDues dues = ComputeDues(s, 301, date, upTo, VoucherMode::New);
        EXPECT_EQ(w->TxtInterest->text(), dues.InterestDue.ToText("0.00"));
        EXPECT_EQ(w->TxtPrincipal->text(), dues.Principal().ToText("0.00"));
        EXPECT_EQ(w->TxtTotal->text(), dues.ProposedTotal().ToText("0.00"));
        EXPECT_EQ(w->LblDays->text(), InterestDaysText(dues.InterestDays));
    };

    TypeDate(w->txtdate, "20810410");
    w->DateLeft();
    pickMember();
    EXPECT_EQ(w->TxtInterest->text(), "90.00");
    w->AddClicked();
    expectProposal("2081÷04÷10", "2081÷04÷10", "a date typed before Add stays");
    EXPECT_EQ(w->LblDays->text(), InterestDaysText(9));

    TypeDate(w->txtdate, "20810420");
    w->DateLeft();
    expectProposal("2081÷04÷20", "2081÷04÷20", "the receipt date changed after the name");
    TypeDate(w->TxtUpto, "20810415");
    w->UptoLeft();
    expectProposal("2081÷04÷20", "2081÷04÷15", "the interest-up-to date changed");
    EXPECT_EQ(w->TxtInterest->text(), "140.00");

    // Typed amounts stay while the dates do: Cancel, then Add again.
    Type(w->TxtPrincipal, "500");
    w->AmountLeft(w->TxtPrincipal);
    w->AddClicked();
    w->AddClicked();
    EXPECT_EQ(w->TxtPrincipal->text(), "500.00");
    EXPECT_EQ(w->txtdate->Date(), "2081÷04÷20");

    // Saved; the dates stay, and the next Add sets today's and proposes for it.
    Type(w->TxtRemarks, "ls:tf eÚQmfgL");
    prompt.Answers = {false};
    w->SaveClicked();
    ASSERT_EQ(w->CurrentMode(), LoanReceiptWindow::Mode::Idle)
        << prompt.Shown.join('\n').toStdString();
    pickMember();
    expectProposal("2081÷04÷20", "2081÷04÷15", "the dates of the receipt saved");
    w->AddClicked();
    expectProposal(TodayBs(), TodayBs(), "Add's date");
}

// After a box's refusal on leaving, what discards the receipt goes on at the first click and
// says nothing, whatever the box holds: Add's and Edit's Cancel clicked as on a display, Escape
// and the close box. Leaving the box for another box (by Tab or a click) or for Save still
// refuses it, and saves nothing.
// Another workstation's receipt of the loan saved while the window shows its dues (both
// proposing the same interest): the save is refused in words with nothing written, and the
// window proposes again from the loan as it stands, as it would have had it been opened after
// that receipt: no interest left to take on the day.
TEST_F(ReceiptWindow, AReceiptSavedElsewhereMeanwhileRefusesTheSaveAndProposesAgain)
{
    w->AddClicked();
    TypeDate(w->txtdate, "20810701");
    w->DateLeft();
    w->NameTyped("12");
    w->NameLeft();
    const QString interest = w->TxtInterest->text();
    ASSERT_NE(interest, "0.00");

    Session& other = office.OtherWorkstation("ws-b");
    const LoanDues dues = ComputeDues(other, 301, "2081÷07÷01", "2081÷07÷01", VoucherMode::New);
    LoanReceiptVoucher elsewhere;
    elsewhere.Code = 301;
    elsewhere.Date = elsewhere.InterestUpTo = "2081÷07÷01";
    elsewhere.ReceiptNo = "8";
    elsewhere.Interest = elsewhere.Total = dues.InterestDue;
    elsewhere.Remarks = "ls:tf eÚQmfgL";
    ASSERT_EQ(elsewhere.Interest.ToText("0.00"), interest);
    PostReceipt(other, elsewhere);
    const auto lines = [&] {
        return ScalarSql(office.Db(), "SELECT count(*) FROM Master WHERE Status = 'LoanR'").toInt();
    };
    const int before = lines();

    Type(w->TxtRno, "9");
    w->CashBankChosen(w->TxtCashBank->findText(CashSubLedgerName));
    w->SaveClicked();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0], kLoanFiguresChangedMessage.arg("2081÷07÷01", "36500.00"));
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(w->CurrentMode(), LoanReceiptWindow::Mode::Adding);
    EXPECT_EQ(w->TxtLastPaidDate->Date(), "2081÷07÷01");
    const LoanDues now =
        ComputeDues(office.session(), 301, "2081÷07÷01", "2081÷07÷01", VoucherMode::New);
    EXPECT_EQ(now.InterestDue, Money());
    EXPECT_EQ(w->TxtInterest->text(), "0.00");
    EXPECT_EQ(w->TxtTotal->text(), now.ProposedTotal().ToText("0.00"));
}

TEST_F(ReceiptWindow, CancelAndCloseGoOnAfterARefusal)
{
    const auto receipts = [&] {
        return ScalarSql(office.Db(),
                         "SELECT count(DISTINCT Voucher_No) FROM Master WHERE Status = 'LoanR'")
            .toInt();
    };
    int saved = 0; // the receipt saved, for Edit's Cancel
    // Ram's receipt (a new one, or the one saved in edit mode) with "12abc" typed as the amount
    // received, refused on leaving the box by Tab.
    const auto refusedReceipt = [&](LoanReceiptWindow::Mode mode) {
        if (mode == LoanReceiptWindow::Mode::Editing) {
            CommandArgs args;
            args.VoucherNo = saved;
            args.Fyear = office.session().CurrentFyear;
            args.Mode = "Edit";
            RunCommand(LoanCommand::OpenReceipt, windows->frame, args);
        } else {
            w->AddClicked();
            w->NameTyped("12");
            w->NameLeft();
        }
        ASSERT_EQ(w->CurrentMode(), mode);
        windows->frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&windows->frame));
        w->TxtTotal->setFocus();
        QCoreApplication::processEvents();
        w->TxtTotal->selectAll();
        TypeKeyByKey("12abc");
        prompt.Shown.clear();
        QTest::keyClick(w->TxtTotal, Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_EQ(prompt.Shown.size(), 1);
        EXPECT_TRUE(prompt.Shown[0].startsWith(RefusalOf("amount received", "12abc")))
            << prompt.Shown[0].toStdString();
        ASSERT_EQ(QApplication::focusWidget(), w->TxtTotal);
        prompt.Shown.clear();
    };
    const auto closed = [&](QPointer<LoanReceiptWindow> window) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool gone = !window || !window->isVisible();
        if (gone)
            w = windows->Open<LoanReceiptWindow>(Command::LoanReceipt, "LoanReceipt");
        return gone;
    };

    const struct {
        const char* Name;
        LoanReceiptWindow::Mode Mode;
        std::function<void()> Leave;
        bool Refused; // else cancelled (back to Idle) or closed
    } ways[] = {
        {"Add's Cancel clicked", LoanReceiptWindow::Mode::Adding,
         [&] { ClickAsOnADisplay(w->CmdAdd); }, false},
        {"Escape", LoanReceiptWindow::Mode::Adding,
         [&] {
             QPointer<LoanReceiptWindow> window = w;
             QTest::keyClick(w->TxtTotal, Qt::Key_Escape);
             EXPECT_TRUE(closed(window));
         },
         false},
        {"the close box", LoanReceiptWindow::Mode::Adding,
         [&] {
             QPointer<LoanReceiptWindow> window = w;
             ASSERT_TRUE(ClickCloseBox(qobject_cast<QMdiSubWindow*>(w->parentWidget())));
             EXPECT_TRUE(closed(window));
         },
         false},
        {"a click into another box", LoanReceiptWindow::Mode::Adding,
         [&] { ClickAsOnADisplay(w->TxtInterest, DisplayClick::FromAnotherBox, w->TxtTotal); },
         true},
        {"Save clicked", LoanReceiptWindow::Mode::Adding, [&] { ClickAsOnADisplay(w->CmdSave); },
         true},
        {"Edit's Cancel clicked", LoanReceiptWindow::Mode::Editing,
         [&] { ClickAsOnADisplay(w->CmdEdit); }, false},
    };
    TypeDate(w->txtdate, "20810710");
    w->DateLeft();
    w->AddClicked();
    w->NameTyped("12");
    w->NameLeft();
    prompt.Answers = {false};
    w->SaveClicked();
    ASSERT_EQ(receipts(), 1) << prompt.Shown.join('|').toStdString();
    saved =
        ScalarSql(office.Db(), "SELECT max(Voucher_No) FROM Master WHERE Status = 'LoanR'").toInt();

    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        refusedReceipt(way.Mode);
        way.Leave();
        if (way.Refused) {
            EXPECT_FALSE(prompt.Shown.isEmpty());
            for (const QString& message : prompt.Shown)
                EXPECT_TRUE(message.startsWith(RefusalOf("amount received", "12abc")))
                    << message.toStdString();
            EXPECT_EQ(QApplication::focusWidget(), w->TxtTotal);
            EXPECT_EQ(w->CurrentMode(), way.Mode);
            EXPECT_EQ(receipts(), 1);
            w->AddClicked(); // its Cancel
        } else {
            EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
            EXPECT_EQ(w->CurrentMode(), LoanReceiptWindow::Mode::Idle);
        }
        ASSERT_EQ(w->CurrentMode(), LoanReceiptWindow::Mode::Idle);
    }
}

// What the user typed stays: an interest-up-to date typed after the receipt date is not
// overwritten when the receipt date box is left unchanged, a principal or an amount received
// typed stays when a date changes (the interest proposed again, the other amount following),
// and Add gives the default remark, so the receipt is saved.
TEST_F(ReceiptWindow, KeepsWhatTheUserTyped)
{
    Session& s = office.session();
    const auto duesFor = [&](const QString& date, const QString& upTo) {
        return ComputeDues(s, 301, date, upTo, VoucherMode::New);
    };

    TypeDate(w->txtdate, "20810629");
    w->DateLeft();
    TypeDate(w->TxtUpto, "20810615");
    w->UptoLeft();
    w->NameTyped("12");
    w->NameLeft();
    w->AddClicked();
    w->DateLeft(); // Add puts the focus in the receipt date box; it is left unchanged
    EXPECT_EQ(w->txtdate->Date(), "2081÷06÷29");
    EXPECT_EQ(w->TxtUpto->Date(), "2081÷06÷15") << "the interest-up-to date typed stays";
    EXPECT_EQ(w->TxtInterest->text(),
              duesFor("2081÷06÷29", "2081÷06÷15").InterestDue.ToText("0.00"));
    EXPECT_EQ(w->TxtRemarks->text(), "ls:tf eÚQmfgL") << "Add gives the default remark";

    Type(w->TxtPrincipal, "500");
    w->AmountLeft(w->TxtPrincipal);
    TypeDate(w->txtdate, "20810710");
    w->DateLeft();
    EXPECT_EQ(w->TxtUpto->Date(), "2081÷07÷10") << "a changed receipt date is copied";
    LoanDues dues = duesFor("2081÷07÷10", "2081÷07÷10");
    ASSERT_NE(dues.Principal(), Rs(500));
    EXPECT_EQ(w->TxtPrincipal->text(), "500.00") << "the principal typed stays";
    EXPECT_EQ(w->TxtInterest->text(), dues.InterestDue.ToText("0.00"));
    EXPECT_EQ(w->TxtTotal->text(), (Rs(500) + dues.InterestDue + dues.PenaltyDue).ToText("0.00"));
    EXPECT_EQ(w->LblDays->text(), InterestDaysText(dues.InterestDays));

    Type(w->TxtTotal, "3000");
    w->AmountLeft(w->TxtTotal);
    w->AmountLeft(w->TxtInterest); // Enter goes on through the interest box, left unchanged
    TypeDate(w->TxtUpto, "20810705");
    w->UptoLeft();
    dues = duesFor("2081÷07÷10", "2081÷07÷05");
    EXPECT_EQ(w->TxtTotal->text(), "3000.00") << "the amount received typed stays";
    EXPECT_EQ(w->TxtInterest->text(), dues.InterestDue.ToText("0.00"));
    EXPECT_EQ(w->TxtPrincipal->text(),
              (Rs(3000) - dues.InterestDue - dues.PenaltyDue).ToText("0.00"));

    prompt.Answers = {false};
    w->SaveClicked();
    EXPECT_EQ(prompt.Shown, QStringList{"Are you sure to print RECEIPT ?"});
    const QString loanLine = "FROM Master WHERE Code = 301 AND Status = 'LoanR'";
    EXPECT_EQ(RowTexts(office.Db(), "SELECT Date, PaidUpto, Remarks " + loanLine, {}),
              QStringList{"2081÷07÷10,2081÷07÷05,ls:tf eÚQmfgL"});
    EXPECT_EQ(AmountOf(ScalarSql(office.Db(), "SELECT sum(Credit) " + loanLine)),
              Rs(3000) - dues.InterestDue);
}

// Two receipts in one window, moved through with Enter or with clicks: an amount received typed
// stays when a date changes, whichever boxes are passed after it; the next receipt starts with
// nothing typed, so its principal follows a date changed after an interest typed, even where
// Enter passed through its amount received on the way to the interest.
enum class Moving { ByEnter, ByClicks };

class LoanReceiptWindowMoving : public ReceiptWindow {
protected:
    void SetUp() override
    {
        ReceiptWindow::SetUp();
        windows->frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&windows->frame));
    }

    static void Enter()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    static void Click(QWidget* control)
    {
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        QCoreApplication::processEvents();
    }
    static void ClickInto(QLineEdit* box)
    {
        ClickAsOnADisplay(box, DisplayClick::FromAnotherBox, QApplication::focusWidget());
    }
    // On to the box: Enter from box to box, or a click into it.
    void MoveTo(QLineEdit* box) const
    {
        if (moving == Moving::ByClicks)
            ClickInto(box);
        for (int fields = 0; fields < 10 && QApplication::focusWidget() != box; ++fields)
            Enter();
        ASSERT_EQ(QApplication::focusWidget(), box);
    }
    // Add, the receipt date, then the member by number: the focus goes on to the receipt number.
    void StartReceipt(const char* date)
    {
        Click(w->CmdAdd);
        TypeDate(w->txtdate, date);
        Enter();
        Enter();
        TypeKeyByKey("12");
        Enter();
        ASSERT_EQ(QApplication::focusWidget(), w->TxtRno);
    }
    void ChangeDate(const char* date)
    {
        ClickInto(w->txtdate);
        TypeDate(w->txtdate, date);
        Enter();
    }
    void Save()
    {
        prompt.Answers = {false};
        Click(w->CmdSave);
        ASSERT_EQ(prompt.Shown, QStringList{"Are you sure to print RECEIPT ?"});
        prompt.Shown.clear();
    }
    LoanDues DuesFor(const QString& date)
    {
        return ComputeDues(office.session(), 301, date, date, VoucherMode::New);
    }
    Money PrincipalSaved(const QString& date)
    {
        return AmountOf(ScalarSql(office.Db(),
                                  "SELECT Credit FROM Master WHERE Code = 301 AND Status = "
                                  "'LoanR' AND Date = ?",
                                  {date}));
    }

    void TwoReceipts()
    {
        // The first receipt: the amount received typed, then on to the remarks.
        ASSERT_NO_FATAL_FAILURE(StartReceipt("20810710"));
        ASSERT_NO_FATAL_FAILURE(MoveTo(w->TxtTotal));
        TypeKeyByKey("3000");
        ASSERT_NO_FATAL_FAILURE(MoveTo(w->TxtRemarks));
        ChangeDate("20810720");
        const LoanDues first = DuesFor("2081÷07÷20");
        const Money principal = Rs(3000) - first.InterestDue - first.PenaltyDue;
        EXPECT_EQ(w->TxtTotal->text(), "3000.00") << "the amount received typed stays";
        EXPECT_EQ(w->TxtInterest->text(), first.InterestDue.ToText("0.00"));
        EXPECT_EQ(w->TxtPrincipal->text(), principal.ToText("0.00"));
        ASSERT_NO_FATAL_FAILURE(Save());
        EXPECT_EQ(PrincipalSaved("2081÷07÷20"), principal);

        // The second: the interest typed, then the date changed.
        ASSERT_NO_FATAL_FAILURE(StartReceipt("20810725"));
        ASSERT_NO_FATAL_FAILURE(MoveTo(w->TxtInterest));
        TypeKeyByKey("40");
        ASSERT_NO_FATAL_FAILURE(MoveTo(w->Txtpenal));
        const Money before = DuesFor("2081÷07÷25").Principal();
        ChangeDate("20810801");
        const LoanDues second = DuesFor("2081÷08÷01");
        ASSERT_NE(second.Principal(), before);
        EXPECT_EQ(w->TxtInterest->text(), "40.00") << "the interest typed stays";
        EXPECT_EQ(w->TxtPrincipal->text(), second.Principal().ToText("0.00"))
            << "the principal follows the date";
        EXPECT_EQ(w->TxtTotal->text(),
                  (second.Principal() + Rs(40) + second.PenaltyDue).ToText("0.00"));
        ASSERT_NO_FATAL_FAILURE(Save());
        EXPECT_EQ(PrincipalSaved("2081÷08÷01"), second.Principal());
    }

    Moving moving = Moving::ByEnter;
};

TEST_F(LoanReceiptWindowMoving, TwoReceiptsByEnter)
{
    moving = Moving::ByEnter;
    TwoReceipts();
}

TEST_F(LoanReceiptWindowMoving, TwoReceiptsByClicks)
{
    moving = Moving::ByClicks;
    TwoReceipts();
}

// Every box of typed figures reads a pasted text by the one grammar, whether it was left before
// Save or not: a figure is saved as its value, the amount worked out from it following (from the
// amount received, the principal, which may go negative); any other text is refused on leaving
// and by Save, naming the box, and nothing is written (an amount box read "12abc" as 0 and the
// receipt number read it as 12).
TEST(LoanReceiptWindow, EveryBoxReadsATypedFigureOneWay)
{
    OfficeFixture office;
    LoanBook book(office);
    const int year = book.WorkingYear();
    constexpr int kInterestIncome = 402, kPenaltyIncome = 403, kRam = 301;
    book.Builder().Account(kInterestIncome, 40, InterestIncomeName, "PL");
    book.Builder().Account(kPenaltyIncome, 40, PenaltyIncomeName, "PL");
    book.Builder().Account(kRam, LoanBook::kLoansSubLedger, "12 Ram");
    // Ten crore, so that every principal of the table stays within the outstanding.
    book.SetUp(kRam, 1e8, 10, "2081÷04÷01", 5e7);
    ASSERT_FALSE(RebuildAllSchedules(office.Db()));
    book.Disburse(kRam, "2081÷04÷01", 1e8, 2, NoDate, year);
    office.session().WorkingDate = "2081÷07÷01";
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterLoansCommands);
    auto* w = windows.Open<LoanReceiptWindow>(Command::LoanReceipt, "LoanReceipt");
    ASSERT_TRUE(w);

    // Each box, what its refusals call it, and the account and side of the line it is saved to
    // (the receipt number: the lines' BillNo).
    const struct {
        QLineEdit* box;
        QString what;
        int code;
        QString column;
    } boxes[] = {{w->TxtTotal, "amount received", LoanBook::kCash, "Debit"},
                 {w->TxtInterest, "interest amount", kInterestIncome, "Credit"},
                 {w->Txtpenal, "penalty amount", kPenaltyIncome, "Credit"},
                 {w->TxtPrincipal, "principal amount", kRam, "Credit"},
                 {w->TxtRno, "receipt number", kRam, "BillNo"}};
    const auto receipts = [&] {
        return ScalarSql(office.Db(), "SELECT count(*) FROM Master WHERE Status = 'LoanR'").toInt();
    };
    // The column of the last receipt's lines on the account (0.00 without a line).
    const auto saved = [&](int code, const QString& column) {
        const QVariant value = ScalarSql(office.Db(),
                                         "SELECT max(" + column +
                                             ") FROM Master WHERE Code = ? AND Voucher_No = "
                                             "(SELECT max(Voucher_No) FROM Master WHERE Status = "
                                             "'LoanR')",
                                         {code});
        return column == "BillNo" ? value.toString() : AmountOf(value).ToText("0.00");
    };
    // Each receipt starts from these amounts, the receipt number 7.
    const std::map<QLineEdit*, Money> parts = {
        {w->TxtPrincipal, Rs(1000)}, {w->TxtInterest, Rs(100)}, {w->Txtpenal, Rs(10)}};
    const Money total = Rs(1110);

    for (const auto& b : boxes)
        for (const TypedFigureCase& c : kTypedFigureCases)
            for (const bool left : {false, true}) {
                const QString typed = QString::fromUtf8(c.Text);
                SCOPED_TRACE(
                    (b.what + " \"" + typed + (left ? "\" left" : "\" not left")).toStdString());
                TypeDate(w->txtdate, "20810710");
                w->DateLeft();
                w->AddClicked();
                w->NameTyped("12");
                w->NameLeft();
                for (const auto& [box, amount] : parts)
                    box->setText(amount.ToText("0.00"));
                w->TxtTotal->setText(total.ToText("0.00"));
                w->TxtRno->setText("7");
                prompt.Shown.clear();
                Paste(b.box, typed);
                const bool number = b.box == w->TxtRno;
                const QString reading = number ? c.WholeNumber : c.Number;
                if (left && number)
                    w->ReceiptNoLeft();
                else if (left)
                    w->AmountLeft(b.box);
                const QStringList leftMessages = prompt.Shown;
                // The amount received and the principal as leaving the box works them out.
                const Money value = Money::FromText(reading).value_or(Money());
                Money received = total, principal = parts.at(w->TxtPrincipal);
                if (b.box == w->TxtTotal) {
                    received = value;
                    principal = value - parts.at(w->TxtInterest) - parts.at(w->Txtpenal);
                } else if (!number) {
                    received = total - parts.at(b.box) + value;
                    principal = b.box == w->TxtPrincipal ? value : principal;
                }
                if (!left && !number && reading != "refused") {
                    w->TxtTotal->setText(received.ToText("0.00"));
                    w->TxtPrincipal->setText(principal.ToText("0.00"));
                }
                const int before = receipts();
                prompt.Shown.clear();
                prompt.Answers = {false};
                w->SaveClicked();
                if (reading == "refused") {
                    ExpectRefused(b.box, b.what, typed, prompt.Shown, left, leftMessages);
                    EXPECT_EQ(receipts(), before);
                    w->AddClicked(); // Cancel
                    continue;
                }
                EXPECT_TRUE(leftMessages.isEmpty()) << leftMessages.join('|').toStdString();
                if (received.IsZero()) {
                    EXPECT_EQ(prompt.Shown, QStringList{kNoAmountMessage});
                    EXPECT_EQ(receipts(), before);
                    w->AddClicked();
                    continue;
                }
                EXPECT_EQ(prompt.Shown, QStringList{kPrintReceiptQuestion});
                ASSERT_GT(receipts(), before);
                EXPECT_EQ(saved(b.code, b.column),
                          number ? QString::number(value.ToRupees(), 'f', 0) : reading);
                EXPECT_EQ(saved(LoanBook::kCash, "Debit"), received.ToText("0.00"));
                EXPECT_EQ(saved(kRam, "Credit"), principal.ToText("0.00"));
            }
}

TEST(LoanReceiptWindow, InterestDetailsOfTheLoanShown)
{
    OfficeFixture office;
    LoanBook book(office);
    const int year = book.WorkingYear();
    book.Builder().Account(301, LoanBook::kLoansSubLedger, "12 Ram");
    // 36500 at 10 %: 10 rupees a day.
    book.SetUp(301, 36500, 10, "2081÷04÷01", 1000);
    book.Disburse(301, "2081÷04÷01", 36500, 2, NoDate, year);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterLoansCommands);
    auto* receipt = windows.Open<LoanReceiptWindow>(Command::LoanReceipt, "LoanReceipt");
    ASSERT_TRUE(receipt);
    receipt->InterestDetailsClicked();
    auto* w = qobject_cast<InterestDetailsWindow*>(windows.FindWindow("IntDetails"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Interest Calculated");
    w->CalculateClicked();
    EXPECT_EQ(prompt.Shown, QStringList{"Please, select proper Account ID."});

    receipt->NameTyped("12");
    receipt->NameLeft();
    receipt->TxtUpto->SetDate("2081÷04÷10");
    receipt->InterestDetailsClicked();
    EXPECT_EQ(w->TxtAcName->text(), "12 Ram");
    EXPECT_EQ(w->txtDate2->Date(), "2081÷04÷10");
    w->CalculateClicked();
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
    EXPECT_TRUE(ColumnsFit(w->ListView1)) << "the window is wide enough for its columns";
    const QTreeWidgetItem* line = w->ListView1->topLevelItem(0);
    EXPECT_EQ(line->text(0), "2081/04/02") << "the first day of interest, in the ordinary font";
    EXPECT_EQ(line->text(1), "36500.00");
    EXPECT_EQ(line->text(2), "9.00");
    EXPECT_EQ(line->text(3), "90.00");
    EXPECT_EQ(w->lblInt->text(), "Total Interest : 90.00");
}

TEST(LoanReceiptSlip, FitsItsPage)
{
    OfficeFixture office;
    LoanBook book(office);
    book.Builder().Account(301, LoanBook::kLoansSubLedger, "0012 hgs a]xfb'/ yfkf du/");
    Session& s = office.session();
    s.CurrentUserName = "Administrator";
    s.OfficePan = "301234567";
    ReceiptSlipInput input{.Code = 301,
                           .Date = "2081÷07÷01",
                           .InterestUpTo = "2081÷07÷01",
                           .LoanDate = "2081÷04÷01",
                           .Principal = Rs(1234567.89),
                           .Interest = Rs(98765.43),
                           .Penalty = Rs(5432.10),
                           .LoanDue = Rs(9876543.21),
                           .VoucherNo = 12345};
    ReceiptSlip slip = BuildReceiptSlip(s, input);
    const PagedReport paged = PageAsPrinted(
        slip.Layout, slip.Records,
        {"k|ult ah]t tyf C)f ;xsf/L ;+:yf lnld^]*", "sf&df*f}+ dxfgu/kflnsf", "01-4412345"});
    EXPECT_EQ(paged.PageCount(), 1);
    EXPECT_TRUE(LayoutFaults(paged).isEmpty()) << LayoutFaults(paged).join('\n').toStdString();
}

// A stored receipt of amounts of seven and more digits and paisa, opened for an edit and updated
// with no change and with its remark changed, each amount box passed through: every figure of
// its lines is written as it was stored.
TEST(LoanReceiptWindow, AStoredReceiptUpdatedAgainKeepsEveryFigure)
{
    OfficeFixture office;
    LoanBook book(office);
    WriteRamsLoan(office, book, 1000000, 12);
    book.Builder().Account(403, 40, PenaltyIncomeName, "PL");
    Session& s = office.session();
    s.WorkingDate = "2081÷07÷01";
    RecordingPrompt prompt;
    WindowHarness windows(s, RegisterLoansCommands);
    auto* w = windows.Open<LoanReceiptWindow>(Command::LoanReceipt, "LoanReceipt");
    ASSERT_TRUE(w);
    w->AddClicked();
    w->txtdate->SetDate("2081÷07÷01");
    w->DateLeft();
    w->NameTyped("12");
    w->NameLeft();
    Type(w->TxtInterest, "12345.67");
    w->AmountLeft(w->TxtInterest);
    Type(w->Txtpenal, "100000.50");
    w->AmountLeft(w->Txtpenal);
    Type(w->TxtTotal, "612346.17");
    w->AmountLeft(w->TxtTotal);
    ASSERT_EQ(w->TxtPrincipal->text(), "500000.00");
    Type(w->TxtRemarks, "first");
    Type(w->TxtRno, "15");
    w->CashBankChosen(w->TxtCashBank->findText(CashSubLedgerName));
    prompt.Answers = {false};
    w->SaveClicked();
    const QString lines = "SELECT Rec_No, Code, Debit, Credit, PQty, SQty, Rate, Date, PaidUpto, "
                          "BillNo FROM Master WHERE Voucher_No = 3 AND Status = 'LoanR' "
                          "ORDER BY Rec_No, Code";
    const std::vector<SqlRow> stored = RowsSql(office.Db(), lines);
    ASSERT_EQ(stored.size(), 4u) << prompt.Shown.join('|').toStdString();
    for (const bool remarked : {false, true}) {
        SCOPED_TRACE(remarked ? "remark changed" : "no change");
        CommandArgs args;
        args.VoucherNo = 3;
        args.Fyear = s.CurrentFyear;
        args.Mode = "Edit";
        RunCommand(LoanCommand::OpenReceipt, windows.frame, args);
        ASSERT_EQ(w->CurrentMode(), LoanReceiptWindow::Mode::Editing);
        EXPECT_EQ(w->TxtTotal->text(), "612346.17");
        for (QLineEdit* box : {w->TxtInterest, w->Txtpenal, w->TxtTotal})
            w->AmountLeft(box); // passed through
        if (remarked)
            Type(w->TxtRemarks, "mended");
        prompt.Shown.clear();
        prompt.Answers = {false};
        w->SaveClicked();
        EXPECT_EQ(prompt.Shown, QStringList{"Are you sure to print RECEIPT ?"});
        EXPECT_EQ(RowsSql(office.Db(), lines), stored);
    }
}
