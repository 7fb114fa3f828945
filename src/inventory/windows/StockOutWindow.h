// The stock-out report window ("StockOut"): what left the stock in a date range, grouped by the
// counter accounts of the vouchers, as item lines, with their vouchers (Details) or as one
// total per account (Summary); printed on "StockOutReports" and handed to the spreadsheet.
#pragma once

#include "inventory/StockOut.h"
#include "widgets/WorkingWindow.h"

#include <vector>

class DateBox;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTreeWidget;
class ReportPreviewWindow;

class StockOutWindow : public WorkingWindow {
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
    // The export's text, as the spreadsheet receives it.
    QString ExportText() const;
    void CmdExport_Click();

    DateBox* txtdate;
    DateBox* txtdate1;
    QComboBox* TxtType;
    QCheckBox* ChDetails;
    QCheckBox* ChSummary;
    QPushButton* CmdShow;
    QPushButton* CmdPrint;
    QPushButton* CmdExport;
    QTreeWidget* ListView1;

private:
    QStringList Captions() const;
    QList<QStringList> ListRows() const;

    // The rows the list shows.
    std::vector<StockOutRow> rows_;
    StockOutForm shownForm_ = StockOutForm::Items;
};
