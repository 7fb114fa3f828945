// The disbursement and collection report window ("LoanDR"): the loans paid out and collected
// in a date range, and its print on "LoanDrR".
#pragma once

#include "widgets/ReportWindow.h"

class DateBox;
class QLabel;
class QTableView;

// "LoanDR": its object name and registry key.
class LoanDRWindow : public ReportWindow {
    Q_OBJECT
public:
    LoanDRWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    void CmdShow_Click();
    // The preview of the report shown, headed by the range it was shown for (whatever the date
    // boxes hold now); nullptr when nothing is printed.
    ReportPreviewWindow* CmdPrint_Click();

    QLabel* Label2;
    DateBox* txtdateFrom;
    QLabel* Label3;
    DateBox* TxtDateTo;
    QLabel* Label4;
    QPushButton* CmdShow;
    QPushButton* CmdPrint;
    QLabel* Label1;
    QTableView* ListView1;

protected:
    void ShowPressed() override { CmdShow_Click(); }
    void PrintPressed() override { CmdPrint_Click(); }
    // Print stays enabled after the first Show.
    void RowsShown() override;

private:
    QString shownFrom_; // the range of the report shown
    QString shownTo_;
};
