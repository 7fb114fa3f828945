// The checks before an inventory voucher is posted, in their order, and the rule that puts a
// line's quantity in PQty or SQty.
#include "inventory/InventorySaveCheck.h"
#include "inventory/InventoryPosting.h"

#include <gtest/gtest.h>

namespace {

InventorySaveInput Passing()
{
    InventorySaveInput in;
    in.LineCount = 2;
    in.Date = QString::fromUtf8("2081\u00F705\u00F701");
    in.FyearFrom = QString::fromUtf8("2081\u00F704\u00F701");
    in.FyearTo = QString::fromUtf8("2082\u00F703\u00F732");
    in.Remarks = "===";
    in.Vtype = "Purchase";
    in.TotalDebit = Money::FromPaisa(100000);
    in.TotalCredit = Money::FromPaisa(100000);
    return in;
}

} // namespace

TEST(InventorySaveCheck, EachCheckFailsWithItsMessageAndFocusInOrder)
{
    EXPECT_TRUE(CheckInventorySave(Passing()).Passed());
    struct Case {
        const char* Name;
        void (*Spoil)(InventorySaveInput&);
        QString Message;
        QString Box;
        PromptIcon Icon;
    };
    const PromptIcon info = PromptIcon::Information;
    // Each case spoils its own field and every later one, so only the order decides which
    // message is shown.
    const Case cases[] = {
        {"no line", [](InventorySaveInput& in) { in.LineCount = 0; }, kAddTransactionFirstMessage,
         "txtParticulars", info},
        {"date before the year",
         [](InventorySaveInput& in) { in.Date = QString::fromUtf8("2081\u00F703\u00F731"); },
         kInvalidYearDateMessage, "txtdate", PromptIcon::Critical},
        {"date after the year",
         [](InventorySaveInput& in) { in.Date = QString::fromUtf8("2082\u00F704\u00F701"); },
         kInvalidYearDateMessage, "txtdate", PromptIcon::Critical},
        {"blank narration", [](InventorySaveInput& in) { in.Remarks = "  "; },
         kTypeNarrationMessage, "TxtRemarks1", info},
        {"no type", [](InventorySaveInput& in) { in.Vtype = ""; }, kSelectVoucherTypeMessage,
         "txtvtype1", info},
        {"a paisa apart", [](InventorySaveInput& in) { in.TotalCredit = Money::FromPaisa(99999); },
         kVoucherNotCompletedMessage, "txtParticulars", info},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Name);
        InventorySaveInput in = Passing();
        for (size_t j = i; j < std::size(cases); ++j)
            cases[j].Spoil(in);
        const InputCheck check = CheckInventorySave(in);
        EXPECT_EQ(check.Message, cases[i].Message);
        EXPECT_EQ(check.Box, cases[i].Box);
        EXPECT_EQ(check.Icon, cases[i].Icon);
    }
    // A day past its month (Kartik 2081 has 30 days) is no day of the calendar: refused in
    // words naming the box, in its box (the window turned it into the month's last day).
    InventorySaveInput pastTheMonth = Passing();
    pastTheMonth.Date = QString::fromUtf8("2081\u00F707\u00F731");
    const InputCheck refused = CheckInventorySave(pastTheMonth);
    EXPECT_EQ(refused.Message, "The voucher date 2081/07/31 is no day of the calendar: month 07 "
                               "of 2081 has 30 days.");
    EXPECT_EQ(refused.Box, "txtdate");
    // The year's first and last days are inside it.
    InventorySaveInput edge = Passing();
    edge.Date = edge.FyearTo;
    EXPECT_TRUE(CheckInventorySave(edge).Passed());
    edge.Date = edge.FyearFrom;
    EXPECT_TRUE(CheckInventorySave(edge).Passed());
}

TEST(InventorySaveCheck, TheQuantityGoesToPQtyOrSQtyByAmountMarkAndType)
{
    struct Case {
        QString Vtype;
        QString Particulars;
        double Qty;
        bool Debit; // the line has a debit amount; else a credit amount, or none
        bool NoAmount;
        StockQuantities Expected;
    };
    const QString dr = "Zq Rice *]=";
    const QString cr = "Zq Rice qm]=";
    const Case cases[] = {
        // A debit line: the debit mark or an incoming type puts it in PQty.
        {"Sales", dr, 3, true, false, {3, 0}},
        {"Sales", "Zq Rice", 3, true, false, {0, 3}},
        {"Purchase", "Zq Rice", 3, true, false, {3, 0}},
        {"Sales Return", "Zq Rice", 3, true, false, {3, 0}},
        {"Stock Journal", cr, 3, true, false, {0, 3}},
        // A credit line: the credit mark or an outgoing type puts it in SQty.
        {"Sales", cr, 3, false, false, {0, 3}},
        {"Purchase", "Zq Rice", 3, false, false, {3, 0}},
        {"Purchase Return", "Zq Rice", 3, false, false, {0, 3}},
        {"Stock Journal", dr, 3, false, false, {3, 0}},
        // A line without an amount follows the credit-side rule.
        {"Sales", "Zq Rice", 3, false, true, {0, 3}},
        {"Stock Journal", cr, 2.5, false, true, {0, 2.5}},
        {"Stock Journal", dr, 2.5, false, true, {2.5, 0}},
        // No quantity, or a negative one, goes nowhere.
        {"Purchase", dr, 0, true, false, {0, 0}},
        {"Purchase", dr, -4, true, false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.Vtype + " " + c.Particulars + " " + QString::number(c.Qty)).toStdString());
        InventoryLine line{.Particulars = c.Particulars, .Qty = c.Qty};
        if (!c.NoAmount)
            (c.Debit ? line.Debit : line.Credit) = Money::FromPaisa(300);
        EXPECT_EQ(SplitQuantity(c.Vtype, line), c.Expected);
    }
}
