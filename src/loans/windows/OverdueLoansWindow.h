// The overdue loan list window ("Aloan"): the loans with overdue principal as of a date, in the
// "<All>" or "Periodic" mode, ticks on the rows, the mobile numbers of the ticked rows copied for
// text messages, and the export.
#pragma once

#include "widgets/ReportWindow.h"

class DateBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTableView;

// "Aloan": its object name and registry key.
class OverdueLoansWindow : public ReportWindow {
    Q_OBJECT
public:
    OverdueLoansWindow(Session& session, WindowHost* frame = nullptr);

    // The working date, "<All>", 30 days.
    void LoadWindow() override;
    void CmdStart_Click();
    void MnuCheck_Click();
    void MnuMobile_Click();
    bool Periodic() const;

    QLabel* lbl1;
    DateBox* txtdate;
    QLabel* Label25;
    QComboBox* TxtIntCalc;
    QLabel* Label1;
    QLineEdit* TxtDays;
    QLabel* LblRecords;
    QPushButton* CmdPreview;
    QPushButton* CmdExport;
    QPushButton* CmdStart;
    QTableView* ListView1;
    QMenuBar* Menu;
    QMenu* MnuData;
    QAction* MnuSortbyMID;
    QMenu* MnuSMS;
    QAction* MnuCheck;
    QAction* MnuMobile;

protected:
    void ShowPressed() override { CmdStart_Click(); }
    // Preview exports the list, as Export does.
    void PrintPressed() override { ExportReport(); }
    void RowsShown() override;

private:
    bool shownPeriodic_ = false;
};
