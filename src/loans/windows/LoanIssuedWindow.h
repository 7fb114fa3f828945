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
    void ShowTotal();

    LoanDisbursement loaded_;
    std::vector<CashBankAccount> cashBank_;
};
