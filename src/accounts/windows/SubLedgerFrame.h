// The accounts editor's sub-ledger frame ("Frame2"): a sub-ledger's code, its ledger's code,
// name, type, sort number, schedule number, its flags, and the bill pad of a sub-ledger that
// behaves as a general bill pad.
#pragma once

#include "accounts/ChartEditing.h"
#include "core/InputCheck.h"

#include <QGroupBox>

class PopupLookupList;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class SubLedgerFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit SubLedgerFrame(QWidget* parent);

    // Every box shows the empty-field mark.
    void Reset();
    // A new sub-ledger: the code it will take, its ledger's code and type, and whether that
    // ledger lies under the expenditure group. Every flag starts off.
    void StartNew(int subCode, int lcode, const QString& type, bool expense);
    // Every flag comes from the row, shown or hidden, so a save keeps what was not seen.
    void Load(const SubLedgerRow& row, bool expense);
    SubLedgerRow Row() const;
    // The sort number, and for a bill pad its bills per pad and rate, must fit their columns.
    InputCheck CheckFigures() const;
    // Before the row is read: the type box takes the type its text names (TakeTypeNamed).
    InputCheck TakeType();
    void HideTypeList();

    QLabel* lblSlCode;
    QLabel* lblPcode;
    QLineEdit* txtSname;
    QLineEdit* cmbLtype;
    PopupLookupList* List1;
    QLineEdit* TxtSortNo;
    QLineEdit* TxtAcNum;
    QCheckBox* ChCGS;
    QCheckBox* ChBudget;
    QCheckBox* chkSubbill;
    QLabel* lbl1;
    QLineEdit* txtNBPPs;
    QLabel* lbl2;
    QLineEdit* txtbRATEs;
    QCheckBox* ChCareOf;
    QCheckBox* ChClaim;
    QPushButton* cmdldcancel;
    QPushButton* cmdSaveS;

private:
    // The bill pad's boxes show while the sub-ledger behaves as a general bill pad.
    void ShowBillPadBoxes(bool shown);
    // The cost-of-goods tick belongs to expenditure ledgers, the care-of tick to the others.
    void ShowExpenseTicks(bool expense);
};
