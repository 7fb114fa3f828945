// The stock reports window ("StockReports"): the stock position or the all-items summary of
// the stock items and fixed assets in one list, grouped by sub-ledger; an item's statement;
// the list printed and handed to the spreadsheet program.
#pragma once

#include "inventory/StockReportChoices.h"
#include "inventory/StockReportRow.h"
#include "widgets/WorkingWindow.h"

#include <vector>

class DateBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class ReportPreviewWindow;

// "StockReports": its object name and registry key.
class StockReportsWindow : public WorkingWindow {
    Q_OBJECT
public:
    StockReportsWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;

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

    const std::vector<StockReportRow>& Rows() const { return rows_; }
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
    QTreeWidget* ListView1;
    // Says what a red row means; shown while the list has one.
    QLabel* LblLegend;
    QGroupBox* Frame1;
    DateBox* txtinidate;
    DateBox* txtenddate;
    QCheckBox* Chqty;
    QPushButton* CmdShowStatement;
    QPushButton* Cmdexit;

private:
    // Empties the list and sets the columns of the report.
    void MakeColumn(StockReportKind kind);
    void ShowRows(std::vector<StockReportRow> rows, StockReportKind kind);

    std::vector<StockReportRow> rows_;
    StockReportKind shownKind_ = StockReportKind::Summary;
    int rememberedItem_ = 0;
};
