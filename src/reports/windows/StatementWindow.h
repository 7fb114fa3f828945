// The account statement window ("Statement"): the statement of one account for a date range,
// its print and export; a double click, Enter or "Load Voucher" opens the voucher behind a line.
// It keeps the window that opened it disabled while it is open, and takes an account from it.
#pragma once

#include "reports/AccountStatement.h"
#include "reports/StatementAccounts.h"
#include "reports/windows/StatementWindows.h"
#include "widgets/ReportPicker.h"
#include "widgets/ReportWindow.h"

#include <vector>

class QCheckBox;
class QMenuBar;
class QPushButton;
class QTableView;

// "Statement": its object name and registry key.
class StatementWindow : public ReportWindow, public ReportPicker {
    Q_OBJECT
public:
    StatementWindow(Session& session, WindowHost* frame = nullptr);

    // The columns before the first Show, and the opener disabled.
    void LoadWindow() override;
    // An account handed over by its opener: its name into the name box (the list fills as
    // when typed), its code as plain digits, the list hidden. The dates stay as they are.
    void TakeHandOff(const CommandArgs& args);

    // The picker: the list of the typed name, the list hidden on entering (after a refill) and
    // leaving, and Enter, which takes the selected account with its default dates.
    void TxtSearch_Change();
    void TxtSearch_GotFocus();
    void TxtSearch_LostFocus();
    void TxtSearch_Enter();

    void CmdPreview_Click();
    // The preview of the print; nullptr when nothing is printed.
    ReportPreviewWindow* CmdPrint_Click();
    void mnucopy_Click();

    // The account code the picker or the last Show holds (0: none).
    int AccountCode() const { return code_; }

    QCheckBox* ChBillCount;
    QPushButton* CmdPreview;
    QPushButton* CmdPrint;
    QPushButton* CmdClose;
    QTableView* ListView1;
    QMenuBar* Menu;
    QMenu* MnuReFresh;

protected:
    void ShowPressed() override { CmdPreview_Click(); }
    void PrintPressed() override { CmdPrint_Click(); }
    void ExportPressed() override { mnucopy_Click(); }
    ExportTable Exported() override;
    void Closing() override;

private:
    std::vector<AccountChoice> choices_; // the names of the list, with their codes
    int code_ = 0;
};
