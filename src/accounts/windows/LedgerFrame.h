// The accounts editor's ledger frame ("Frame1"): a ledger's code, its group's code, its name,
// sort number and type.
#pragma once

#include "accounts/ChartEditing.h"
#include "core/InputCheck.h"

#include <QGroupBox>

class PopupLookupList;
class QLabel;
class QLineEdit;
class QPushButton;

class LedgerFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit LedgerFrame(QWidget* parent);

    // Every box shows the empty-field mark.
    void Reset();
    // A new ledger: the code it will take, its group's code and the group's type.
    void StartNew(int lcode, int did, const QString& type);
    void Load(const LedgerRow& row);
    // The ledger as typed, its type trimmed and in capitals.
    LedgerRow Row() const;
    // The sort number must fit its column.
    InputCheck CheckFigures() const;
    // Before the row is read: the type box takes the type its text names (TakeTypeNamed).
    InputCheck TakeType();
    void HideTypeList();

    QLabel* lblmainCode;
    QLabel* lblLcode;
    QLineEdit* TxtName;
    QLineEdit* TxtLSortNo;
    QLineEdit* TxtType;
    PopupLookupList* cmbType;
    QPushButton* cmdgrcancel;
    QPushButton* cmdSave;
};
