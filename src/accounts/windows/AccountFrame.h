// The accounts editor's account frame ("Frame3"): an account's codes, name, group and type,
// budget and minimum balance, the stock part (units and rates), the member it is mapped to,
// personal information, and the rules that show each part for the account's group.
#pragma once

#include "accounts/ChartEditing.h"
#include "core/InputCheck.h"

#include <QGroupBox>

#include <optional>

class PopupLookupList;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct Session;

class AccountFrame : public QGroupBox {
    Q_OBJECT
public:
    AccountFrame(Session& session, QWidget* parent);

    // Every box shows the empty-field mark, the budget is off and the side lists are closed.
    void Reset();
    // A new account under a group: the code it will take and the group's type. Throws on
    // database errors, as do the others that read.
    void StartNew(const QString& group, int subCode, int accode, const QString& type);
    void Load(const AccountRow& row);
    AccountRow Row() const;
    // The figures the account writes must fit their columns: the minimum balance while it is
    // ticked and the bill rate while it is shown (amounts), the rates of a stock item; the
    // budget shown while ticked must be a figure.
    InputCheck CheckFigures() const;
    // After a save: the boxes empty for the next account under the same group.
    void ClearForNext();
    // The member box's text taken, when it is left and before the save: the member whose vehicle
    // number it names (equal to it, else the first it begins), shown whole; a text that begins no
    // member's is emptied, no member then. Nothing while the box is hidden or no members'
    // database is connected.
    void TakeMember();
    // Before the save: a box with a pop-up list (the group, the two sides, the units) that still
    // has the focus takes the name its list gives on leaving, the group's rules with it, so that
    // the save reads the name the box shows.
    void LeaveFocusedList();
    // The group list offers every sub-ledger.
    void LoadGroupList();
    void HideLists();

    QLabel* LblAccode;
    QLabel* LblLedgercode;
    QLineEdit* txtNameA;
    QLineEdit* txtvehicle;
    QLineEdit* TxtLhead;
    PopupLookupList* lstLhead;
    QLineEdit* cmbAt;
    QCheckBox* chkBc;
    QLabel* lblbudget;
    QLineEdit* txtBd;
    QLineEdit* txtDC1;
    PopupLookupList* cmbDC1;
    QCheckBox* Check1;
    QLabel* lblmin;
    QLineEdit* txtOC;
    QLineEdit* txtdc;
    PopupLookupList* cmbDC;
    QCheckBox* ChWB;
    QLabel* ChBillRate;
    QLineEdit* TxtBillRate;
    QGroupBox* FrmAst;
    QLineEdit* txtbigunit;
    PopupLookupList* cmBbigunit;
    QLineEdit* txtPrate;
    QLineEdit* txtsrate;
    QCheckBox* chkUnitMore;
    QLineEdit* txtBigUnitNo;
    QLineEdit* txtSmallUnitNo;
    QLineEdit* txtSmallUnit;
    PopupLookupList* CmbSmallUnit;
    QLabel* lblAd1;
    QLabel* lblAd2;
    QLineEdit* TxtAcNumA;
    QLabel* LblMap;
    QLineEdit* TxtMapName;
    PopupLookupList* LstMapName;
    QLabel* LblMapID;
    QCheckBox* Chpinfo;
    QLineEdit* txtsecondname;
    QLineEdit* TxtAddress;
    QLineEdit* txtPhone;
    QLineEdit* txtbankac;
    QLineEdit* TxtPan;
    QLineEdit* TxtRemarks;
    QCheckBox* ChDisable;
    QPushButton* cmdaccancel;
    QPushButton* CmdAdd;
    QPushButton* cmdSaveA;

signals:
    // The owner of the member the account is mapped to (empty for none), for the window to show.
    void OwnerChanged(const QString& owner);
    // Ctrl+U in the unit box: the units window is wanted.
    void UnitsWindowWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void Connect();
    // Leaving the group box takes the group typed and shows the parts it calls for.
    void GroupLeft();
    void LoadUnitLists();

    // The parts a group calls for: units and rates for the stock and fixed-assets groups, the
    // bill rate for income groups, the working cash/bank tick for the cash and the bank
    // sub-ledgers, and the member map for the loans-and-advances ledger while the members'
    // database is connected.
    void ApplyStockFrameRule(int subCode);
    void ApplyBillRateRule(int subCode);
    void ApplyWorkingCashRule(const QString& group);
    void ApplyMapRule(int subCode);

    Session& session_;
    // The texts an account edited showed at load in its rate and unit boxes (none for a new
    // account): a box that shows its text again was left as loaded (AccountRow::LeftAsLoaded).
    struct ItemTexts {
        QString Prate, Srate, BigUnit, SmallUnit;
    };
    std::optional<ItemTexts> loadedItem_;
};
