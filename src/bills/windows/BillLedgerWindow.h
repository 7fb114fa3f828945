// The bill ledger window ("BillLedger"): one bill type's received bill ranges, the gaps between
// them, or its issues to a counter over a date range, as the "Options" menu marks; previewed on
// the view's layout and handed to the spreadsheet with the office's heading lines.
#pragma once

#include "bills/BillLedger.h"
#include "widgets/ReportWindow.h"

class DateBox;
class QAction;
class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class ReportPreviewWindow;

// "BillLedger": its object name and registry key.
class BillLedgerWindow : public ReportWindow {
    Q_OBJECT
public:
    BillLedgerWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    // A bill type chosen: its mapped accounts, none ticked.
    void TxtBill_Chosen(int index);
    // The ticked accounts' codes and names follow the ticks.
    void LstAc_ItemCheck();
    // A view item of the menu clicked: it is marked, or the mark moves on from the marked one.
    void ViewClicked(BillLedgerView view);
    BillLedgerView MarkedView() const { return view_; }
    void CmdSearch_Click();
    ReportPreviewWindow* CmdPrint_Click();
    ExportTable Exported() override;

    // What Search asks for, read from the window's controls.
    BillLedgerRequest Query() const;
    // The ticked accounts' names joined by " © ".
    QString AccountNames() const;

    QComboBox* TxtBill;
    QPushButton* CmdSelect;
    QListWidget* LstAc;
    QComboBox* TxtCounter;
    QRadioButton* Option1;
    QRadioButton* Option2;
    DateBox* TxtFrom;
    DateBox* TxtTo;
    QPushButton* CmdSearch;
    QPushButton* CmdPrint;
    QAction* MnuIssued;
    QAction* MnuReceived;
    QAction* Mnunotreceived;
    QAction* MnuExport;

protected:
    void ShowPressed() override { CmdSearch_Click(); }
    void PrintPressed() override { CmdPrint_Click(); }
    // Preview stays enabled: an empty view opens an empty page.
    void RowsShown() override {}

private:
    void MarkView(BillLedgerView view);

    BillLedgerView view_ = BillLedgerView::Received;
    std::vector<int> accounts_;
};
