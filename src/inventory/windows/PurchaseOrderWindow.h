// The purchase-order window ("Purchase Order"): the order's head, the entry row with the item
// search, units, rate, quantity and amount, the line grid with its total, the modes New and
// Edit with the order pickers, the save, the print and the window's keys.
#pragma once

#include "inventory/PurchaseOrder.h"
#include "inventory/windows/ItemEntryRow.h"
#include "vouchers/VoucherLines.h"
#include "vouchers/windows/LineGrid.h"
#include "vouchers/windows/VoucherWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class DateBox;
class PopupLookupList;
class ReportPreviewWindow;

// "PO": its object name and registry key.
class PurchaseOrderWindow : public VoucherWindow, public ItemEntryRow {
    Q_OBJECT
public:
    PurchaseOrderWindow(Session& session, WindowHost* frame = nullptr);

    // The grid's columns, in order.
    enum Column {
        ColSn,
        ColCode,
        ColParticulars,
        ColDescription,
        ColUnit,
        ColQty,
        ColRate,
        ColAmount,
        ColumnCount
    };

    void LoadWindow() override;

    void LoadPNO();
    void LoadPONo();
    // Loads the order of the current year into the boxes and the grid; false when there is none.
    bool LoadVoucher(int orderNo);
    // The entry row as a line of the grid; false when a figure of it is refused.
    bool MakeBuffer();
    void StartAsNew();
    void EditSelectedLine();
    void DeleteSelectedLine();
    // CmdSave: the checks, the question, the save and the print.
    void SaveOrder();
    // Prints the order of the current year; the preview (none when the order has no lines).
    ReportPreviewWindow* SaveNPrint(int orderNo);
    void CmdPrint_Click();

    bool EditingLine() const { return lines_.Taking(); }
    // The order as the boxes and the grid hold it.
    PurchaseOrder Order() const;

    // The cancel window's caller: an order is known by its number, and is zeroed at the first
    // click, without a question or a message; then it is loaded again.
    QString CancelledRef(int orderNo) const override { return QString::number(orderNo); }
    bool Cancel(int orderNo) override;

    QLineEdit* TxtPONo;
    DateBox* TxtDate;
    QLineEdit* Text1;
    PopupLookupList* List1;
    QLabel* LblCID;
    QTreeWidget* DataGrid1;
    QLabel* LblTDr;
    QLineEdit* TxtRemarks;
    DateBox* VDate;
    QPushButton* CmdPrint;

protected:
    void ShowPickedVoucher(int voucherNo) override;
    void EmptyPickedVoucher() override;
    void EscapePressed() override;

private:
    void BuildControls();
    void LayOutControls();
    void ConnectHandlers();
    // The lines emptied (MakeColumn), and drawn in the grid with their total.
    void MakeColumn();
    void ShowLines();
    void disableD();

    // The window's keys and its controls' (the window's own come before the frame's menu
    // shortcuts), and what focus does to them.
    void FillKeys() override;
    void ControlEntered(QWidget* control) override;
    void ControlLeft(QWidget* control) override;
    QLineEdit* AccountBox() const override { return txtParticulars; }
    void NewModeChosen() override;
    void EditModeChosen() override;
    void ApplyMode() override;
    bool HoldsLines() const override { return !lines_.Empty(); }

    void SupplierTyped(const QString& text);
    // The item picker: the list follows the typing; leaving takes the item the text begins.
    void ItemChosen(const PickerEntry& item, PickerStep step);
    void AttributeOfAll(int code);
    void UnitRate();
    // The rate left: the line's amount.
    void RateLeft();
    void AmountEnter();

    VoucherLines<PurchaseOrderLine> lines_;
    LineGrid grid_;
};
