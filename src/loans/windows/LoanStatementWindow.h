// The loan statement window ("LoanStatement"): the statement of one member loan up to an
// ending date, its print on "LoanState" and the chosen lines copied to the clipboard; a double
// click, Enter or "Load Voucher" opens the voucher behind a line. It keeps the window that opened
// it disabled while it is open.
#pragma once

#include "loans/LoanStatement.h"
#include "reports/windows/StatementWindows.h"
#include "widgets/ReportPicker.h"
#include "widgets/ReportWindow.h"

#include <vector>

class QPushButton;
class QTableView;

// "LoanStatement": its object name and registry key.
class LoanStatementWindow : public ReportWindow, public ReportPicker {
    Q_OBJECT
public:
    LoanStatementWindow(Session& session, WindowHost* frame = nullptr);

    // The columns, the loan accounts read once, and the opener disabled.
    void LoadWindow() override;

    // The picker: the typed name filters the loan accounts; Enter takes the highlighted one
    // and presets the dates from its first and last line; leaving shows the highlighted code.
    void TxtSearch_Change();
    void TxtSearch_Enter();
    void TxtSearch_LostFocus();

    void CmdPreview_Click();
    // The preview of the print; nullptr when nothing is printed.
    ReportPreviewWindow* CmdPrint_Click();
    // Ctrl+C and "Export to Ms Excel": the selected lines, under the captions, on the clipboard.
    void mnucopy_Click();

    // The chosen account (0: none).
    int AccountCode() const { return code_; }

    QPushButton* CmdPreview;
    QPushButton* CmdPrint;
    QPushButton* CmdClose;
    QTableView* ListView1;

protected:
    void ShowPressed() override { CmdPreview_Click(); }
    void PrintPressed() override { CmdPrint_Click(); }
    void ExportPressed() override { mnucopy_Click(); }
    ExportTable Exported() override;
    // Print only while the statement has lines; the clipboard copy is in the "Data" menu.
    void RowsShown() override;
    void Closing() override;

private:
    std::vector<AccountChoice> accounts_; // every loan account, read at load
    std::vector<AccountChoice> choices_;  // those the list shows
    int code_ = 0;
};
