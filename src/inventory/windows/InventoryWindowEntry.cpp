// The inventory voucher window's entry row: account, unit, quantity, rate and amounts.
#include "inventory/windows/InventoryVoucherWindow.h"

#include "accounts/AccountLookups.h"
#include "db/Session.h"
#include "inventory/AccountBalances.h"
#include "inventory/InventoryEntryLookups.h"
#include "inventory/InventoryKinds.h"
#include "inventory/InventoryLineEntry.h"
#include "inventory/ItemRates.h"
#include "inventory/StockIssuePricing.h"
#include "money/DecimalRounding.h"
#include "money/TypedFigure.h"
#include "text/EmptyFieldMark.h"
#include "text/ZeroPadded.h"
#include "vouchers/windows/PickerTip.h"
#include "widgets/DateBox.h"
#include "widgets/FigureBoxes.h"
#include "widgets/KeyTable.h"
#include "widgets/MarkedLabel.h"
#include "widgets/PopupLookupList.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

// ---- The account box ----

bool InventoryVoucherWindow::IsStockJournal() const
{
    return txtvtype1->currentText() == kStockJournalType;
}

bool InventoryVoucherWindow::IsDiscountLine() const
{
    return IsDiscountAccount(StripSideMarks(txtParticulars->text()));
}

std::vector<PickerEntry> InventoryVoucherWindow::TypeEntries(const QString& typed)
{
    // The first characters only, so that a name taken with its mark finds itself again.
    const int n = std::max(int(typed.size()) - 8, 4);
    // Only the first characters are searched, at least four and otherwise all but the last eight,
    // so a name taken with its side mark still finds itself. Typed "Cement Bags" (11 characters)
    // gives max(3, 4) = 4, so "Ceme" is searched; a 20-character text searches its first 12; a
    // text shorter than four is searched whole.
    const AccountSearchResult found = accounts_.Search(txtvtype1->currentText(), typed.left(n));
    // The count label is rewritten only when the search reports a count; otherwise it keeps its
    // earlier text.
    if (found.Count)
        lblcount->setText(AccountCountLine(*found.Count));
    return found.Entries;
}

void InventoryVoucherWindow::ShowSelectedAccount()
{
    const std::optional<PickerEntry> selected = picker_->Selected();
    // With nothing selected the name label is emptied rather than left on the previous account.
    TxtDName->setText(selected ? "A/C: " + StripSideMarks(selected->Text) : QString());
    Frame3->SelectionMoved();
    CmdSave->setDefault(false);
}

bool InventoryVoucherWindow::VoucherNotLoaded() const
{
    // A voucher counts as not loaded for as long as the number label is empty.
    return LblVoucherNo->text().isEmpty();
}

// Besides building the tip text, for a stock item it stores the average stock rate at the header
// date in averageRate_, which UnitRate and RowValues read later, and in a stock journal it also
// writes that rate into the rate box.
QString InventoryVoucherWindow::BalanceTip(int code)
{
    const QSqlDatabase db = session_.MainConnection();
    const QString date = txtdate->Date();
    const StockKind kind = ReadStockKind(db, code);
    const AccountSums sums = ReadAccountSums(db, code, date);
    if (kind.Stock) {
        averageRate_ = ::AverageStockRate(db, date, code, sums.OnHand());
        if (IsStockJournal())
            TxtRate->setText(RateBoxText(averageRate_));
    }
    return BalanceTipText(sums, kind, session_.IsSuperUser);
}

void InventoryVoucherWindow::AccountChosen(const PickerEntry& entry, PickerStep step)
{
    const int code = entry.Code;
    // The code is shown padded to four digits, so code 7 reads "0007".
    txtCode->setText(ZeroPadded(code, 4));
    PrintStatus();
    const bool stockOrFixed = IsStockOrFixedAsset(session_.MainConnection(), code);
    // On leaving, the units are loaded, and only a stock or fixed-asset account opens the unit,
    // rate and quantity boxes; the balance label is not touched on this path.
    if (step == PickerStep::Leave) {
        AttributeOfAll(code); // with the item's units
        stockItem_ = stockOrFixed;
        txtUnit->setEnabled(stockOrFixed);
        SetBoxEnabled({TxtRate, TxtQty}, stockOrFixed);
        return;
    }
    // On this path stockItem_ is cleared first and only a stock kind sets it again inside
    // AttributeOfAll, whereas on leaving a fixed asset counts as well.
    stockItem_ = false;
    ShowAnswer(
        AmountsOnChoosing(entry.Side == LineSide::Debit, txtDebit->text(), txtCredit->text()));
    const QSqlDatabase db = session_.MainConnection();
    const BalanceLabel balance =
        BalanceLabelOf(ReadAccountSums(db, code), ReadStockKind(db, code), session_.IsSuperUser);
    lblCap->setText(balance.Caption);
    lblbudget->setText(balance.Amount);
    // A code of zero or below gets no attributes and no move of focus, so the boxes keep their
    // earlier state.
    if (code > 0) {
        AttributeOfAll(code);
        if (!stockOrFixed)
            Lstitem->clear(); // it lists no units
        for (QLineEdit* b : {TxtLhead, txtBill, txtDebit, txtCredit})
            b->setEnabled(true);
        EnterAsTab::FocusNextField(txtParticulars);
    }
}

void InventoryVoucherWindow::AccountRefused(const QString& message, PickerStep step)
{
    LblCon->setText(message);
    // The message is always shown, but on Enter, or before any voucher is loaded, the box and the
    // amount boxes are left as they are.
    if (step == PickerStep::Enter || VoucherNotLoaded())
        return;
    // A marked name that is no entry, or a text with nothing selected, is emptied.
    if (SideOf(txtParticulars->text()) || !picker_->Selected()) {
        txtParticulars->clear();
        SetBoxEnabled({txtDebit, txtCredit}, false);
    }
}

void InventoryVoucherWindow::AttributeOfAll(int code)
{
    const StockKind kind = ReadStockKind(session_.MainConnection(), code);
    if (kind.Stock) {
        // A stock item's rate and quantity boxes keep their current enabled state; only a
        // non-stock account forces them to 0.00 and 0 and disables them.
        SetBoxEnabled(TxtRate, TxtRate->isEnabled());
        SetBoxEnabled(TxtQty, TxtQty->isEnabled());
        stockItem_ = true;
    } else {
        TxtRate->setText("0.00");
        TxtQty->setText("0");
        SetBoxEnabled({TxtRate, TxtQty}, false);
    }
    // When no side is held, debit is false, so the credit box is the one enabled.
    const bool debit = picker_->HeldSide() == LineSide::Debit;
    SetBoxEnabled(txtDebit, debit);
    SetBoxEnabled(txtCredit, !debit);
    txtDebit->setToolTip(debit && IsDiscountLine() ? kDiscountTip : QString());
    LoadUnit(code);
}

void InventoryVoucherWindow::LoadUnit(int code)
{
    const ItemUnits units = ReadItemUnits(session_.MainConnection(), code);
    ListUnits(units.Units);
    // The unit box is changed only when the item has no unit; otherwise it keeps its text.
    if (units.NoUnit)
        txtUnit->setText(EmptyFieldMark);
}

// ---- Units, quantity, rate and amounts ----

void InventoryVoucherWindow::UnitRate()
{
    // A line taken back keeps its rate and amounts while its unit is the one it was stored with.
    if (KeepsTakenRate(lines_.Taking(), lines_.Taking() ? lines_.At(lines_.TakenRow()).Unit : ""))
        return;
    // The side letter is taken from whichever amount box is enabled, so AttributeOfAll must
    // already have set them.
    const QString side = txtDebit->isEnabled() ? "D" : "C";
    const QSqlDatabase db = session_.MainConnection();
    // A stock journal uses the average rate left by BalanceTip or QtyLeft instead of the account's
    // default rate for the unit.
    const double rate = IsStockJournal()
                            ? averageRate_
                            : GetDefaultUnitRate(db, CurrentCode(), side, txtUnit->text());
    TxtRate->setText(RateBoxText(rate));
    LblRate->setText(GetRateHint(db, CurrentCode(), side));
    // Both amounts are zeroed here; CalcAmount fills them again once a quantity is left.
    txtDebit->setText("0.00");
    txtCredit->setText("0.00");
}

void InventoryVoucherWindow::QtyLeft()
{
    // A quantity held as its line stored it prices nothing again.
    if (!LeftWithTypedFigure(TxtQty, kQtyBox))
        return;
    const double qty = *NumberIn(TxtQty->text(), kQtyBox);
    // The rate box is reopened on every leave, and only an issue that the stock covers locks it
    // again.
    TxtRate->setReadOnly(false);
    std::optional<StockIssuePrice> issue;
    if (IsStockJournal() && picker_->HeldSide() == LineSide::Credit && stockItem_) {
        // An issue is priced first-in-first-out; a line taken back in Edit mode counts its
        // old quantity as not yet issued, as the stored voucher still holds it.
        const bool returned = mode_ == VoucherMode::Edit && lines_.Taking() &&
                              takenBack_.Code == CurrentCode() &&
                              SideOf(takenBack_.Particulars) == LineSide::Credit;
        issue =
            PriceStockJournalIssue(session_.MainConnection(), txtdate->Date(), CurrentCode(), qty,
                                   returned ? rememberedQty_ : 0, txtUnit->text(), takenBack_.Unit);
        // When the stock is short, averageRate_ keeps its earlier value and the rate stays
        // editable; QuantityLeft receives the issue to report it.
        if (issue->Sufficient) {
            averageRate_ = issue->AverageRate;
            TxtRate->setReadOnly(true);
        }
    }
    ShowAnswer(QuantityLeft(qty, issue));
    CalcAmount();
}

void InventoryVoucherWindow::RateLeft()
{
    if (RefuseOnLeaving(TxtRate, CheckRate(TxtRate->text())))
        return;
    // A rate held as its line stored it stays as shown, and the amount with it.
    const bool typed = !StoredFigureIn(TxtRate);
    if (typed)
        TxtRate->setText(RateBoxText(*RateOfText(TxtRate->text())));
    if (!picker_->Held())
        return;
    if (typed)
        CalcAmount();
    const bool debit = picker_->HeldSide() == LineSide::Debit;
    SetBoxEnabled(debit ? txtDebit : txtCredit, true, true);
    SetBoxEnabled(debit ? txtCredit : txtDebit, false);
}

void InventoryVoucherWindow::CalcAmount()
{
    const std::optional<LineSide> side = picker_->HeldSide();
    const std::optional<double> qty = NumberIn(TxtQty->text(), kQtyBox);
    const std::optional<double> rate = RateOfText(TxtRate->text());
    if (!side || !qty || !rate)
        return; // the box that holds no figure is refused when it is left
    // The rate is rounded half away from zero to three decimals before pricing, so qty 3 at 2.3456
    // is priced at 2.346; the held side gets the amount and the other side 0.00.
    const Money amount = ::CalcAmount(*qty, RoundHalfAway(*rate, 3));
    (*side == LineSide::Debit ? txtDebit : txtCredit)->setText(amount.ToText("0.00"));
    (*side == LineSide::Debit ? txtCredit : txtDebit)->setText("0.00");
}

void InventoryVoucherWindow::ProposeBalancingAmount(QLineEdit* box)
{
    // While a line is taken back, or with no account held, no balancing amount is proposed, so a
    // taken line's figures are not overwritten.
    if (lines_.Taking() || !picker_->Held())
        return;
    const auto [debit, credit] = lines_.Totals();
    ShowAnswer(BalancingAmount(box == txtDebit ? RowBox::Debit : RowBox::Credit, TxtQty->text(),
                               TxtRate->text(), debit, credit));
}

void InventoryVoucherWindow::DebitLeft()
{
    const bool discountLine = IsDiscountLine();
    // The discount formula is read only on a discount line, and only when the amount check did not
    // refuse the text.
    if (!RefuseOnLeaving(txtDebit, CheckAmount(txtDebit->text(), kDebitBox, discountLine)) &&
        discountLine)
        ReadDiscountFormula();
}

void InventoryVoucherWindow::ReadDiscountFormula()
{
    const std::optional<QString> debit =
        DebitAfterFormula(txtDebit->text(), true, lines_.Totals().Credit);
    // The box is written only when the result differs from its text, so an unchanged figure is
    // left untouched.
    if (debit && *debit != txtDebit->text())
        txtDebit->setText(*debit);
}

bool InventoryVoucherWindow::BillRefused()
{
    // An empty bill becomes "0" and is never refused; the duplicate check runs only for sales
    // vouchers in New mode, and reports the number of the voucher already holding the bill.
    if (txtBill->text().trimmed().isEmpty())
        txtBill->setText("0");
    else if (mode_ == VoucherMode::New && txtvtype1->currentText() == kSalesType)
        if (const auto voucher =
                IsBillExist(session_.MainConnection(), session_.CurrentFyear, txtBill->text())) {
            ShowMessage(kBillExists + QString::number(*voucher));
            return true;
        }
    return false;
}

ItemRowValues InventoryVoucherWindow::RowValues()
{
    return {.Qty = TxtQty->text(),
            .Rate = TxtRate->text(),
            .Debit = txtDebit->text(),
            .Credit = txtCredit->text(),
            .Bill = txtBill->text(),
            .StockItem = IsStockOrFixedAsset(session_.MainConnection(), CurrentCode()),
            .StockJournal = IsStockJournal(),
            .DiscountLine = IsDiscountLine(),
            .CreditTotal = lines_.Totals().Credit,
            .AverageRate = averageRate_,
            .AsStored = StoredFigureIn(TxtQty) && StoredFigureIn(TxtRate) &&
                        StoredFigureIn(txtDebit) && StoredFigureIn(txtCredit)};
}

void InventoryVoucherWindow::DebitEnter()
{
    // The bill is checked only after the entry rules accept the debit; credit entries skip that
    // check.
    if (picker_->Held() && ShowAnswer(DebitEntered(RowValues())) && !BillRefused())
        MakeBuffer();
}

void InventoryVoucherWindow::CreditEnter()
{
    if (picker_->Held() && ShowAnswer(CreditEntered(RowValues())))
        MakeBuffer();
}

void InventoryVoucherWindow::MakeBuffer()
{
    const EntryRow row{TxtSn->text(),    txtCode->text(),  txtParticulars->text(), TxtLhead->text(),
                       txtBill->text(),  txtUnit->text(),  HeldIn(TxtQty),         HeldIn(TxtRate),
                       HeldIn(txtDebit), HeldIn(txtCredit)};
    const InventoryLine line = BuildLine(row);
    lines_.Enter(line);
    ShowLines();
    SetLinesAdded(true);
    SetBoxEnabled({TxtRate, TxtQty, txtDebit, txtCredit}, false);
    StartAsNew();
    // The voucher balances: on to the cheque box.
    const LineTotals totals = lines_.Totals();
    // StartAsNew puts focus on the account box first; only a voucher with a debit total above zero
    // that balances moves focus on to the cheque box.
    if (totals.Debit > Money() && totals.Balanced())
        TxtCheckno->setFocus();
}

void InventoryVoucherWindow::StartAsNew()
{
    EmptyRow();
    txtCredit->clear();
    txtParticulars->setFocus();
    // Row -1 leaves the unit list with no selection for the next line.
    Lstitem->setCurrentRow(-1);
    SetBoxEnabled({txtDebit, txtCredit}, false);
    PrintStatus();
}

void InventoryVoucherWindow::TakeLineBack()
{
    const InventoryLine* taken = lines_.TakeBack(grid_.CurrentRow());
    // Nothing happens when the grid's current row cannot be taken back.
    if (!taken)
        return;
    const InventoryLine line = *taken;
    // A copy is kept so that QtyLeft can compare the re-entered item and side with the line as it
    // was taken.
    takenBack_ = line;
    // The serial is padded to three digits and the code to four.
    TxtSn->setText(ZeroPadded(line.SN, 3));
    txtCode->setText(ZeroPadded(line.Code, 4));
    txtBill->setText(line.BillNo);
    TxtLhead->setText(line.Remarks);
    // The figures as the line stored them: taken again unchanged, they are written as they are.
    ShowStoredFigure(txtDebit, line.Debit);
    ShowStoredFigure(txtCredit, line.Credit);
    ShowStoredFigure(TxtRate, line.Rate);
    ShowStoredFigure(TxtQty, line.Qty, 0);
    rememberedQty_ = line.Qty; // what the box shows
    // The picker is restored before AttributeOfAll, which reads the held side and the account box
    // to decide which amount box opens.
    picker_->Restore(line.Particulars);
    txtUnit->setText(line.Unit);
    PrintStatus();
    AttributeOfAll(line.Code);
    txtParticulars->setFocus();
}

void InventoryVoucherWindow::DeleteLine()
{
    const int row = grid_.CurrentRow();
    // A current row outside the table (none selected, or past the end) deletes nothing.
    if (row < 0 || row >= lines_.Count())
        return;
    lines_.Remove(row);
    lines_.GiveBack();
    ShowLines();
}
