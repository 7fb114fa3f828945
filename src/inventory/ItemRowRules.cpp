// The rules of the item windows' entry row.
#include "inventory/ItemRowRules.h"

#include "inventory/InventoryLineEntry.h"
#include "layout/FormatMask.h"
#include "money/DecimalRounding.h"
#include "money/TypedFigure.h"
#include "text/EmptyFieldMark.h"
#include "text/TextMatch.h"

#include <algorithm>

namespace {

// Maps the box a LineCorrection names to the row's box. Its amount is the debit box, because only
// the debit rule checks quantity, rate and amount together. Any other box becomes None, which
// leaves the focus where it is.
RowBox BoxOf(LineCorrection::Box box)
{
    using Box = LineCorrection::Box;
    return box == Box::Amount ? RowBox::Debit
           : box == Box::Qty  ? RowBox::Qty
           : box == Box::Rate ? RowBox::Rate
                              : RowBox::None;
}

// The row's figures read by their boxes; the first that is no figure refused, with the focus in
// its box.
std::optional<RowAnswer> RefusedFigure(const ItemRowValues& row)
{
    // The boxes are checked in the order quantity, rate, debit, credit, so when both quantity and
    // debit are bad the quantity box gets the focus. Only the debit check is told whether the line
    // is a discount.
    const std::pair<RowBox, InputCheck> checks[] = {
        {RowBox::Qty, CheckFigure(row.Qty, kQtyBox)},
        {RowBox::Rate, CheckRate(row.Rate)},
        {RowBox::Debit, CheckAmount(row.Debit, kDebitBox, row.DiscountLine)},
        {RowBox::Credit, CheckAmount(row.Credit, kCreditBox, false)},
    };
    for (const auto& [box, check] : checks)
        if (!check.Passed()) {
            RowAnswer refused;
            refused.Focus = box;
            refused.Message = check.Message;
            return refused;
        }
    return std::nullopt;
}

} // namespace

std::optional<QString> DebitAfterFormula(const QString& debit, bool discountLine, Money creditTotal)
{
    // Only a discount line whose first non-blank character is '=' is read as a formula. Any other
    // text comes back untouched, spaces included.
    if (!discountLine || !debit.trimmed().startsWith('='))
        return debit;
    const std::optional<Money> amount = AmountOfText(debit, kDebitBox, true, creditTotal);
    if (!amount)
        return std::nullopt;
    return amount->ToText("0.00");
}

RowAnswer DebitEntered(const ItemRowValues& row)
{
    if (const std::optional<RowAnswer> refused = RefusedFigure(row))
        return *refused;
    RowAnswer answer;
    if (row.AsStored) {
        answer.Take = true;
        return answer;
    }
    // These reads dereference without testing because RefusedFigure has already passed every box.
    // The formula's result is written back only when it differs from the typed text.
    const QString debit = *DebitAfterFormula(row.Debit, row.DiscountLine, row.CreditTotal);
    if (debit != row.Debit)
        answer.Texts.push_back({RowBox::Debit, debit});
    const Money amount = *AmountIn(debit, kDebitBox);
    const double qty = *NumberIn(row.Qty, kQtyBox);
    const double rate = *RateOfText(row.Rate);
    // When quantity, rate and amount disagree, IsChanged names one box to rewrite and one to
    // focus. The line is then not taken, so the user sees the correction before pressing Enter
    // again.
    const LineCorrection change = IsChanged(qty, rate, amount);
    if (!change.Passed()) {
        answer.Texts.push_back({BoxOf(change.Changed), change.Text});
        answer.Focus = BoxOf(change.Focus);
    } else if (!row.StockJournal && row.StockItem && (qty == 0 || rate == 0)) {
        answer.Focus = RowBox::Qty;
    } else {
        answer.Take = true;
    }
    return answer;
}

RowAnswer CreditEntered(const ItemRowValues& row)
{
    if (const std::optional<RowAnswer> refused = RefusedFigure(row))
        return *refused;
    RowAnswer answer;
    const double qty = *NumberIn(row.Qty, kQtyBox);
    const double rate = *RateOfText(row.Rate);
    const Money credit = *AmountIn(row.Credit, kCreditBox);
    const bool billed = !row.Bill.trimmed().isEmpty();
    // Mending applies only to a billed stock line that is outside a stock journal and not as
    // stored, and only when its credit differs from CalcAmount(qty, rate). A bill box of only
    // spaces counts as no bill.
    if (billed && !row.AsStored && !row.StockJournal && row.StockItem &&
        credit != CalcAmount(qty, rate)) {
        if (qty == 0 && rate == 0) {
            answer.Texts.push_back({RowBox::Credit, "0.00"});
            answer.Focus = RowBox::Credit;
            return answer;
        }
        if (qty == 0) {
            // The quantity is the credit over the rate, rounded half away from zero to three
            // decimals. For example, a credit of 100.00 at rate 3 gives 33.333. The line is not
            // taken, so the user can confirm the figure.
            const double mended = RoundHalfAway(credit.ToRupees() / rate, 3);
            answer.Texts.push_back({RowBox::Qty, TakenBackQtyText(mended)});
            answer.Focus = RowBox::Qty;
            return answer;
        }
        // With a quantity present, even at a zero rate, the rate box takes the item's average rate
        // and the line is still taken in the same answer.
        answer.Texts.push_back({RowBox::Rate, RateBoxText(row.AverageRate)});
    }
    if (!billed)
        answer.Texts.push_back({RowBox::Bill, "0"});
    answer.Take = true;
    return answer;
}

RowAnswer AmountsOnChoosing(bool debitSide, const QString& debit, const QString& credit)
{
    RowAnswer answer;
    // A text that is no amount stays as typed, for Enter to refuse.
    const std::optional<Money> own =
        debitSide ? AmountIn(debit, kDebitBox) : AmountIn(credit, kCreditBox);
    if (own && *own > Money())
        answer.Texts.push_back({debitSide ? RowBox::Debit : RowBox::Credit, own->ToText("0.00")});
    // The other side is set to "0.00" whatever it held. The own side is rewritten only when it
    // holds a positive amount.
    answer.Texts.push_back({debitSide ? RowBox::Credit : RowBox::Debit, "0.00"});
    return answer;
}

RowAnswer BalancingAmount(RowBox box, const QString& qty, const QString& rate, Money debitTotal,
                          Money creditTotal)
{
    RowAnswer answer;
    const std::optional<double> typedQty = NumberIn(qty, kQtyBox);
    const std::optional<double> typedRate = RateOfText(rate);
    // Comparing an optional with 0.0 is also true when the box is no figure. So only boxes that
    // both read as exactly zero go on; otherwise nothing is rewritten.
    if (typedQty != 0.0 || typedRate != 0.0)
        return answer;
    // Only a box on the short side is filled, with the difference. For example, debit total 500.00
    // against credit total 800.00 fills a debit box with 300.00. A balanced voucher, or a box on
    // the long side, gets nothing.
    if (box == RowBox::Debit && debitTotal < creditTotal)
        answer.Texts.push_back({box, (creditTotal - debitTotal).ToText("0.00")});
    else if (box == RowBox::Credit && creditTotal < debitTotal)
        answer.Texts.push_back({box, (debitTotal - creditTotal).ToText("0.00")});
    return answer;
}

RowAnswer QuantityLeft(double qty, const std::optional<StockIssuePrice>& issue)
{
    RowAnswer answer;
    double left = qty;
    if (issue && issue->Sufficient) {
        answer.Texts.push_back({RowBox::Rate, FormatNumber(IssueLineRate(*issue), "0.00")});
    } else if (issue) {
        // When stock is short, the quantity becomes zero, the rate "0.00", and the message refuses
        // the line.
        left = 0;
        answer.Texts.push_back({RowBox::Rate, "0.00"});
        answer.Message = QStringLiteral("Not sufficient stock.");
    }
    answer.Texts.push_back({RowBox::Qty, TakenBackQtyText(left)});
    return answer;
}

namespace {

// A unit typed for an item whose units are listed: the listed unit it names, "===" as it is, or
// the refusal naming the box.
UnitTaken ListedUnit(const QString& unit, const QStringList& units)
{
    if (unit == EmptyFieldMark)
        return {unit, InputCheck::Pass()};
    const qsizetype named = ListedItemNamed(unit, units);
    if (named >= 0)
        return {units[named], InputCheck::Pass()};
    // The refusal names the "txtUnit" box. An item with no listed units gets its own message.
    return {unit, InputCheck::Fail(units.isEmpty() ? kItemHasNoUnitsMessage : kUnitNotListedMessage,
                                   "txtUnit")};
}

} // namespace

UnitTaken VoucherUnitLeft(const QString& unit, const QStringList& units, bool stockItem)
{
    // A blank box takes the first listed unit, or the empty-field mark when there is none, for
    // stock and other items alike.
    if (unit.trimmed().isEmpty())
        return {units.isEmpty() ? EmptyFieldMark : units.first(), InputCheck::Pass()};
    if (stockItem)
        return ListedUnit(unit, units);
    return {unit, InputCheck::Pass()};
}

// The third parameter is ignored so that this function fits the rule pointer UnitOnEnter takes.
UnitTaken OrderUnitLeft(const QString& unit, const QStringList& units, bool)
{
    if (unit.trimmed().isEmpty())
        return {EmptyFieldMark, InputCheck::Pass()};
    return ListedUnit(unit, units);
}

UnitTaken UnitOnEnter(const QString& selected, const QString& text, const QStringList& units,
                      UnitTaken (*rule)(const QString&, const QStringList&, bool))
{
    if (!selected.isEmpty())
        return {selected, InputCheck::Pass()};
    if ((text.trimmed().isEmpty() || text == EmptyFieldMark) && !units.isEmpty())
        return {units.first(), InputCheck::Pass()};
    // The rule is called with true, so VoucherUnitLeft checks the text against the list as it
    // would for a stock item.
    return rule(text, units, true);
}
