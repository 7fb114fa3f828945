// The voucher checking window ("Voucher Checking"): checks the serials of class A or B for
// holes, or lists every serial, in the scope where the journal numbers them, and hands the
// list to the spreadsheet program.
#pragma once

#include "widgets/ReportWindow.h"

#include <QChar>

class QPushButton;
class QRadioButton;
class QTableView;

// "VoucherChecked": its object name and registry key.
class SerialGapCheckWindow : public ReportWindow {
    Q_OBJECT
public:
    SerialGapCheckWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;

    void CmdShow_Click();
    void CmdShowAll_Click();

    QRadioButton* Option1; // "Journal - A"
    QRadioButton* Option2; // "Journal - B"
    QPushButton* CmdShow;
    QPushButton* CmdShowAll;
    QPushButton* CmdExport;
    QTableView* ListView1;

protected:
    void ShowPressed() override { CmdShow_Click(); }
    void PrintPressed() override {}
    // Export stays enabled, whatever the list holds.
    void RowsShown() override {}

private:
    // The list of the chosen class: its holes, or every serial.
    void ShowSerials(bool listAll);
};
