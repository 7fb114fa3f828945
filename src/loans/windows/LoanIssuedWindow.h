// The loan disbursement window ("LoanIssued"): posts the disbursement of the loan that the
// set-up window shows, a new one or the loan's own disbursement edited, and keeps the set-up
// window disabled while it is open.
#pragma once

#include "loans/LoanDisbursement.h"
#include "widgets/WorkingWindow.h"

#include <vector>

class DateBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "LoanIssued": its object name and registry key.
class LoanIssuedWindow : public WorkingWindow {
    Q_OBJECT
public:
    LoanIssuedWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    void SaveClicked();
    // The paying account chosen in the list (its index), as a click does.
    void PaidByChosen(int index);

    // The disbursement as the boxes hold it.
    LoanDisbursement Shown() const;

    QLineEdit* TxtName;
    QLabel* LblAccode;
    DateBox* txtDate;
    QLineEdit* txtLoan;
    QLineEdit* txtExtra;
    QLineEdit* TxtTotal;
    QComboBox* TxtPaidBy;
    QLabel* LblPaid;
    QLineEdit* TxtChqNo;
    QLabel* LblVno;
    QPushButton* CmdSave;

protected:
    void Closing() override;

private:
    // The loan's disbursement as stored, or a new one, in the boxes.
    void ShowLoan();
    // The caption of the disbursement loaded: "[Edit]" for the loan's own, "[New]" otherwise.
    void ShowMode();
    void ShowTotal();

    LoanToDisburse loan_; // the loan of the set-up window
    LoanDisbursement loaded_;
    std::vector<CashBankAccount> cashBank_;
};
