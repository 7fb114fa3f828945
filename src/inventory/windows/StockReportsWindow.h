// The stock reports window ("StockReports"): the stock position or the all-items summary of
// the stock items and fixed assets in one list, grouped by sub-ledger; an item's statement,
// also for an item row of a report opened here (a double click or Enter on it); the list printed
// and handed to the spreadsheet program.
#pragma once

#include "inventory/StockReportChoices.h"
#include "inventory/StockReportRow.h"
#include "widgets/ReportWindow.h"

#include <vector>

class DateBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ReportPreviewWindow;

// "StockReports": its object name and registry key.
class StockReportsWindow : public ReportWindow {
    Q_OBJECT
public:
    StockReportsWindow(Session& session, WindowHost* frame = nullptr);

    // Loads the lists' choices; an item handed by the command opens its statement.
    void LoadWindow() override;
    // An item handed by the command opens its statement.
    void Reopen(const CommandArgs& args) override;

    void TxtLedger_Click();
    void TxtStores_Click();
    void CmdShow_Click();
    // The row clicked: remembers its item (0 for rows that name none).
    void ListView1_ItemClick(int row);
    void CmdStatement_Click();
    void Cmdexit_Click();
    // Shows the statement of the remembered item, with amounts or in quantities.
    ReportPreviewWindow* CmdShowStatement_Click();
    ReportPreviewWindow* CmdPrint_Click();
    void CmdExport_Click();

    // The session's valuation method changed: a stock position valued otherwise is emptied, so
    // that no list of the old method passes for one of the new.
    void ValuationChanged();

    // The rows shown.
    const std::vector<ReportRow>& Rows() const;
    int RememberedItem() const { return rememberedItem_; }

    QComboBox* TxtType;
    QComboBox* TxtMonth;
    QComboBox* TxtLedger;
    QLabel* LblLedger;
    QComboBox* TxtStores;
    QLabel* LblGodam;
    QComboBox* TxtGodam;
    QLineEdit* TxtSearch;
    QPushButton* CmdShow;
    QPushButton* CmdStatement;
    QPushButton* CmdPrint;
    QPushButton* CmdExport;
    // Says what the rows shown are valued at: the stock position names its valuation method,
    // the summary the last purchase rate; hidden while no list is shown.
    QLabel* LblMethod;
    QTableView* ListView1;
    // Says what a red row means; shown while the list has one.
    QLabel* LblLegend;
    QGroupBox* Frame1;
    DateBox* txtinidate;
    DateBox* txtenddate;
    QCheckBox* Chqty;
    QPushButton* CmdShowStatement;
    QPushButton* Cmdexit;

protected:
    void ShowPressed() override { CmdShow_Click(); }
    void PrintPressed() override { CmdPrint_Click(); }
    void ExportPressed() override { CmdExport_Click(); }
    // Print and Export follow the rows; the legend shows while a row is red.
    void RowsShown() override;

private:
    // The item of the arguments (Account), when one is named: remembered, the statement's dates
    // set to the arguments' dates that are given, and the statement asked for as Statement asks.
    void TakeItem(const CommandArgs& args);
    // Empties the list and sets the columns of the report.
    void MakeColumn(StockReportKind kind);
    // The line above the list that says what the rows shown are valued at (empty: hidden), and
    // the caption of the method that valued them when one did (the stock position).
    void ShowValuedAt(const QString& line, const QString& method = {});

    StockReportKind shownKind_ = StockReportKind::Summary;
    QString shownMethod_; // the caption of the method that valued the rows shown
    int rememberedItem_ = 0;
};
