// The single bill check window ("ExtractBill", "Extracting Bill"): one bill number of a bill
// type looked up in the received ranges of the ticked income accounts.
#pragma once

#include "widgets/WorkingWindow.h"

#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

// "ExtractBill": its object name and registry key.
class BillCheckWindow : public WorkingWindow {
    Q_OBJECT
public:
    BillCheckWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    // A bill type chosen: the accounts of its mapped sub-ledger; the ticks of the type before
    // stay in force until an account is clicked.
    void TxtBill_Chosen(int index);
    void LstAc_Click();
    void CmdSearch_Click();

    QComboBox* TxtBill;
    QPushButton* CmdSelect;
    QListWidget* LstAc;
    QComboBox* TxtCounter;
    QLineEdit* TxtBillNo;
    QPushButton* CmdSearch;
    QTreeWidget* ListView1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<int> accounts_;
};
