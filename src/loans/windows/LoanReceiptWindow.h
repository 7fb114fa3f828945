// The loan receipt window ("LoanReceipt", "Loan Receipt Form"): the cashier picks a loan by
// name, sees its dues and schedule, splits the payment into principal, interest and penalty and
// saves it as a receipt voucher; saved receipts of the year are loaded back, updated or deleted,
// and a receipt's slip is printed.
#pragma once

#include "loans/CashBankAccounts.h"
#include "loans/LoanDues.h"
#include "loans/LoanReceiptPosting.h"
#include "loans/windows/LoanNameLookup.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/WorkingWindow.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class DateBox;
class KeyTable;
class PopupLookupList;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "LoanReceipt": its object name and registry key.
class LoanReceiptWindow : public WorkingWindow {
    Q_OBJECT
public:
    enum class Mode { Idle, Adding, Editing };

    LoanReceiptWindow(Session& session, WindowHost* frame = nullptr);
    ~LoanReceiptWindow() override;

    void LoadWindow() override;
    Mode CurrentMode() const { return mode_; }

    // The name box: typed, left (the account resolved, then its dues).
    void NameTyped(const QString& text);
    void NameLeft();
    // The receipt date left: repaired, and copied into the interest-up-to date when it was
    // changed since it was last entered or set. Leaving either date box works the proposal on
    // screen out again when its dates changed, keeping the amounts the user typed.
    void DateLeft();
    void UptoLeft();
    // An amount box left: a text that is no amount refused and kept as typed; or the amount
    // written with its mask, and the total (or, for the total, the principal) following it.
    void AmountLeft(QLineEdit* box);
    // The receipt number box left: a text that is no whole number refused and kept as typed.
    void ReceiptNoLeft();
    // The cash or bank list's entry picked (its index).
    void CashBankChosen(int index);

    // Add keeps the dates the user typed since the last save or load, or sets today's; the
    // amounts become the proposal for the dates in the boxes (amounts typed stay), and an empty
    // remark the default one.
    void AddClicked();
    void SaveClicked();
    // Edit / Cancel of a loaded receipt; the loan statement runs it after LoadRecord.
    void cmdedit_Click();
    void DeleteClicked();
    void ReprintClicked();
    // "Edit Record": the year's receipts in TxtVno.
    void Check1Toggled(bool ticked);
    // A receipt number chosen in TxtVno.
    void TxtVnoChosen();
    // Fills the window from the saved receipt of that number of the current year.
    void LoadRecord(int voucherNo);
    void ScheduleClicked();
    void InterestDetailsClicked();

    // The receipt as the boxes hold it.
    LoanReceiptVoucher Shown() const;
    // The slip's preview printed last (null when none was).
    ReportPreviewWindow* SlipShown() const { return slip_; }
    // The schedule list's lines as last shown.
    const std::vector<ScheduleLine>& ScheduleShown() const { return schedule_; }

    QComboBox* TxtLoanType;
    DateBox* txtdate;
    DateBox* TxtUpto;
    QLineEdit* TxtName;
    PopupLookupList* LstName;
    QLabel* LblCode;
    QLineEdit* TxtRno;
    QLineEdit* TxtTotal;
    QLineEdit* TxtInterest;
    QLineEdit* Txtpenal;
    QLineEdit* TxtPrincipal;
    QLineEdit* TxtRemarks;
    QLabel* LblDays;
    QComboBox* TxtCashBank;
    QLabel* LblCashBank;
    QLabel* LblBalance;
    DateBox* TxtLoanDate;
    DateBox* TxtLastPaidDate;
    QLineEdit* TxtTotalLoan;
    QLineEdit* TxtPaidLoan;
    QLineEdit* TxtLoanDue;
    QLineEdit* TxtMIns;
    QLineEdit* TxtAgeingLoan;
    QLineEdit* TxtInterestDue;
    QLineEdit* TxtpenalDue;
    QPushButton* CmdInt;
    QTreeWidget* ListView1;
    QLineEdit* TxtMobile;
    QPushButton* CmdSchedule;
    QPushButton* CmdReprint;
    QPushButton* CmdDelete;
    QPushButton* CmdAdd;
    QPushButton* CmdEdit;
    QPushButton* CmdSave;
    QCheckBox* Check1;
    QComboBox* TxtVno;
    QLabel* LblVno;

private:
    void ApplyMode(Mode mode);
    // Add and Edit read "&Cancel" while adding or editing: leaving a box for them refuses nothing.
    void MarkCancels();
    // The dues of the loan picked; in New mode also the amounts: the proposal, or with
    // keepTyped the amounts the user typed kept (ShowProposal).
    void ShowDues(bool keepTyped = false);
    void ShowProposal(const LoanDues& dues, bool keepTyped);
    void ClearDues();
    void ShowSchedule();
    void LoadBankCash();
    void ShowCashBankOf(int code);
    void ResetAfterSave();
    void PrintSlip(int voucherNo, bool editRecord);
    int Code() const;
    // An amount box's figure: as the box takes it (no sign) when the user typed its text since
    // the program last wrote it, else the program's own text, which may be negative (a
    // principal worked out from the amount received).
    FigureBox FigureHeld(const QLineEdit* box) const;
    // The amount the box holds; none for a typed text that is no amount.
    std::optional<Money> AmountHeld(const QLineEdit* box) const;
    // The first amount box that holds no amount, named in the message.
    InputCheck CheckAmounts() const;
    QStringList ShownDates() const;
    void ProposeForShownDates();

    std::unique_ptr<LoanNameLookup> lookup_;
    KeyTable* keys_;
    Mode mode_ = Mode::Idle;
    std::vector<CashBankAccount> cashBank_;
    std::vector<ScheduleLine> schedule_;
    LoadedReceipt loaded_;
    // The dates (receipt, interest-up-to) of the proposal on screen; empty when the amounts are
    // no proposal (none yet, a loaded receipt's, or reset after Save).
    QStringList proposedFor_;
    // The proposal on screen: an amount box at its value follows the dates, one that differs
    // was typed.
    LoanDues proposal_;
    // The user edited the amount received after the principal: the principal follows it.
    // Nothing is typed when a proposal is made afresh, after Save, or when a receipt is loaded.
    bool receivedTyped_ = false;
    // The receipt date when its box was last entered, left or set: leaving the box copies it
    // into the interest-up-to date only when it differs.
    QString receiptDateBefore_;
    bool datesTyped_ = false; // a date box typed in since the last save or load
    // The loan's figures the dues on screen came from; the save refuses when they changed.
    std::optional<LoanFiguresSeen> seen_;
    int lastSaved_ = 0; // CVno: the receipt saved last
    QPointer<ReportPreviewWindow> slip_;
};
