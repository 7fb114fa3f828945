// The entry row of the item windows (the inventory voucher and the purchase order): the account
// or item box with its picker, the line's narration, the unit over the item's units, the
// quantity, the rate and the amount, and the line's hidden serial and code. A window holds it as
// a base, so that the controls are its own by name.
#pragma once

#include "inventory/InventoryLineEntry.h"
#include "inventory/ItemRowRules.h"
#include "vouchers/windows/VoucherAccountPicker.h"

#include <QStringList>

#include <functional>
#include <optional>

class KeyTable;
class PopupLookupList;
class QLineEdit;
class VoucherBoxes;

// What sets a window's row apart: the lengths of the narration and the unit (0: the box's own),
// what leaving the account box takes, whether a line has a bill number (after its narration) and
// a credit amount (after the debit) of its own, and what the amount box is called.
struct ItemRowShape {
    int NarrationLength = 0;
    int UnitLength = 0;
    VoucherAccountPicker::Leaving Leaving = VoucherAccountPicker::Leaving::TakesBeginning;
    bool BillAndCredit = false;
    const FigureBox* Amount = &kDebitBox;
};

struct ItemEntryRow {
    QLineEdit* txtParticulars = nullptr;
    VoucherAccountPicker* picker_ = nullptr;
    QLineEdit* TxtLhead = nullptr;
    QLineEdit* txtUnit = nullptr;
    PopupLookupList* Lstitem = nullptr; // the item's units
    QLineEdit* TxtQty = nullptr;
    QLineEdit* TxtRate = nullptr;
    QLineEdit* txtDebit = nullptr;
    QLineEdit* TxtSn = nullptr;
    QLineEdit* txtCode = nullptr;
    // With BillAndCredit: the line's bill and its credit amount.
    QLineEdit* txtBill = nullptr;
    QLineEdit* txtCredit = nullptr;
    bool stockItem_ = false; // the line's item lists its units

    // Makes the controls with the window's boxes, in the order Tab visits them: the names, legacy
    // texts in the boxes' legacy font, figures to the right; the picker lists as typed.
    void BuildEntryRow(const VoucherBoxes& boxes, const ItemRowShape& shape,
                       VoucherAccountPicker::Source source);

    // The row emptied for the next line: no account, its units hidden, no code, amount,
    // quantity or rate, and no stock item.
    void EmptyRow();

    // What the window makes of the unit box's text (ItemRowRules.h).
    using UnitRule = UnitTaken (*)(const QString& unit, const QStringList& units, bool stockItem);

    // The unit box: typed, entered with a stock item, its keys. Up and Down move in the item's
    // units, Enter takes the unit selected, or else the one `rule` makes of the text, and then
    // `unitTaken` (the window's rate), or refuses the text in words and stays; an item that lists
    // no units moves on; Enter in the rate box moves on.
    void ListUnits(const QStringList& units);
    void ShowUnits();
    // `takenBackUnit` gives the stored unit of the line taken back (none for a new line): Enter
    // keeps a stored unit of none while the box shows it (UnitOnEnter).
    void FillRowKeys(KeyTable& keys, UnitRule rule, std::function<void()> unitTaken,
                     std::function<std::optional<QString>()> takenBackUnit);
    // The units listed.
    QStringList Units() const;
    // The line's account or item code.
    int CurrentCode() const;
    // The unit box left: its text as `rule` makes it of the item's units, the units hidden; a
    // text the rule refuses is refused in words, the focus back in the box.
    void LeaveUnit(UnitRule rule);

    // A rule's answer shown: the boxes rewritten, its refusal and the focus. True when the line
    // may be taken.
    bool ShowAnswer(const RowAnswer& answer);

    // Whether a line taken back (`taking`) keeps its rate and amounts: while the rate box holds
    // the rate as stored and the unit is the one the line was stored with.
    bool KeepsTakenRate(bool taking, const QString& storedUnit) const;
};
