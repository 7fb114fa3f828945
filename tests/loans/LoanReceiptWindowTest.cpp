// The receipt window's walk: a loan picked by member number shows the dues the loan code
// computes, a receipt is added and saved, loaded back through the command that opens one
// receipt, and updated.
#include "loans/windows/LoanReceiptWindow.h"
#include "loans/LoanBook.h"
#include "loans/LoanDues.h"
#include "loans/LoanSetup.h"
#include "loans/windows/LoansWindows.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "widgets/DateBox.h"
#include "widgets/PopupLookupList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

void Type(QLineEdit* box, const QString& text)
{
    box->setText(text);
}

} // namespace

TEST(LoanReceiptWindow, PicksALoanSavesAReceiptAndOpensItAgain)
{
    OfficeFixture office;
    LoanBook book(office);
    const int year = book.WorkingYear();
    book.Builder().Account(402, 40, InterestIncomeName, "PL");
    book.Builder().Account(301, LoanBook::kLoansSubLedger, "12 Ram");
    book.Builder().Account(302, LoanBook::kLoansSubLedger, "Ram Kumar");
    book.SetUp(301, 12000, 12, "2081÷04÷01", 1000);
    ASSERT_FALSE(RebuildAllSchedules(office.Db()));
    book.Disburse(301, "2081÷04÷01", 12000, 2, NoDate, year);
    Session& s = office.session();
    s.WorkingDate = "2081÷07÷01";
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

    LoanState state;
    const LoanDues dues = ComputeDues(s, 301, "2081÷07÷01", "2081÷07÷01", VoucherMode::New, state);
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
    EXPECT_EQ(prompt.Shown.value(0), "Enter text as remarks.");
    Type(w->TxtRemarks, "ls:tf eÚQmfgL");
    Type(w->TxtRno, "15");
    w->CashBankChosen(w->TxtCashBank->findText(CashSubLedgerName));
    EXPECT_EQ(w->LblCashBank->text(), "101");
    w->SaveClicked();
    EXPECT_EQ(prompt.Shown.size(), 1) << prompt.Shown.join('\n').toStdString();
    EXPECT_EQ(ScalarSql(office.Db(), "SELECT count(*) FROM Master WHERE Status = 'LoanR'").toInt(),
              3);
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
    w->SaveClicked();
    EXPECT_EQ(prompt.Shown.size(), 1) << prompt.Shown.join('\n').toStdString();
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
    EXPECT_TRUE(w->CmdReprint->isEnabled());
}
