// The arithmetic of the inventory voucher's entry row: amounts, the rate formula, the discount
// formula, the consistency rules before a line is taken and a taken-back quantity.
#include "inventory/InventoryLineEntry.h"

#include <gtest/gtest.h>

namespace {
Money Rs(const char* text)
{
    return *Money::FromText(text);
}
} // namespace

TEST(InventoryLineEntry, AmountOfQuantityAndRate)
{
    EXPECT_EQ(CalcAmount(4, 2.5), Rs("10.00"));
    EXPECT_EQ(CalcAmount(3, 0.335), Rs("1.01")); // 1.005 rounds up on its decimal value
    EXPECT_EQ(CalcAmount(0, 7), Rs("0.00"));
    EXPECT_EQ(CalcAmount(-2, 1.25), Rs("-2.50"));
}

TEST(InventoryLineEntry, RateFormulaAndItsTexts)
{
    const struct {
        const char* typed;
        const char* box;  // "0.000", as the rate box shows it; "" refused
        const char* line; // "0.00", as the line keeps it
    } cases[] = {
        {"=100", "113.000", "113.00"},
        {"=", "0.000", "0.00"},
        {"=7.5", "8.475", "8.48"}, // 8.475 lies below in binary; the decimal value rounds up
        {"12.5", "12.500", "12.50"},
        {"", "0.000", "0.00"},
        {"===", "0.000", "0.00"}, // the empty-field mark, no formula
        {"= 1,00,000", "113000.000", "113000.00"},
        {"abc", "", ""},
        {"=1,0000", "", ""},
        {"==5", "", ""},
    };
    for (const auto& c : cases) {
        const std::optional<double> rate = RateOfText(c.typed);
        const InputCheck check = CheckRate(c.typed);
        EXPECT_EQ(check.Passed(), rate.has_value()) << c.typed;
        if (!rate) {
            EXPECT_EQ(c.box, QString()) << c.typed;
            EXPECT_EQ(check.Box, "TxtRate") << c.typed;
            EXPECT_TRUE(check.Message.startsWith("The rate ")) << check.Message.toStdString();
            continue;
        }
        EXPECT_EQ(RateBoxText(*rate), c.box) << c.typed;
        EXPECT_EQ(LineRateText(*rate), c.line) << c.typed;
    }
}

TEST(InventoryLineEntry, AmountBoxTexts)
{
    const Money creditTotal = Rs("1,234.50");
    const struct {
        const char* typed;
        bool discount;
        std::optional<Money> amount; // none: refused, naming the box
        const char* says = "";
    } cases[] = {
        {"", false, Money()},
        {"50", false, Rs("50.00")},
        {"1,000.005", false, Rs("1,000.01")},
        {"1,00,000", false, Rs("100,000.00")},
        {"=10", false, std::nullopt, "The debit amount \"=10\""}, // only on a discount line
        {"=10", true, Rs("123.45")},
        {"=2.5", true, Rs("30.86")}, // 30.8625
        {"=", true, Money()},        // no per cent
        {"=x", true, std::nullopt, "The discount per cent \"x\""},
        {"12abc", true, std::nullopt, "The debit amount \"12abc\""},
        {"1,0000", false, std::nullopt, "The debit amount \"1,0000\""},
        {"-5", false, std::nullopt, "The debit amount \"-5\" may not carry a sign"},
        {"75", true, Rs("75.00")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AmountOfText(c.typed, kDebitBox, c.discount, creditTotal), c.amount)
            << c.typed << " discount " << c.discount;
        const InputCheck check = CheckAmount(c.typed, kDebitBox, c.discount);
        EXPECT_EQ(check.Passed(), c.amount.has_value()) << c.typed;
        if (!check.Passed()) {
            EXPECT_TRUE(check.Message.startsWith(c.says)) << check.Message.toStdString();
        }
    }
    EXPECT_TRUE(IsDiscountAccount("Discount Allowed"));
    EXPECT_TRUE(IsDiscountAccount("Discount Receipt"));
    EXPECT_FALSE(IsDiscountAccount("Discount"));
}

TEST(InventoryLineEntry, IsChangedRules)
{
    using Box = LineCorrection::Box;
    const struct {
        double qty;
        double rate;
        const char* amount;
        LineCorrection expected;
    } cases[] = {
        {4, 2.5, "0", {Box::Amount, "10.00", Box::None}}, // the amount from quantity x rate
        {3, 0, "50", {Box::Rate, "0.000", Box::Rate}},    // a rate is wanted
        {0, 5, "50", {Box::Qty, "10", Box::Qty}},         // the quantity from amount / rate
        {0, 3, "10", {Box::Qty, "3", Box::Qty}},          // a whole number
        {4, 2.5, "11", {Box::Rate, "2.500", Box::Rate}},  // the amount disagrees
        {4, 2.5, "10", {}},                               // all agree
        {3, 0.335, "1.01", {}},                           // compared at two decimals
        {0, 0, "25", {}},                                 // a line without quantity and rate
        {0, 0, "0", {}},
    };
    for (const auto& c : cases) {
        const LineCorrection got = IsChanged(c.qty, c.rate, Rs(c.amount));
        EXPECT_EQ(got, c.expected) << c.qty << " x " << c.rate << " = " << c.amount;
        EXPECT_EQ(got.Passed(), c.expected.Changed == Box::None);
    }
}

TEST(InventoryLineEntry, TakenBackQuantityKeepsItsDecimals)
{
    EXPECT_EQ(TakenBackQtyText(2.5), "2.5");
    EXPECT_EQ(TakenBackQtyText(3), "3");
    EXPECT_EQ(TakenBackQtyText(0.125), "0.125");
    EXPECT_EQ(TakenBackQtyText(0), "0");
}

TEST(InventoryLineEntry, MakeBufferBuildsTheLine)
{
    // The ten boxes as typed, none holding a stored figure.
    const auto row = [](const QStringList& t) {
        return EntryRow{t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]};
    };
    const InventoryLine line =
        BuildLine(row({"002", "0123", "Rice *]=", "", "", " ", "2.5", "=7.5", "21.19", "0.00"}));
    EXPECT_EQ(line.SN, 2);
    EXPECT_EQ(line.Code, 123);
    EXPECT_EQ(line.Particulars, "Rice *]=");
    EXPECT_EQ(line.Remarks, "===");
    EXPECT_EQ(line.BillNo, "0");
    EXPECT_EQ(line.Unit, "===");
    EXPECT_EQ(line.Qty, 2.5);
    EXPECT_EQ(line.Rate, 8.48); // 8.475 kept with two decimals
    EXPECT_EQ(line.Debit, Rs("21.19"));
    EXPECT_EQ(line.Credit, Money());
    const InventoryLine kept =
        BuildLine(row({"1", "7", "Cash qm]=", "paid", "B-7", "Bag", "", "===", "", "1,00,000"}));
    EXPECT_EQ(kept.Remarks, "paid");
    EXPECT_EQ(kept.BillNo, "B-7");
    EXPECT_EQ(kept.Unit, "Bag");
    EXPECT_EQ(kept.Qty, 0);
    EXPECT_EQ(kept.Rate, 0);
    EXPECT_EQ(kept.Credit, Rs("100,000.00"));
    // A line taken back keeps the figures its boxes hold as it stored them: a rate of three
    // decimals, a quantity of more.
    EntryRow stored = row({"1", "7", "Rice *]=", "", "", "Bag", "", "", "", "0.00"});
    stored.Qty = {"1.0625", 1.0625};
    stored.Rate = {"12.345", 12.345};
    stored.Debit = {"13.12", 13.12};
    const InventoryLine asStored = BuildLine(stored);
    EXPECT_EQ(asStored.Qty, 1.0625);
    EXPECT_EQ(asStored.Rate, 12.345);
    EXPECT_EQ(asStored.Debit, Rs("13.12"));
    // A figure that was not checked is never written as 0 (a quantity, a rate, an amount).
    for (const QStringList& unchecked :
         {QStringList{"1", "7", "Cash qm]=", "", "", "", "x", "0", "0", "5"},
          QStringList{"1", "7", "Cash qm]=", "", "", "", "0", "1,0000", "0", "5"},
          QStringList{"1", "7", "Cash qm]=", "", "", "", "0", "0", "=10", "0"}})
        EXPECT_THROW(BuildLine(row(unchecked)), std::invalid_argument)
            << unchecked.join(' ').toStdString();
}
