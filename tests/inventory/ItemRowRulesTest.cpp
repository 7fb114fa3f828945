// The entry row's rules: what Enter in the credit box mends before a line is taken, a figure
// that is no figure refused in its box, and the unit a box keeps when it is left.
#include "inventory/ItemRowRules.h"

#include <gtest/gtest.h>

namespace {

// The answer as "box=text" pairs, the focus and the take, in one line to compare.
QString Said(const RowAnswer& answer)
{
    const char* names[] = {"-", "qty", "rate", "debit", "credit", "bill"};
    QStringList parts;
    for (const auto& [box, text] : answer.Texts)
        parts << QString("%1=%2").arg(names[int(box)], text);
    parts << QString("focus %1").arg(names[int(answer.Focus)]);
    if (answer.Take)
        parts << "take";
    if (!answer.Message.isEmpty())
        parts << "refused";
    return parts.join(", ");
}

} // namespace

TEST(ItemRowRules, CreditEnterMendsABilledStockLine)
{
    const struct {
        const char* qty;
        const char* rate;
        const char* credit;
        const char* bill;
        bool stockItem;
        bool stockJournal;
        const char* said;
    } cases[] = {
        {"2", "5", "10.00", "B1", true, false, "focus -, take"}, // agrees
        {"0", "0", "10.00", "B1", true, false, "credit=0.00, focus credit"},
        {"0", "4", "10.00", "B1", true, false, "qty=2.5, focus qty"},
        {"0", "3", "10.00", "B1", true, false, "qty=3.333, focus qty"},
        {"2", "4", "10.00", "B1", true, false, "rate=7.250, focus -, take"}, // the average rate
        {"2", "4", "10.00", "", true, false, "bill=0, focus -, take"},       // no bill: no mend
        {"2", "4", "10.00", "B1", false, false, "focus -, take"},            // not a stock item
        {"2", "4", "10.00", "B1", true, true, "focus -, take"},              // a stock journal
        {"2", "4", "ten", "B1", true, false, "focus credit, refused"},       // no amount
    };
    for (const auto& c : cases) {
        ItemRowValues row;
        row.Qty = c.qty;
        row.Rate = c.rate;
        row.Credit = c.credit;
        row.Bill = c.bill;
        row.StockItem = c.stockItem;
        row.StockJournal = c.stockJournal;
        row.AverageRate = 7.25;
        EXPECT_EQ(Said(CreditEntered(row)), c.said) << c.qty << " x " << c.rate << " " << c.credit;
    }
}

TEST(ItemRowRules, DebitEnterReadsTheDiscountFormulaFirst)
{
    ItemRowValues row;
    row.Debit = "=10";
    row.DiscountLine = true;
    row.CreditTotal = *Money::FromText("250.00");
    EXPECT_EQ(Said(DebitEntered(row)), "debit=25.00, focus -, take");
    row.Debit = "=ten";
    EXPECT_EQ(Said(DebitEntered(row)), "focus debit, refused"); // the text as typed
    row.DiscountLine = false;
    row.Debit = "=10";
    EXPECT_EQ(Said(DebitEntered(row)), "focus debit, refused"); // "=" is no amount elsewhere
}

// Enter in either amount box reads the whole row by its boxes: the first text that is no figure
// is refused with the message naming its box and the focus there, and no line is taken (a
// quantity "1,0000" was read as 0, and "12abc" rates as 0).
TEST(ItemRowRules, EnterRefusesTheFirstBoxThatHoldsNoFigure)
{
    const struct {
        const char* qty;
        const char* rate;
        const char* amount;
        const char* said;
        const char* message;
    } cases[] = {
        {"2", "5", "10", "focus -, take", ""},
        {"1,000", "0.01", "10", "focus -, take", ""},
        {"1,0000", "5", "10", "focus qty, refused", "The quantity \"1,0000\" is not a number"},
        {"2", "12abc", "10", "focus rate, refused", "The rate \"12abc\" is not a number"},
        {"2", "5", "10,00", "focus %1, refused", "The %1 amount \"10,00\" is not a number"},
        {"-2", "5", "10", "focus qty, refused", "The quantity \"-2\" may not carry a sign"},
    };
    for (const bool debit : {true, false})
        for (const auto& c : cases) {
            ItemRowValues row;
            row.Qty = c.qty;
            row.Rate = c.rate;
            (debit ? row.Debit : row.Credit) = c.amount;
            row.Bill = "B1";
            const RowAnswer answer = debit ? DebitEntered(row) : CreditEntered(row);
            const QString side = debit ? "debit" : "credit";
            EXPECT_EQ(Said(answer), QString(c.said).replace("%1", side))
                << c.qty << " " << c.amount;
            const QString message = QString(c.message).replace("%1", side);
            EXPECT_EQ(answer.Message.left(message.size()), message);
        }
}

// The unit a unit box keeps when left: the listed unit its text names, or a refusal in words;
// never the list's first unit in place of a text that names none, nor a beginning ("B") kept for
// the rate rules to read as the small unit.
TEST(ItemRowRules, TheUnitKeptOnLeaving)
{
    const QStringList units{"Kg", "Bag", "Box"};
    const QString refused = "refused";
    const QString noUnits = "no units";
    const struct {
        const char* typed;
        QStringList units;
        bool stockItem;
        QString voucher; // VoucherUnitLeft
        QString order;   // OrderUnitLeft
    } cases[] = {
        {"ba", units, true, "Bag", "Bag"}, // a beginning names the first unit it begins
        {"B", units, true, "Bag", "Bag"},
        {"Box", units, true, "Box", "Box"},
        {"BOX", units, true, "Box", "Box"},
        {"Crate", units, true, refused, refused}, // was the first unit, Kg
        {"Box", {}, true, noUnits, noUnits},      // was "==="
        {"===", units, true, "===", "==="},
        {"", units, true, "Kg", "==="},
        {"", units, false, "Kg", "==="},
        {"Crate", units, false, "Crate", refused}, // another item's unit is typed in the voucher
        {" ", {}, false, "===", "==="},
    };
    const auto said = [&](const UnitTaken& taken) {
        if (taken.Check.Passed())
            return taken.Unit;
        EXPECT_EQ(taken.Check.Box, "txtUnit");
        return taken.Check.Message == kItemHasNoUnitsMessage ? noUnits : refused;
    };
    for (const auto& c : cases) {
        EXPECT_EQ(said(VoucherUnitLeft(c.typed, c.units, c.stockItem)), c.voucher) << c.typed;
        EXPECT_EQ(said(OrderUnitLeft(c.typed, c.units, c.stockItem)), c.order) << c.typed;
    }
    // Enter in a stock item's unit box: the unit selected, else the first for a box that names
    // none yet ("===" in the order too), else the window's own rule.
    const struct {
        const char* selected;
        const char* typed;
        QString voucher;
        QString order;
    } entered[] = {{"Box", "K", "Box", "Box"},
                   {"", "===", "Kg", "Kg"},
                   {"", " ", "Kg", "Kg"},
                   {"", "b", "Bag", "Bag"},
                   {"", "Crate", refused, refused}};
    for (const auto& c : entered) {
        EXPECT_EQ(said(UnitOnEnter(c.selected, c.typed, units, VoucherUnitLeft)), c.voucher)
            << c.typed;
        EXPECT_EQ(said(UnitOnEnter(c.selected, c.typed, units, OrderUnitLeft)), c.order) << c.typed;
    }
}

TEST(ItemRowRules, AnAmountBoxProposesTheBalanceOnTheShortSide)
{
    const Money less = *Money::FromText("100.00");
    const Money more = *Money::FromText("250.50");
    const struct {
        RowBox box;
        const char* qty;
        const char* rate;
        Money debit;
        Money credit;
        const char* said;
    } cases[] = {
        {RowBox::Debit, "", "", less, more, "debit=150.50, focus -"},
        {RowBox::Credit, "0", "0.000", more, less, "credit=150.50, focus -"},
        {RowBox::Credit, "", "", less, more, "focus -"}, // the long side
        {RowBox::Debit, "", "", more, more, "focus -"},  // balanced
        {RowBox::Debit, "2", "", less, more, "focus -"}, // a quantity: the amount is computed
        {RowBox::Debit, "", "5", less, more, "focus -"}, // a rate likewise
    };
    for (const auto& c : cases)
        EXPECT_EQ(Said(BalancingAmount(c.box, c.qty, c.rate, c.debit, c.credit)), c.said) << c.said;
}
