// The loan investment ledger window ("LoanInvLedger"): the loan debits of a date range summed
// per day or per month, and their export.
#pragma once

#include "loans/LoanInvestmentLedger.h"
#include "widgets/ReportWindow.h"

class DateBox;
class QComboBox;
class QLabel;
class QTableView;

// "LoanInvLedger": its object name and registry key.
class LoanInvLedgerWindow : public ReportWindow {
    Q_OBJECT
public:
    LoanInvLedgerWindow(Session& session, WindowHost* frame = nullptr);

    // The load-time columns and the current fiscal year's dates.
    void LoadWindow() override;
    void CmdShow_Click();
    InvestmentPeriod Period() const;

    QLabel* Label1;
    DateBox* txtdate;
    QLabel* Label2;
    DateBox* txtdate1;
    QLabel* Label3;
    QComboBox* TxtVType;
    QPushButton* CmdShow;
    QPushButton* CmdPreview;
    QPushButton* CmdExport;
    QTableView* ListView1;

protected:
    void ShowPressed() override { CmdShow_Click(); }
    void PrintPressed() override {}
    void RowsShown() override {}
};
