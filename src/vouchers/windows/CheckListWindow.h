// The voucher check list window ("Check List"): the vouchers of a date range line by line with
// their totals, the unbalanced ones in bold red; preview, export, and a double click or Enter
// that opens the voucher behind a line.
#pragma once

#include "vouchers/CheckList.h"
#include "widgets/ReportWindow.h"

#include <memory>

#include <QString>

class DateBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class ReportPreviewWindow;

// "CheckList": its object name and registry key.
class CheckListWindow : public ReportWindow {
    Q_OBJECT
public:
    CheckListWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;

    void LoadVoucherType();
    void TxtVType_Click();
    void CmdStart_Click();
    void LoadTChecking();
    ReportPreviewWindow* CmdPreview_Click();
    // The export's text (captions, then every line with the hidden column first), as the
    // spreadsheet receives it; the caption counts the lines meanwhile.
    ExportTable Exported() override;
    void CmdExport_Click();

    DateBox* txtdate;
    DateBox* txtdate1;
    QComboBox* TxtVType;
    QLineEdit* TxtSearch;
    QPushButton* CmdPreview;
    QPushButton* CmdExport;
    QPushButton* CmdStart;
    QTableView* ListView1;

protected:
    void ShowPressed() override { CmdStart_Click(); }
    void PrintPressed() override { CmdPreview_Click(); }
    void ExportPressed() override { CmdExport_Click(); }
    // Preview and Export stay enabled once a "Show" has run, whatever it found.
    void RowsShown() override {}

private:
    // The lines of the last "Show", which the preview prints (the list may have been emptied).
    std::shared_ptr<const CheckListRows> lastShown_;
};
