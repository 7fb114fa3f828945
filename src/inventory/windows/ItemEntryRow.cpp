// The item windows' entry row.
#include "inventory/windows/ItemEntryRow.h"

#include "core/Prompt.h"
#include "text/EmptyFieldMark.h"
#include "text/TextScript.h"
#include "vouchers/windows/VoucherBoxes.h"
#include "widgets/EnterAsTab.h"
#include "widgets/FigureBoxes.h"
#include "widgets/KeyTable.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/PopupLookupList.h"
#include "widgets/SelectOnFocus.h"

#include <QKeyEvent>
#include <QLineEdit>

void ItemEntryRow::BuildEntryRow(const VoucherBoxes& boxes, const ItemRowShape& shape,
                                 VoucherAccountPicker::Source source)
{
    constexpr TextScript legacy = TextScript::Legacy;
    txtParticulars = boxes.Box("txtParticulars", 0, legacy);
    TxtLhead = boxes.Box("TxtLhead", shape.NarrationLength, legacy);
    // Without BillAndCredit, txtBill and txtCredit stay null, and the loops below skip them.
    if (shape.BillAndCredit)
        txtBill = boxes.Box("txtBill", 12);
    txtUnit = boxes.Box("txtUnit", shape.UnitLength, legacy); // unit names are legacy texts
    picker_ = new VoucherAccountPicker(txtParticulars, VoucherAccountPicker::Listing::AsTyped,
                                       shape.Leaving, std::move(source));
    Lstitem = new PopupLookupList(txtUnit, PopupLookupList::BoxKeys::Owner);
    Lstitem->setObjectName("Lstitem");
    TxtQty = boxes.Figure(kQtyBox, 10);
    TxtRate = boxes.Figure(kRateBox, 12);
    // The amount box follows shape.Amount: kDebitBox by default, or the window's own figure box,
    // such as kOrderAmountBox.
    txtDebit = boxes.Figure(*shape.Amount, 12);
    if (shape.BillAndCredit) {
        txtCredit = boxes.Figure(kCreditBox, 12);
        EnterAsTab::KeepEnter(txtCredit);
        NumericKeyFilter::Install(txtCredit);
    }
    // The null check is there because txtBill and txtCredit exist only with BillAndCredit.
    for (QLineEdit* box : {txtBill, TxtQty, TxtRate, txtDebit, txtCredit}) {
        if (box) {
            box->setAlignment(Qt::AlignRight);
            SelectOnFocus::Install(box);
        }
    }
    for (QLineEdit* box : {txtParticulars, TxtLhead})
        SelectOnFocus::Install(box);
    for (QLineEdit* box : {txtParticulars, txtUnit, TxtRate, txtDebit})
        EnterAsTab::KeepEnter(box);
    NumericKeyFilter::Install(TxtQty);
    // The serial and code boxes are hidden. They hold the line's data and are never shown to the
    // user.
    TxtSn = Hidden(boxes.Box("TxtSn"));
    txtCode = Hidden(boxes.Box("txtCode"));
    // textEdited fires only on typing. The unit list reopens only for a stock item that has units
    // listed.
    QObject::connect(txtUnit, &QLineEdit::textEdited, txtUnit, [this](const QString& text) {
        if (stockItem_ && Lstitem->count() > 0)
            Lstitem->ShowLookupList(text);
    });
}

// Only the code and figure boxes are cleared. The narration, unit, serial, bill and credit boxes
// keep their text.
void ItemEntryRow::EmptyRow()
{
    picker_->Empty();
    Lstitem->hide();
    for (QLineEdit* box : {txtCode, txtDebit, TxtQty, TxtRate})
        box->clear();
    stockItem_ = false;
}

void ItemEntryRow::ListUnits(const QStringList& units)
{
    Lstitem->SetNames(units);
}

// The units are read back from the list's items, in the order that ListUnits gave them.
QStringList ItemEntryRow::Units() const
{
    QStringList units;
    for (int i = 0; i < Lstitem->count(); ++i)
        units << Lstitem->item(i)->text();
    return units;
}

// toInt gives 0 for empty or non-numeric text; for example, "0042" gives 42.
int ItemEntryRow::CurrentCode() const
{
    return txtCode->text().toInt();
}

// The rule sees the typed text, the listed units and whether the item is a stock item. The text is
// replaced only when RefuseOnLeaving does not refuse the rule's check.
void ItemEntryRow::LeaveUnit(UnitRule rule)
{
    const UnitTaken taken = rule(txtUnit->text(), Units(), stockItem_);
    Lstitem->hide();
    if (!RefuseOnLeaving(txtUnit, taken.Check))
        txtUnit->setText(taken.Unit);
}

bool ItemEntryRow::ShowAnswer(const RowAnswer& answer)
{
    // The lambda maps a RowBox to its box and returns nullptr for any value outside the five
    // listed.
    const auto box = [this](RowBox row) -> QLineEdit* {
        const std::pair<RowBox, QLineEdit*> boxes[] = {{RowBox::Qty, TxtQty},
                                                       {RowBox::Rate, TxtRate},
                                                       {RowBox::Debit, txtDebit},
                                                       {RowBox::Credit, txtCredit},
                                                       {RowBox::Bill, txtBill}};
        for (const auto& [named, edit] : boxes)
            if (named == row)
                return edit;
        return nullptr;
    };
    for (const auto& [row, text] : answer.Texts)
        box(row)->setText(text);
    if (!answer.Message.isEmpty())
        ShowMessage(answer.Message, PromptIcon::Critical);
    // A focus value with no box leaves the focus where it is.
    if (QLineEdit* focus = box(answer.Focus))
        focus->setFocus();
    return answer.Take;
}

void ItemEntryRow::ShowUnits()
{
    if (stockItem_ && Lstitem->count() > 0)
        Lstitem->ShowLookupList(txtUnit->text());
}

void ItemEntryRow::FillRowKeys(KeyTable& keys, UnitRule rule, std::function<void()> unitTaken,
                               std::function<std::optional<QString>()> takenBackUnit)
{
    // Up and Down are handled only for a stock item with units; returning false lets the key go on
    // to the box.
    keys.OnKeys(txtUnit, KeyTable::UpDown(), [this](QKeyEvent* key) {
        if (!stockItem_ || Lstitem->count() == 0)
            return false;
        Lstitem->MoveListSelection(key->key());
        return true;
    });
    keys.On(
        txtUnit, KeyTable::Enter(),
        [this, rule, unitTaken = std::move(unitTaken), takenBackUnit = std::move(takenBackUnit)] {
            // For an item that is not a stock item, Enter only moves on, without calling
            // unitTaken. A stock item with no units hides the list, then calls unitTaken and
            // leaves the text as typed.
            if (stockItem_) {
                if (Lstitem->count() > 0) {
                    const UnitTaken taken = UnitOnEnter(Lstitem->GetListText(), txtUnit->text(),
                                                        Units(), rule, takenBackUnit());
                    // A refused unit shows its message and selects the text, and the focus stays
                    // in the box.
                    if (!taken.Check.Passed()) {
                        ShowMessage(taken.Check.Message, taken.Check.Icon);
                        txtUnit->selectAll();
                        return;
                    }
                    txtUnit->setText(taken.Unit);
                }
                Lstitem->hide();
                unitTaken();
            }
            EnterAsTab::FocusNextField(txtUnit);
        });
    keys.OnEnterMovingOn(TxtRate);
}

// All three conditions must hold. A new line (taking false) is never kept, so its rate is always
// looked up again.
bool ItemEntryRow::KeepsTakenRate(bool taking, const QString& storedUnit) const
{
    return taking && StoredFigureIn(TxtRate) && txtUnit->text() == storedUnit;
}
