// The look-ups of the inventory voucher's header and entry row on both engines: the purchase
// order checks, the reference accounts, a sales bill already used and the account balances.
#include "inventory/InventoryEntryLookups.h"
#include "inventory/AccountBalances.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "inventory/InventorySaveCheck.h"
#include "money/TypedFigure.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "vouchers/AccountPicker.h"

#include <gtest/gtest.h>

namespace {

const QString kDay2 = QString::fromUtf8("2081\u00F704\u00F702");
const QString kDay3 = QString::fromUtf8("2081\u00F704\u00F703");

// Builds a two-group chart: debtors, stock and staff loans under assets, and creditors and
// payables under capital and liabilities. Rabi is disabled, and Rice is a stock item whose big
// unit is Bag.
void TradeBook(OfficeFixture& office)
{
    BookBuilder book(office);
    book.FiscalYear(2081);
    book.Group(1, AssetsGroupName);
    book.Group(2, CapitalLiabilitiesGroupName);
    book.Ledger(10, 1, DebtorsLedgerName);
    book.Ledger(11, 1, StockLedgerName);
    book.Ledger(12, 1, LoansAdvancesLedgerName);
    book.Ledger(20, 2, CreditorsLedgerName);
    book.Ledger(21, 2, CurrentLiabilitiesLedgerName);
    book.SubLedger(100, 10, "Debtors");
    book.SubLedger(110, 11, "Goods", "BS", true);
    book.SubLedger(120, 12, "Staff loans");
    book.SubLedger(200, 20, "Suppliers");
    book.SubLedger(210, 21, "Payables");
    book.Account(1001, 100, "Ram");
    book.Account(1002, 100, "Rabi");
    book.Account(1101, 110, "Rice");
    book.Account(1201, 120, "Rita");
    book.Account(2001, 200, "Raj Traders");
    book.Account(2101, 210, "Rent payable");
    RunSql(office.Db(), "UPDATE Acc SET Disable = 1 WHERE Accode = 1002");
    RunSql(office.Db(), "UPDATE Acc SET Stock = 1, BigUnit = 'Bag' WHERE Accode = 1101");
    // Rows written below with Fyear 1 belong to this session's year; those given Fyear 2 belong to
    // another.
    office.session().CurrentFyear = 1;
}

} // namespace

TEST(InventoryEntryLookups, PurchaseOrderChecks)
{
    OfficeFixture office;
    TradeBook(office);
    const QSqlDatabase db = office.Db();
    // Orders 7 and 8 belong to year 1 and order 9 to year 2; purchase voucher 12 below takes order
    // 8.
    RunSql(db, "INSERT INTO PO (SN, PNo, Fyear, Code, Qty) VALUES (1, 7, 1, 1101, 5)");
    RunSql(db, "INSERT INTO PO (SN, PNo, Fyear, Code, Qty) VALUES (2, 8, 1, 1101, 5)");
    RunSql(db, "INSERT INTO PO (SN, PNo, Fyear, Code, Qty) VALUES (3, 9, 2, 1101, 5)");
    BookBuilder(office).Line({.VoucherNo = 12,
                              .Class = "C",
                              .Type = "Purchase",
                              .Status = "SP",
                              .Code = 1101,
                              .Debit = 10});
    RunSql(db, "UPDATE Master SET PONo = 8 WHERE Voucher_No = 12");

    // Order number "0" passes although no order row has it, and 7 passes because no voucher of
    // year 1 uses it.
    EXPECT_TRUE(CheckPurchaseOrder(db, 1, "0", 0).Passed());
    EXPECT_TRUE(CheckPurchaseOrder(db, 1, "7", 0).Passed());
    // A number past the largest an integer column holds is refused with the too-large message on
    // the PONo box.
    const InputCheck tooLarge = CheckPurchaseOrder(db, 1, "99999999999", 0);
    EXPECT_EQ(tooLarge.Message, NumberTooLargeMessage(kPurchaseOrderNoBox.What, kIntColumnMost));
    EXPECT_EQ(tooLarge.Box, "TxtPONo");
    // No leading digits: "7abc" is no order number, not order 7.
    EXPECT_TRUE(CheckPurchaseOrder(db, 1, "7abc", 0)
                    .Message.startsWith("The purchase order number \"7abc\" is not a number"));
    // Order 9 exists only in year 2, so year 1 does not find it and the prompt is critical.
    const InputCheck missing = CheckPurchaseOrder(db, 1, "9", 0); // another year's order
    EXPECT_EQ(missing.Message, kPurchaseOrderNotFound);
    EXPECT_EQ(missing.Box, "TxtPONo");
    EXPECT_EQ(missing.Icon, PromptIcon::Critical);
    // Order 8 is held by purchase voucher 12, whose number ends the message.
    EXPECT_EQ(CheckPurchaseOrder(db, 1, "8", 0).Message, kPurchaseOrderUsed + "12");
    // The voucher being edited may keep its own order.
    EXPECT_TRUE(CheckPurchaseOrder(db, 1, "8", 12).Passed());
}

TEST(InventoryEntryLookups, ReferenceAccountsAndSalesBills)
{
    OfficeFixture office;
    TradeBook(office);
    const QSqlDatabase db = office.Db();
    // Debtors (a disabled one too), creditors and loans; not stock or other liabilities; case
    // counts.
    EXPECT_EQ(LoadReference(db, "R"), QStringList({"Rabi", "Raj Traders", "Ram", "Rita"}));
    // Names starting with "Ra" leave out Rita. A lowercase "r" finds nothing, and "%" is matched
    // as itself, not as a wildcard that would return every name.
    EXPECT_EQ(LoadReference(db, "Ra"), QStringList({"Rabi", "Raj Traders", "Ram"}));
    EXPECT_EQ(LoadReference(db, "r"), QStringList());
    EXPECT_EQ(LoadReference(db, "%"), QStringList());

    BookBuilder book(office);
    book.Line({.VoucherNo = 5,
               .Class = "C",
               .Type = "Sales",
               .Status = "SP",
               .Code = 1101,
               .Credit = 10});
    book.Line({.VoucherNo = 6,
               .Class = "C",
               .Type = "Purchase",
               .Status = "SP",
               .Code = 1101,
               .Debit = 10});
    // Sale 3 of the next year, whose numbers start again.
    book.Line({.VoucherNo = 3,
               .Class = "C",
               .Type = "Sales",
               .Status = "SP",
               .Code = 1101,
               .Credit = 10,
               .Fyear = 2});
    // Voucher 6 gets B-1 and is then overwritten with P-2, so B-1 stays only on sale 5 and P-2
    // only on a purchase.
    RunSql(db, "UPDATE Master SET BillNo = 'B-1' WHERE Voucher_No IN (5, 6)");
    RunSql(db, "UPDATE Master SET BillNo = 'P-2' WHERE Voucher_No = 6");
    RunSql(db, "UPDATE Master SET BillNo = 'N-3' WHERE Voucher_No = 3");
    EXPECT_EQ(IsBillExist(db, 1, "B-1"), 5);
    EXPECT_EQ(IsBillExist(db, 1, "P-2"), std::nullopt); // only sales lines count
    EXPECT_EQ(IsBillExist(db, 1, "0"), std::nullopt);
    EXPECT_EQ(IsBillExist(db, 1, ""), std::nullopt);
    // Each year's sales alone: a bill of the other year names no voucher of this one.
    EXPECT_EQ(IsBillExist(db, 1, "N-3"), std::nullopt);
    // Sale 3 is found only under its own year 2, and year 1's B-1 is unknown there.
    EXPECT_EQ(IsBillExist(db, 2, "N-3"), 3);
    EXPECT_EQ(IsBillExist(db, 2, "B-1"), std::nullopt);
}

TEST(InventoryEntryLookups, ItemUnits)
{
    OfficeFixture office;
    TradeBook(office);
    const QSqlDatabase db = office.Db();
    // Rice gets a small unit beside Bag. Ram's big unit holds the "===" empty-field mark with no
    // small unit, which reads as no units with the flag set.
    RunSql(db, "UPDATE Acc SET SmallUnit = 'Kg' WHERE Accode = 1101");
    RunSql(db, "UPDATE Acc SET BigUnit = '===', SmallUnit = NULL WHERE Accode = 1001");
    EXPECT_EQ(ReadItemUnits(db, 1101), (ItemUnits{{"Bag", "Kg"}, false}));
    EXPECT_EQ(ReadItemUnits(db, 1001), (ItemUnits{{}, true}));
    // Code 0 and a code absent from the chart both give the default ItemUnits.
    EXPECT_EQ(ReadItemUnits(db, 0), ItemUnits{});
    EXPECT_EQ(ReadItemUnits(db, 9999), ItemUnits{});
}

TEST(InventoryEntryLookups, BalancesUpToADateAndOverAllDates)
{
    OfficeFixture office;
    TradeBook(office);
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    // Ram gets 1500 debit on the default day, then 500.25 credit on kDay2 and 2000 credit on
    // kDay3. Rice takes 12.5 in, then 5 and 10 out on the same days.
    book.Line({.VoucherNo = 2, .Code = 1001, .Debit = 1500});
    book.Line({.VoucherNo = 3, .Date = kDay2, .Code = 1001, .Credit = 500.25});
    book.Line({.VoucherNo = 4, .Date = kDay3, .Code = 1001, .Credit = 2000});
    book.Line({.VoucherNo = 2, .Code = 1101, .Debit = 100, .QtyIn = 12.5});
    book.Line({.VoucherNo = 3, .Date = kDay2, .Code = 1101, .Credit = 40, .QtyOut = 5});
    book.Line({.VoucherNo = 4, .Date = kDay3, .Code = 1101, .Credit = 120, .QtyOut = 10});
    const StockKind ordinary = ReadStockKind(db, 1001);
    const StockKind rice = ReadStockKind(db, 1101);
    EXPECT_FALSE(ordinary.Stock);
    EXPECT_TRUE(rice.Stock);
    EXPECT_EQ(rice.BigUnit, "Bag");

    // The tip, up to the voucher date: in money, hidden from other users, or in quantity.
    const AccountSums ram = ReadAccountSums(db, 1001, kDay2);
    // Up to kDay2 Ram stands at 1500 − 500.25 = 999.75 debit. With the flag false the figure is
    // left out, but the debit mark stays.
    EXPECT_EQ(BalanceTipText(ram, ordinary, true), "df}HbftM 999.75" + kDebitMark);
    EXPECT_EQ(BalanceTipText(ram, ordinary, false), "df}HbftM " + kDebitMark);
    EXPECT_EQ(BalanceTipText(ReadAccountSums(db, 1101, kDay2), rice, false), "df}HbftM 7.5 Bag");
    // Up to kDay2 Rice is 12.5 − 5 = 7.5; by kDay3 another 10 has gone out, leaving −2.5.
    EXPECT_EQ(GetCurrentStock(db, kDay2, 1101), 7.5);
    EXPECT_EQ(GetCurrentStock(db, kDay3, 1101), -2.5);
    // Rita has no lines at all, and her tip ends in the fixed text shown rather than a figure.
    EXPECT_EQ(BalanceTipText(ReadAccountSums(db, 1201, kDay2), ordinary, true), "df}HbftM gLn");

    // The label, over all dates.
    const AccountSums all = ReadAccountSums(db, 1001);
    // Over all dates Ram's credits of 2500.25 exceed the 1500 debit by 1,000.25, so the caption
    // takes the Cr side. Without the flag, the amount text is replaced.
    EXPECT_EQ(BalanceLabelOf(all, ordinary, true),
              (BalanceLabel{"Balance b/d [Cr]", "?= 1,000.25"}));
    EXPECT_EQ(BalanceLabelOf(all, ordinary, false), (BalanceLabel{"Balance b/d [Cr]", "cb[Zo"}));
    // Rice over all dates is 12.5 − 15 = −2.5, captioned as a stock balance on the Cr side in its
    // big unit.
    EXPECT_EQ(BalanceLabelOf(ReadAccountSums(db, 1101), rice, true),
              (BalanceLabel{"Stock Balance (Cr)", "2 Bag"}));
    EXPECT_EQ(BalanceLabelOf(ReadAccountSums(db, 1201), ordinary, true).Amount, "gLn");
}
