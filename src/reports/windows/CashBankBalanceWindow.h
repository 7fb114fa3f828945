// The cash and bank balances window ("BankBook"): the accounts of the cash and bank
// sub-ledgers on one date, by sub-ledger; an account leads on to its statement. Print preview
// on "Cashbank", export (Ctrl+C) and Escape.
#pragma once

#include "reports/windows/AccountListWindow.h"

class DateBox;
class QLabel;
class QPushButton;

// "BankBook": its object name and registry key.
class CashBankBalanceWindow : public AccountListWindow {
    Q_OBJECT
public:
    CashBankBalanceWindow(Session& session, WindowHost* frame = nullptr);

    // The working date into the date box.
    void LoadWindow() override;

    void CmdOK_Click();
    // The preview; nullptr when the list is empty.
    ReportPreviewWindow* CmdShow_Click();

    QLabel* Label1;
    DateBox* TxtDate;
    QPushButton* CmdOK;
    QPushButton* CmdShow;

protected:
    void ShowPressed() override { CmdOK_Click(); }
    void PrintPressed() override { CmdShow_Click(); }
    void RowsShown() override {}
};
