// The periodic budget reports window ("QTRReports"): the budgets of one side against the
// postings of the current fiscal year by month, quarter, four months, half year or year, with
// progress and the cash and bank balances, handed to the spreadsheet program.
#pragma once

#include "widgets/ReportWindow.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

class PeriodicBudgetWindow : public ReportWindow {
    Q_OBJECT
public:
    PeriodicBudgetWindow(Session& session, WindowHost* frame = nullptr);

    // The yearly type, the income side, no order, and the yearly columns.
    void LoadWindow() override;

    // Empties the report and sets the columns of the period type named.
    void MakeColumn(const QString& periodType);
    void CmdShow_Click();
    void CmdExport_Click();
    // The export: the office's name, "Budget Details:", every column and the total of the
    // budgets.
    ExportTable Exported() override;

    QComboBox* TxtType;
    QComboBox* TxtTopic;
    QComboBox* TxtSort;
    QPushButton* CmdShow;
    QPushButton* CmdExport;
    QLineEdit* TxtTotal; // hidden: the total of the budgets, for the export
    QTableView* MSFlexGrid1;
    QAction* MnuExport;

protected:
    void ShowPressed() override { CmdShow_Click(); }
    void PrintPressed() override {}
    void ExportPressed() override { CmdExport_Click(); }
    void RowsShown() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;
};
