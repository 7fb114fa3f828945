// The list of loans without a schedule ("LoanChecking"): Show fills it, "Data > Export to
// Excel" hands every line to the spreadsheet program.
#pragma once

#include "widgets/ReportWindow.h"

class QLabel;
class QMenu;
class QMenuBar;
class QTableView;

// "LoanChecking": its object name and registry key.
class LoanCheckingWindow : public ReportWindow {
    Q_OBJECT
public:
    LoanCheckingWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    void CmdShow_Click();

    QLabel* Label1;
    QPushButton* CmdShow;
    QTableView* ListView1;
    QMenuBar* Menu;
    QMenu* MnuData;
    QAction* MnuExport;

protected:
    void ShowPressed() override { CmdShow_Click(); }
    void PrintPressed() override {}
};
