// The accounts summary window ("LedgerDetails"): the accounts of a sub-ledger handed over by
// the final reports, with their openings, debits, credits and balances; an account leads on to
// its statement. Print preview, export (Ctrl+C) and Escape.
#pragma once

#include "reports/AccountsSummary.h"
#include "widgets/ReportWindow.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

// "LedgerDetails": its object name and registry key.
class AccountsSummaryWindow : public ReportWindow {
    Q_OBJECT
public:
    AccountsSummaryWindow(Session& session, WindowHost* frame = nullptr);

    // The sub-ledger handed over: its code and name (" -cfjlws_" after a periodic one), and its
    // summary in the form the final reports asked for.
    void TakeHandOff(const CommandArgs& args);

    // A click selects the account of its row (0 for the closing rows); refilling keeps it.
    void ListView1_Click(int row);
    // Double click, Enter and "Account Statement": the statement of the selected account.
    void MnuAccount_Click();
    void Mnucopy_Click();
    // The preview on "Ac_Bal"; nullptr when the list is empty.
    ReportPreviewWindow* CmdShow_Click();

    int SelectedAccount() const { return selectedCode_; }

    QLineEdit* LblName;
    QLabel* LblCode;
    QPushButton* CmdShow;
    QTableView* ListView1;
    QMenu* MnuData;
    QAction* MnuAccount;
    QAction* Mnucopy;

protected:
    void ShowPressed() override { CmdShow_Click(); }
    void PrintPressed() override { CmdShow_Click(); }
    void ExportPressed() override { Mnucopy_Click(); }
    void RowsShown() override {}
    QMenu* PopupDataMenu(int row, const QPoint& globalPos) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int selectedCode_ = 0;
};
