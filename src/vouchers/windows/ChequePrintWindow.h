// The cheque window ("Check List"): the bank credits of a date range, and the cheque of the row
// clicked printed at the margins typed; the list can go to a spreadsheet.
#pragma once

#include "money/Money.h"
#include "vouchers/ChequePrint.h"
#include "widgets/WorkingWindow.h"

#include <QString>

#include <vector>

class DateBox;
class QComboBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTableWidget;
class ReportPreviewWindow;

// "ChequePrint": its object name and registry key.
class ChequePrintWindow : public WorkingWindow {
    Q_OBJECT
public:
    ChequePrintWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;

    void LoadVoucherType();
    void TxtVType_Click();
    void CmdStart_Click();
    void LoadTChecking();
    // A row clicked: remembers its payee and amount; "Print" follows the amount.
    void ListView1_Click(int row);
    // The cheque of the row last clicked, at the typed margins; null when refused.
    ReportPreviewWindow* CmdPrint_Click();
    ExportTable Exported();
    void CmdExport_Click();

    DateBox* txtdate;
    DateBox* txtdate1;
    QComboBox* TxtVType;
    DateBox* TxtChequeDate;
    QLineEdit* TxtTop;
    QLineEdit* TxtLeft;
    QPushButton* CmdPrint;
    QPushButton* CmdExport;
    QPushButton* CmdStart;
    QTableWidget* ListView1;
    QMenuBar* Menu;

private:
    QList<QStringList> ExportRows();

    QString payee_;
    Money amount_;
};
