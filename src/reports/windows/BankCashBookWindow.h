// The bank cash book window ("CLedger"): the book of a date range in the report grid, with its
// captions merged over two header rows; its preview on "BankCash" and its export ("Data >
// Export Data").
#pragma once

#include "widgets/ReportWindow.h"

#include <QRgb>

class DateBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableView;

// The colour of the grid cell entered (15911099 as the colour number of the old forms).
inline constexpr QRgb kEnteredCellColour = 0xFFBBC8F2;

// "CLedger": its object name and registry key.
class BankCashBookWindow : public ReportWindow {
    Q_OBJECT
public:
    BankCashBookWindow(Session& session, WindowHost* frame = nullptr);

    // Closes the journal window and puts the working date into the from-date; the to-date keeps
    // the blank mask, which lies above every date, until it is used.
    void LoadWindow() override;

    void CmdRefresh_Click();
    // The preview; nullptr when nothing is printed.
    ReportPreviewWindow* CmdPrint_Click();
    void MnuExport_Click();

    QLabel* Label1;
    DateBox* Txtdate;
    QLabel* Label2;
    DateBox* TxtDate1;
    QPushButton* CmdRefresh;
    QPushButton* CmdPrint;
    QTableView* MSFlexGrid1;
    QMenuBar* Menu;
    QMenu* MnuData;
    QAction* MnuExport;
    QAction* MnuStatement;
    QAction* MnuPrint;

protected:
    void ShowPressed() override { CmdRefresh_Click(); }
    void PrintPressed() override { CmdPrint_Click(); }
    void ExportPressed() override { MnuExport_Click(); }
    ExportTable Exported() override;
};
