// The accounts summary window ("LedgerDetails"): the accounts of a sub-ledger handed over by
// the final reports, with their openings, debits, credits and balances; an account leads on to
// its statement. Print preview, export (Ctrl+C) and Escape.
#pragma once

#include "reports/AccountsSummary.h"
#include "reports/windows/AccountListWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "LedgerDetails": its object name and registry key.
class AccountsSummaryWindow : public AccountListWindow {
    Q_OBJECT
public:
    AccountsSummaryWindow(Session& session, WindowHost* frame = nullptr);

    // The sub-ledger handed over: its code and name (" -cfjlws_" after a periodic one), and its
    // summary in the form the final reports asked for.
    void TakeHandOff(const CommandArgs& args);

    // The preview on "Ac_Bal"; nullptr when the list is empty.
    ReportPreviewWindow* CmdShow_Click();

    QLineEdit* LblName;
    QLabel* LblCode;
    QPushButton* CmdShow;

protected:
    void ShowPressed() override { CmdShow_Click(); }
    void PrintPressed() override { CmdShow_Click(); }
    void RowsShown() override {}
    void Guard(const std::function<void()>& step) override;
};
