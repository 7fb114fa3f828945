// The monthly budget comparison window ("MReport"): income and expenditure of the current
// fiscal year up to a date against their budgets, printed on "M_Report" and handed to the
// spreadsheet program.
#pragma once

#include "layout/ReportLayout.h"
#include "widgets/ReportWindow.h"

class DateBox;
class QAction;
class QPushButton;
class QTableView;

class MonthlyComparisonWindow : public ReportWindow {
    Q_OBJECT
public:
    MonthlyComparisonWindow(Session& session, WindowHost* frame = nullptr);

    // The columns, and the working date in the date box.
    void LoadWindow() override;

    // The comparison up to the date box's text, as it stands.
    void cmdshow_Click();
    // The preview of the list as shown, also of an empty one.
    ReportPreviewWindow* cmdPrint_Click();
    void CmdExport_Click();

    DateBox* txtdate;
    QPushButton* cmdshow;
    QPushButton* cmdPrint;
    QPushButton* CmdExport;
    QTableView* ListView1;
    QAction* MnuExport;

protected:
    void ShowPressed() override { cmdshow_Click(); }
    void PrintPressed() override { cmdPrint_Click(); }
    void ExportPressed() override { CmdExport_Click(); }
    // Print and Export are always offered.
    void RowsShown() override {}

private:
    ReportLayout mReport_; // bound again on every print
};
