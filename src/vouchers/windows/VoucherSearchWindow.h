// The voucher search window ("Search Voucher"): finds the voucher lines of the current year
// in which a typed text occurs, for all accounts or for one care-of account, and hands the
// list to the spreadsheet program. It opens no voucher.
#pragma once

#include "widgets/ReportWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class PopupLookupList;

// "VnoSearch": its object name and registry key.
class VoucherSearchWindow : public ReportWindow {
    Q_OBJECT
public:
    VoucherSearchWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;

    void CmbCareOf_Click();
    void CmdSearch_Click();
    void CmdExport_Click();
    // The export's text, as the spreadsheet receives it; the caption counts the lines meanwhile.
    ExportTable Exported() override;
    void LoadCareOf(const QString& text);

    QComboBox* CmbCareOf;
    QLineEdit* TxtCareOf;
    PopupLookupList* LstCareOf; // the names, with their codes item for item
    QLabel* LblCareOf;          // hidden: the chosen care-of account's code, 0 for none
    QLineEdit* TxtSearch;
    QPushButton* CmdSearch;
    QPushButton* CmdExport;
    QLabel* LblRecord;
    QTableView* ListView1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowPressed() override { CmdSearch_Click(); }
    void PrintPressed() override {}
    void ExportPressed() override { CmdExport_Click(); }
    // Export stays enabled, whatever the list holds.
    void RowsShown() override {}

private:
    // Leaving the care-of box: it takes the selected name and its code, or none.
    void CareOfLeft();
};
