// The loan disbursement window.
#include "loans/windows/LoanIssuedWindow.h"

#include "app/FiscalYears.h"
#include "core/Prompt.h"
#include "db/Session.h"
#include "loans/windows/DisbursementSource.h"
#include "text/EmptyFieldMark.h"
#include "text/TextScript.h"
#include "widgets/DateBox.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/ShowInputCheck.h"
#include "widgets/WindowHost.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// This is the length limit handed to NamedBox for the cheque number box.
constexpr int kChequeNoLength = 15;
// Closing returns to the window with this object name.
const QString kSetupWindow = QStringLiteral("Amortization");
} // namespace

LoanIssuedWindow::LoanIssuedWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    // SetFixedWindow gives the object name and the first title. ShowMode later replaces the title
    // with the [New] or [Edit] caption.
    SetFixedWindow(this, "LoanIssued", "Loan Disbursement");
    const QFont legacy = FontFor(TextScript::Legacy, 12);
    TxtName = NamedBox(this, "TxtName");
    TxtName->setFont(legacy);
    // The name is read-only and disabled because the account comes from the loan loaded, not from
    // typing.
    TxtName->setReadOnly(true);
    TxtName->setEnabled(false);
    // LblAccode, LblPaid and LblVno are hidden labels that hold codes as text. Each reads "0"
    // until a loan is shown.
    LblAccode = NamedLabel(this, "0", "LblAccode");
    LblAccode->hide();
    txtDate = new DateBox(this);
    txtDate->setObjectName("txtDate");
    txtLoan = NamedBox(this, "txtLoan");
    txtExtra = NamedBox(this, "txtExtra");
    txtExtra->setText("0.00");
    txtExtra->setEnabled(false);
    // The service charge box is hidden and disabled. The total adds loaded_.ServiceCharge, not
    // this box's text.
    txtExtra->hide();
    TxtTotal = NamedBox(this, "TxtTotal");
    TxtTotal->setReadOnly(true);
    TxtPaidBy = new QComboBox(this);
    TxtPaidBy->setObjectName("TxtPaidBy");
    TxtPaidBy->setFont(legacy);
    LblPaid = NamedLabel(this, "0", "LblPaid");
    LblPaid->hide();
    TxtChqNo = NamedBox(this, "TxtChqNo", kChequeNoLength);
    LblVno = NamedLabel(this, "0", "LblVno");
    LblVno->hide();
    CmdSave = NamedButton(this, "&Save", "CmdSave");
    // DateBox* is cast so that the braced list has a single element type, QLineEdit*.
    for (QLineEdit* box : {static_cast<QLineEdit*>(txtDate), txtLoan, TxtChqNo})
        SelectOnFocus::Install(box);
    QuoteKeyMapping::Install(TxtChqNo);

    auto* form = new QFormLayout(this);
    form->addRow(TxtName);
    form->addRow("Date of Loan Issued", txtDate);
    form->addRow("Loan Amount", txtLoan);
    form->addRow("Total Amount", TxtTotal);
    form->addRow("Paid By:", TxtPaidBy);
    // The doubled ampersand shows as one literal "&" in the caption, since a single "&" would mark
    // a mnemonic.
    form->addRow("Service && Other", TxtChqNo);
    form->addRow(CmdSave);

    InstallKeys(EnterAsTab::EnterKey);
    // activated fires only on a user's choice. Code-side selection goes through PaidByChosen
    // directly, as ShowLoan does.
    connect(TxtPaidBy, &QComboBox::activated, this, &LoanIssuedWindow::PaidByChosen);
    // The total follows every change to the amount's text, including ShowLoan's own setText.
    connect(txtLoan, &QLineEdit::textChanged, this, [this] { ShowTotal(); });
    connect(txtLoan, &QLineEdit::editingFinished, this,
            [this] { RefuseOnLeaving(txtLoan, kDisbursedAmountBox); });
    // The date is normalized first, then checked against the session's fiscal year. A date outside
    // it only raises a message and stays in the box; Save checks the date again.
    connect(txtDate, &QLineEdit::editingFinished, this, [this] {
        NormalizeDateBox(*txtDate);
        if (!IsDateInFyear(session_, txtDate->Date()))
            ShowMessage(kInvalidDateMessage, PromptIcon::Critical);
    });
    connect(TxtChqNo, &QLineEdit::editingFinished, this, [this] {
        // A cheque box left empty is given EmptyFieldMark, so it is never saved blank after being
        // left.
        if (TxtChqNo->text().isEmpty())
            TxtChqNo->setText(EmptyFieldMark);
    });
    connect(CmdSave, &QPushButton::clicked, this, &LoanIssuedWindow::SaveClicked);
}

void LoanIssuedWindow::LoadWindow()
{
    // Args().Caller names the window that opened this one. That window is disabled while this one
    // is open, and Closing returns to kSetupWindow.
    auto* setup = frame_ ? frame_->FindChildWindow(Args().Caller) : nullptr;
    // When the caller is not a DisbursementSource, loan_ becomes a default LoanToDisburse.
    const auto* source = dynamic_cast<const DisbursementSource*>(setup);
    if (setup)
        setup->setEnabled(false);
    Run([&] {
        loan_ = source ? source->LoanShown() : LoanToDisburse{};
        cashBank_ = LoadCashBank(session_.MainConnection());
        // The combo's items follow cashBank_ in order, so a combo index is also an index into
        // cashBank_.
        for (const CashBankAccount& a : cashBank_)
            TxtPaidBy->addItem(a.Name);
        ShowLoan();
    });
    // The caption and Save follow loaded_, even when the load inside Run did not finish.
    ShowMode();
    CmdSave->setEnabled(loaded_.SaveAllowed);
}

void LoanIssuedWindow::ShowLoan()
{
    // The selection is cleared first, so a loan whose PaidBy matches no account shows none chosen.
    TxtPaidBy->setCurrentIndex(-1);
    loaded_ = LoadLoan(session_, loan_);
    TxtName->setText(loaded_.Name);
    LblAccode->setText(QString::number(loaded_.Code));
    txtDate->SetDate(loaded_.Date);
    txtLoan->setText(loaded_.Amount.ToText("0.00"));
    txtExtra->setText(loaded_.ServiceCharge.ToText("0.00"));
    TxtChqNo->setText(loaded_.ChequeNo);
    LblVno->setText(QString::number(loaded_.VoucherNo));
    // Each account whose code equals loaded_.PaidBy is chosen in turn, so with duplicate codes the
    // last one wins.
    for (int i = 0; i < int(cashBank_.size()); ++i)
        if (cashBank_[size_t(i)].Code == loaded_.PaidBy)
            PaidByChosen(i);
    ShowTotal();
}

void LoanIssuedWindow::ShowMode()
{
    const bool edit = loaded_.Mode == VoucherMode::Edit;
    setWindowTitle(edit ? "Disbursement [Edit]" : "Disbursement [New]");
}

void LoanIssuedWindow::Closing()
{
    if (frame_)
        ReturnToOpener(*frame_, kSetupWindow);
}

void LoanIssuedWindow::PaidByChosen(int index)
{
    TxtPaidBy->setCurrentIndex(index);
    // An index outside the list, such as -1, writes code 0.
    const bool listed = index >= 0 && index < int(cashBank_.size());
    LblPaid->setText(QString::number(listed ? cashBank_[size_t(index)].Code : 0));
}

void LoanIssuedWindow::ShowTotal()
{
    // No total while the amount box holds no amount.
    const std::optional<Money> amount = AmountIn(txtLoan->text(), kDisbursedAmountBox);
    // For example, an amount of 1000.00 with a service charge of 25.00 shows 1025.00.
    TxtTotal->setText(amount ? (*amount + loaded_.ServiceCharge).ToText("0.00") : QString());
}

LoanDisbursement LoanIssuedWindow::Shown() const
{
    // Copying loaded_ carries the fields no box holds, such as the code, voucher number, mode,
    // service charge and terms. An amount that does not read becomes zero Money.
    LoanDisbursement d = loaded_;
    d.Date = txtDate->Date();
    d.Amount = AmountIn(txtLoan->text(), kDisbursedAmountBox).value_or(Money());
    d.PaidBy = LblPaid->text().toInt();
    d.ChequeNo = TxtChqNo->text();
    return d;
}

void LoanIssuedWindow::SaveClicked()
{
    // The amount's text is checked before any box is read into the disbursement.
    if (ShowFailedCheck(this, CheckFigure(txtLoan->text(), kDisbursedAmountBox)))
        return;
    LoanDisbursement d;
    if (!Run([&] { d = Shown(); }))
        return;
    // A failing date box takes the focus, so the user lands on the field to correct.
    if (!CheckDateBox(*txtDate)) {
        txtDate->setFocus();
        return;
    }
    if (ShowFailedCheck(this, CheckDisbursementSave(session_, d)))
        return;
    // A new loan runs on terms of its own: saved with it when the user says so.
    NewLoanTerms terms;
    // The terms question depends on the loan's own terms from the set-up window. A non-empty
    // Refusal stops the save with a critical message.
    if (!Run([&] { terms = TermsForNewLoan(session_, d, loan_.Terms); }))
        return;
    if (!terms.Refusal.isEmpty()) {
        ShowMessage(terms.Refusal, PromptIcon::Critical);
        return;
    }
    if (terms.SaveShown) {
        // Answering No shows kTermsNotSavedMessage and posts nothing. Answering Yes attaches
        // loan_.Terms, so the posting carries them.
        if (!AskYesNo(terms.Question)) {
            ShowMessage(kTermsNotSavedMessage);
            return;
        }
        d.Terms = loan_.Terms;
    }
    std::optional<SavedVoucher> posted;
    if (!Run([&] { posted = PostDisbursement(session_, d); }))
        return; // the boxes stay, so that the user can save again
    // Save stays disabled after a post, even though ShowLoan reloads loaded_. Only LoadWindow
    // enables it from SaveAllowed.
    CmdSave->setEnabled(false);
    if (frame_)
        frame_->ShowStatusMessage(
            QString(d.Terms ? "Loan disbursement saved as voucher %1, with the loan's terms."
                            : "Loan disbursement saved as voucher %1.")
                .arg(posted->VoucherNo));
    // The disbursement as stored from now on: the loan's own, no longer a new one.
    Run([&] { ShowLoan(); });
    // The caption is refreshed after the reload, so it follows the mode of the disbursement now
    // stored.
    ShowMode();
    // Any working-date failure is reported after the status message and the reload.
    if (!posted->WorkingDateFailure.isEmpty())
        ShowMessage(posted->WorkingDateFailure, PromptIcon::Critical);
}
