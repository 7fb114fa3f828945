// The inventory voucher window ("Inventory Voucher"): the header with the purchase fields, the
// entry row of accounts, units, quantities and rates, the line grid with its totals and
// words, the modes New and Edit with their pickers, the search frame and the window's keys.
#pragma once

#include "inventory/AccountSearch.h"
#include "inventory/InventoryLoading.h"
#include "inventory/InventoryVoucher.h"
#include "inventory/windows/InventoryVoucherPrinting.h"
#include "inventory/windows/ItemEntryRow.h"
#include "vouchers/AccountPicker.h"
#include "vouchers/VoucherLines.h"
#include "vouchers/windows/LineGrid.h"
#include "vouchers/windows/VoucherWindow.h"
#include "widgets/MarkedLabel.h"

#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTreeWidget;

class DateBox;
class PickerTip;
class PopupLookupList;
class WindowHost;
struct Session;
struct VoucherOpenRequest;

inline const QString kInventoryWindowName = QStringLiteral("Journal1");
// DialogCaller and the accounts editor's return tag of this window.
inline const QString kInventoryCaller = QStringLiteral("Item");

// "Journal1": its object name and registry key.
class InventoryVoucherWindow : public VoucherWindow, public ItemEntryRow {
    Q_OBJECT
public:
    InventoryVoucherWindow(Session& session, WindowHost* frame = nullptr);

    // The grid's columns, in the order of the line table.
    enum Column {
        ColSn,
        ColCode,
        ColParticulars,
        ColRemarks,
        ColBillNo,
        ColUnit,
        ColQty,
        ColRate,
        ColDebit,
        ColCredit,
        ColumnCount
    };

    void LoadWindow() override;

    // The voucher type chosen.
    void txtvtype1_Click();
    // Loading: the numbers of the pickers, the voucher in cmbVoucher, one voucher by number.
    void LoadVoucherNo();
    bool LoadVoucher(int voucherNo);
    // A report opens one posted voucher: Edit mode, the pickers kept, then the voucher.
    void OpenPostedVoucher(const VoucherOpenRequest& request) override;
    // CmdSave: the checks, the posting and the reset.
    void SaveVoucher();
    // "S&tatement": the account statement for a super user.
    void CmdStatement_Click();
    // "&Print": the voucher chosen in the number combo; "Print &Dakhila": the goods receipt of
    // the voucher in the number label, whose date then goes into the date filter.
    void Print(InventoryPrintKind kind);

    const QString& LoadedVoucherType() const { return loadedVoucherType_; }
    const std::vector<InventoryLine>& Lines() const { return lines_.All(); }
    bool EditingLine() const { return lines_.Taking(); }
    double AverageStockRate() const { return averageRate_; }

    // Header.
    QComboBox* txtvtype1;
    DateBox* txtdate;
    QLabel* LblVoucherNo;
    QLabel* LblVno;
    QLabel* LblStatus;
    QLineEdit* TxtPONo;
    QLineEdit* TxtBillNo;
    DateBox* TxtBillDate;
    QLineEdit* TxtCustomer;
    PopupLookupList* LstCustomer;
    QLabel* LblCustomer;
    // Edit-mode pickers.
    QComboBox* TxtVType;
    DateBox* VDate;
    // Entry row beside the item row's own (ItemEntryRow).
    QFrame* Picture1;
    QLabel* lblcount;
    QLabel* lblmes2;
    // Hints.
    PickerTip* Frame3;
    MarkedLabel* TxtDName;
    QLabel* lblCap;
    MarkedLabel* lblbudget;
    QLabel* LblRate;
    // Lines and foot.
    QTreeWidget* DataGrid1;
    QLabel* LblTDr;
    QLabel* LblTcr;
    QLineEdit* txtinwords;
    QLineEdit* TxtRemarks1;
    QLineEdit* TxtCheckno;
    QLineEdit* TxtDarta;
    // Buttons and status.
    QPushButton* CmdPrint;
    QPushButton* CmdBill;
    QPushButton* CmdStatement;
    QLabel* LblCon;
    QLabel* LblVInfo;
    // Search frame (its controls: VoucherWindow::BuildSearchFrame).
    QGroupBox* Frame2;
    // Menus.
    QMenuBar* menuBar;
    QAction* mnuadvsearch;
    QAction* mnujournal;

protected:
    void ShowPickedVoucher(int voucherNo) override;
    void EmptyPickedVoucher() override;
    void EscapePressed() override;
    void Closing() override;

private:
    // The window's boxes and labels as the prints read them.
    InventoryWindowTexts ShownTexts() const;
    // The controls with the menus (the search frame: VoucherWindow::BuildSearchFrame), and the
    // window's layout.
    void BuildControls();
    void LayOutControls();
    void ConnectHandlers();
    // The line table emptied, and shown again in the grid with its totals.
    void EmptyLines();
    void ShowLines();
    void PrintStatus();
    void SetTypeLocked();

    // The window's keys and its controls' (the window's own come before the frame's menu
    // shortcuts: its Ctrl+D is "Monthly Comparison Reports"), and what focus does to them.
    void FillKeys() override;
    void ControlEntered(QWidget* control) override;
    void ControlLeft(QWidget* control) override;
    QLineEdit* AccountBox() const override { return txtParticulars; }
    // Back from the accounts editor: the chart may have changed. The window holds no menu
    // lock, so the panel comes back as after the default return.
    void AccountsEdited() override;
    void NewModeChosen() override;
    void EditModeChosen() override;
    void ApplyMode() override;
    bool HoldsLines() const override { return !lines_.Empty(); }

    // Header boxes.
    void PurchaseOrderLeft();
    // The account picker: the list follows the typing; Enter chooses the selected entry, and
    // leaving the box takes only an entry typed whole.
    std::vector<PickerEntry> TypeEntries(const QString& typed);
    void AccountChosen(const PickerEntry& entry, PickerStep step);
    void AccountRefused(const QString& message, PickerStep step);
    void ShowSelectedAccount();
    // The balance tip of an account, which reads its average stock rate too.
    QString BalanceTip(int code);
    bool VoucherNotLoaded() const;
    void AttributeOfAll(int code);
    void LoadUnit(int code);
    // Units, quantity, rate, amounts.
    void UnitRate();
    void QtyLeft();
    void RateLeft();
    void CalcAmount();
    void ProposeBalancingAmount(QLineEdit* box);
    // The debit box left: a text that is no amount refused; a discount's "=p" read.
    void DebitLeft();
    void ReadDiscountFormula();
    // The row as the entry rules read it.
    ItemRowValues RowValues();
    void DebitEnter();
    void CreditEnter();
    bool BillRefused();
    // The line entered; the voucher balancing, on to the cheque box.
    void MakeBuffer();
    void StartAsNew();
    void TakeLineBack();
    void DeleteLine();
    bool IsStockJournal() const;
    bool IsDiscountLine() const;
    // The search frame: the vouchers holding a value go into the number picker.
    void FindVouchers(const QString& value);
    void CloseOrCancel();
    void ResetAfterSave(int voucherNo);
    InventoryVoucher VoucherOnScreen() const;

    QString loadedVoucherType_;
    VoucherLines<InventoryLine> lines_;
    LineGrid grid_;
    AccountSearchCache accounts_;
    InventoryLine takenBack_;  // the line taken back, as it was taken
    double rememberedQty_ = 0; // the quantity of the line taken back
    double averageRate_ = 0;   // the item's average stock rate
};
