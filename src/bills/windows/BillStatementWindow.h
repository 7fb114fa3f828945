// The bill statement window ("BillStatement"): the pads of one bill type registered on each
// date, issued on each date to each counter, and the balance; printed on "BStatement".
#pragma once

#include "widgets/ReportWindow.h"

class QComboBox;
class ReportPreviewWindow;

// "BillStatement": its object name and registry key.
class BillStatementWindow : public ReportWindow {
    Q_OBJECT
public:
    BillStatementWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    // The type chosen (0: none; a typed text chooses none).
    int BillId() const;
    void CmdShow_Click();
    ReportPreviewWindow* CmdPrint_Click();

    QComboBox* CmbBT;

protected:
    void ShowPressed() override { CmdShow_Click(); }
    void PrintPressed() override { CmdPrint_Click(); }
    // Export is bound to no action.
    void ExportPressed() override {}
};
