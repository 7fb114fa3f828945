// The stock-out report window ("StockOut"): what left the stock in a date range, grouped by the
// counter accounts of the vouchers, as item lines, with their vouchers (Details) or as one
// total per account (Summary); printed on "StockOutReports" and handed to the spreadsheet. A
// double click or Enter on an item line opens the item's statement over the same dates.
#pragma once

#include "inventory/StockOut.h"
#include "widgets/ReportWindow.h"

class DateBox;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTableView;
class ReportPreviewWindow;

class StockOutWindow : public ReportWindow {
    Q_OBJECT
public:
    StockOutWindow(Session& session, WindowHost* frame = nullptr);

    // Maximised, with the dates of the working month, the class "<All>" and an empty list.
    void LoadWindow() override;

    // Empties the list and sets its headings for the form.
    void MakeColumn(StockOutForm form);
    // Ticking one form unticks the other; both may stay unticked.
    void ChDetails_Click();
    void ChSummary_Click();
    // The form the two ticks ask for.
    StockOutForm Form() const;
    void CmdShow_Click();
    // Opens the print's preview; nullptr when the list is empty (the message says so) or the
    // print failed.
    ReportPreviewWindow* CmdPrint_Click();
    void CmdExport_Click();

    DateBox* txtdate;
    DateBox* txtdate1;
    QComboBox* TxtType;
    QCheckBox* ChDetails;
    QCheckBox* ChSummary;
    QPushButton* CmdShow;
    QPushButton* CmdPrint;
    QPushButton* CmdExport;
    QTableView* ListView1;

protected:
    void ShowPressed() override { CmdShow_Click(); }
    void PrintPressed() override { CmdPrint_Click(); }
    void ExportPressed() override { CmdExport_Click(); }
    // Print and Export stay enabled: an empty list says it has nothing to print.
    void RowsShown() override {}
    // An item row opens the item's statement over the window's dates.
    void AddDrillDownArgs(CommandArgs& args, int row) const override;
};
