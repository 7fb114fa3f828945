// The voucher search window ("Search Voucher"): finds the voucher lines of the current year
// in which a typed text occurs, for all accounts or for one care-of account, and hands the
// list to the spreadsheet program. It opens no voucher.
#pragma once

#include "widgets/WorkingWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class PopupLookupList;

// "VnoSearch": its object name and registry key.
class VoucherSearchWindow : public WorkingWindow {
    Q_OBJECT
public:
    VoucherSearchWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;

    void CmbCareOf_Click();
    void CmdSearch_Click();
    void CmdExport_Click();
    void LoadCareOf(const QString& text);

    QComboBox* CmbCareOf;
    QLineEdit* TxtCareOf;
    PopupLookupList* LstCareOf; // the names, with their codes item for item
    QLabel* LblCareOf;          // hidden: the chosen care-of account's code, 0 for none
    QLineEdit* TxtSearch;
    QPushButton* CmdSearch;
    QPushButton* CmdExport;
    QLabel* LblRecord;
    QTreeWidget* ListView1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeColumn();
    void LoadData(const QString& text);
    // Leaving the care-of box: it takes the selected name and its code, or none.
    void CareOfLeft();
};
