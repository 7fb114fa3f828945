// The loan ageing report window ("LoanAgeingForm"): the member loans as on a date in one of
// three modes, for one loan or all, and every line handed to the spreadsheet program.
#pragma once

#include "loans/LoanAgeingReport.h"
#include "reports/StatementAccounts.h"
#include "widgets/ReportWindow.h"

#include <vector>

class DateBox;
class PopupLookupList;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

// "LoanAgeingForm": its object name and registry key.
class LoanAgeingWindow : public ReportWindow {
    Q_OBJECT
public:
    LoanAgeingWindow(Session& session, WindowHost* frame = nullptr);

    // Today's date into both date boxes, the running columns, the loan accounts read once.
    void LoadWindow() override;

    void CmdShow_Click();
    AgeingMode Mode() const;
    // The account chosen in the name box; 0 (every loan) while it is blank.
    int ChosenCode() const;

    QPushButton* CmdShow;
    QPushButton* CmdPrintReport;
    QLabel* Label1;
    DateBox* TxtCDate;
    QLabel* Label27;
    DateBox* TxtDate;
    QLabel* LblRecords;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QCheckBox* ChSelect;
    QLabel* LblSearch;
    QLineEdit* TxtName;
    PopupLookupList* LstName;
    QTableView* ListView1;

protected:
    void ShowPressed() override { CmdShow_Click(); }
    void PrintPressed() override {}
    void RowsShown() override;

private:
    void TxtName_Change();
    void ChSelect_Click();

    std::vector<AccountChoice> accounts_;
    AgeingWorkingValues working_; // the report's own working values
};
