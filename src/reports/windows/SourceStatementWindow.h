// The source statement window ("SStatement"): every current-year voucher that touches one
// account in a date range, with all its lines; its print and its export (Ctrl+C). No voucher
// opens from it.
#pragma once

#include "reports/SourceStatement.h"
#include "reports/windows/StatementWindows.h"
#include "widgets/ReportPicker.h"
#include "widgets/ReportWindow.h"

class QMenuBar;
class QPushButton;
class QTableView;

// "SStatement": its object name and registry key.
class SourceStatementWindow : public ReportWindow, public ReportPicker {
    Q_OBJECT
public:
    SourceStatementWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;

    // The picker: the names beginning with the text; leaving the box takes the code of the
    // name it holds exactly (0 for none); Enter takes the selected name with the dates of its
    // rows in the current year.
    void TxtSearch_Change();
    void TxtSearch_GotFocus();
    void TxtSearch_LostFocus();
    void TxtSearch_Enter();

    void CmdPreview_Click();
    // The preview of the print; nullptr when nothing is printed.
    ReportPreviewWindow* CmdPrint_Click();
    void mnucopy_Click();

    // The code lblaccode holds.
    int AccountCode() const;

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
    bool eventFilter(QObject* watched, QEvent* event) override;
};
