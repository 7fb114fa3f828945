// The rules of the item windows' entry row, without widgets: what Enter in an amount box and
// leaving the unit box make of the row's texts. A rule answers with the boxes it rewrites, the
// box that gets the focus and whether the line may be taken; the window only shows the answer.
#pragma once

#include "core/InputCheck.h"
#include "inventory/StockIssuePricing.h"
#include "money/Money.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

enum class RowBox { None, Qty, Rate, Debit, Credit, Bill };

struct RowAnswer {
    std::vector<std::pair<RowBox, QString>> Texts; // the boxes rewritten, in order
    RowBox Focus = RowBox::None;                   // None: the focus stays
    bool Take = false;                             // the line may be taken
    QString Message;                               // a refusal, shown as critical
};

// The row's texts and what the window knows of its line.
struct ItemRowValues {
    QString Qty;
    QString Rate;
    QString Debit;
    QString Credit;
    QString Bill;
    bool StockItem = false; // a stock or fixed-asset account
    bool StockJournal = false;
    bool DiscountLine = false;
    Money CreditTotal;      // the voucher's, for a discount's "=p"
    double AverageRate = 0; // the item's average stock rate
    // A line taken back whose quantity, rate and amounts are all as it stored them: taken as
    // it is, without the rules that make them agree (it was stored so).
    bool AsStored = false;
};

// The debit box of a discount line reads "=p" as p per cent of the credit total: the amount's
// text, or no text when p is no figure. Any other text stands as it is.
std::optional<QString> DebitAfterFormula(const QString& debit, bool discountLine,
                                         Money creditTotal);

// Enter in an amount box first reads the row's quantity, rate and amounts, each by its box: the
// first that is no figure is refused with the message that names its box, and the focus goes
// there; the line is not taken.
// Enter in the debit box: the discount formula read; then quantity, rate and amount must agree
// (IsChanged), and a stock item outside a stock journal needs a quantity and a rate; a line as
// stored is taken.
RowAnswer DebitEntered(const ItemRowValues& row);
// Enter in the credit box: a line with a bill for a stock item outside a stock journal whose
// amount is not quantity x rate is mended: without quantity and rate the amount is emptied,
// without quantity the quantity is the amount over the rate, otherwise the rate becomes the
// average rate and the line is taken; a line as stored is taken as it is. A line without a bill
// is taken with bill "0".
RowAnswer CreditEntered(const ItemRowValues& row);

// An account chosen for the line: the amount on its side kept to the paisa, the other side's
// "0.00".
RowAnswer AmountsOnChoosing(bool debitSide, const QString& debit, const QString& credit);

// An amount box entered on a line without quantity or rate (each a figure of 0): on the
// voucher's short side, the amount that balances it.
RowAnswer BalancingAmount(RowBox box, const QString& qty, const QString& rate, Money debitTotal,
                          Money creditTotal);

// The quantity box left with a figure: the quantity without trailing zeros. A stock journal's
// issue, priced first-in-first-out, takes the issue's rate; short of stock it is refused, its
// quantity and rate emptied.
RowAnswer QuantityLeft(double qty, const std::optional<StockIssuePrice>& issue);

// The unit a unit box holds once left, or its refusal in words naming the box.
struct UnitTaken {
    QString Unit;
    InputCheck Check;
};
inline const QString kUnitNotListedMessage = QStringLiteral(
    "The unit typed is none of the item's units: choose one from the list of its units.");
inline const QString kItemHasNoUnitsMessage =
    QStringLiteral("The item has no units: leave the unit box empty.");

// The unit box left, in the inventory voucher: a stock item's unit becomes the unit of its list
// that it names (equal to it, else the first it begins: "B" is "Box"), an empty box its first
// ("===" when it has none), "===" stays; any other text is refused (never the first unit in its
// place, nor read as the small unit). Another item's empty unit becomes its first; a unit left
// empty "===".
UnitTaken VoucherUnitLeft(const QString& unit, const QStringList& units, bool stockItem);
// The unit box left, in the purchase order: an empty unit "===", a unit the item's list names
// becomes it; any other text is refused.
UnitTaken OrderUnitLeft(const QString& unit, const QStringList& units, bool stockItem);
// Enter in a stock item's unit box, its units listed: the unit selected in the list, else the
// first for a box that names none yet (empty or "==="), else what the window's rule makes of the
// text. A line taken back whose stored unit is none (`takenBackUnit`, empty or "===") and whose
// box still shows it keeps none, as leaving the box with Tab does.
UnitTaken UnitOnEnter(const QString& selected, const QString& text, const QStringList& units,
                      UnitTaken (*rule)(const QString&, const QStringList&, bool),
                      const std::optional<QString>& takenBackUnit = std::nullopt);
