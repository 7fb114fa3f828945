// The journal window's "Bill Records" frame: the bill ranges of a receipt line of a billable
// account (From, To and the bills cancelled in the range), their count and amount at the
// account's bill rate, and the two bill texts that the line keeps. The window holds it as a base,
// so that the controls are its own by name; the rules are vouchers/BillFrameChecks.h.
#pragma once

#include "vouchers/BillReportsLayout.h"
#include "vouchers/BillTexts.h"

#include <QString>

#include <vector>

class KeyTable;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

struct BillRecordsFrame {
    QGroupBox* FrmBill = nullptr;
    QLineEdit* TxtFrom = nullptr;
    QLineEdit* TxtTo = nullptr;
    QLineEdit* TxtCancel = nullptr;
    QTreeWidget* LstBill = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* CmdBilPrint = nullptr;
    QPushButton* CmdBillOK = nullptr;
    QLabel* LblCaption = nullptr;
    QLabel* LblAmount = nullptr;

    // Makes the frame, hidden, in the window; Clear empties the list.
    void BuildBillFrame(QWidget* window);
    // The frame for a line's bill texts at the account's rate, the focus on From.
    void OpenBillFrame(const BillTexts& texts, double rate);
    void HideBillFrame();
    // Enter in Cancel: the range of the three boxes into the list (in place of a row taken
    // back), or the refusal shown.
    void EnterBillRange();
    // A row of the list back into the boxes; a row deleted; the list emptied.
    void TakeBillRow();
    void DeleteBillRow();
    void ClearBillList();
    // The ranges listed, and as the line's texts.
    std::vector<BillRange> BillRanges() const;
    BillTexts EnteredBills() const { return PackBillRanges(BillRanges()); }
    // The list's rows as its print shows them.
    std::vector<BillListRow> ListedBills() const;
    // The frame's keys: Enter and the keys typed in Cancel, Enter and Delete in the list; and
    // what leaving From or To does (true for those boxes).
    void FillBillKeys(KeyTable& keys);
    bool BillBoxLeft(QWidget* control);

private:
    void MakeColumnB();
    void ShowBillAmount();
    void AddBillRow(const BillRange& range, QTreeWidgetItem* replacing);
    void EndRowEdit();

    double rate_ = 0;
    QTreeWidgetItem* editBillItem_ = nullptr; // the row taken back into the boxes
};
