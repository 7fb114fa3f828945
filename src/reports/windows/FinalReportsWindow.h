// The final reports window ("FinalReport"): the trial balance, income statement, balance sheet
// or receipts and payments of the current fiscal year, at ledger or sub-ledger level, for the
// year or up to a date; printed, handed to the spreadsheet program, and leading from a line to
// the accounts summary of a sub-ledger or the statement of an account.
#pragma once

#include "layout/ReportLayout.h"
#include "reports/FinalReports.h"
#include "widgets/ReportWindow.h"

class DateBox;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

// "FinalReport": its object name and registry key.
class FinalReportsWindow : public ReportWindow {
    Q_OBJECT
public:
    FinalReportsWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;

    // The report kind chosen (tested in the order balance sheet, income statement, receipts
    // and payments, trial balance) and whether the level list shows the sub-ledger level.
    FinalReportKind Kind() const;
    bool SubLedgerLevel() const;

    void OptionClicked(FinalReportKind kind);
    void TxtOption_Click();
    void ChPeriodic_Click();
    // Leaving the date boxes: a warning when a periodic report's dates leave the year.
    void TxtDateFrom_LostFocus();
    void TxtDate_LostFocus();
    void CmdShow_Click();
    // The preview of the grid's lines; nullptr when nothing is printed.
    ReportPreviewWindow* CmdPrint_Click();
    void MnuExport_Click();

    QRadioButton* OpTrial;
    QRadioButton* OpPL;
    QRadioButton* OpBS;
    QRadioButton* OpRP;
    QComboBox* TxtOption;
    QCheckBox* ChPeriodic;
    DateBox* TxtDateFrom;
    DateBox* TxtDate;
    QLabel* Label3;
    QPushButton* CmdPrint;
    QPushButton* CmdShow;
    QTableView* ListView1;
    QAction* MnuLedger;
    QAction* MnuAccount;
    QAction* MnuExport;

protected:
    void ShowPressed() override { CmdShow_Click(); }
    void PrintPressed() override { CmdPrint_Click(); }
    void ExportPressed() override { MnuExport_Click(); }
    // Print is always offered: on an empty grid it says so.
    void RowsShown() override {}
    QString CallerTag() const override;
    void AddDrillDownArgs(CommandArgs& args, int row) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRadioButton* Option(FinalReportKind kind) const;
    // Empties the grid and sets the column set of the kind.
    void MakeColumn(FinalReportKind kind);
    // "Summary Report" at ledger level and "Statement" at sub-ledger level, while their
    // windows exist.
    void ApplyDataMenu();

    // One instance of each printed layout, bound again on every print.
    ReportLayout fReports_;
    ReportLayout fReportBS_;
};

// What the window says.
inline const QString kSelectInitialDateOfYear = QStringLiteral("Select Initial date of the year.");
inline const QString kEnterEndDateOfYear = QStringLiteral("Enter End Date of the fiscal year.");
inline const QString kSelectInitialDate = QStringLiteral("Select Initial date.");
