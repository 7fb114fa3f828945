// The accounts of the inventory tests beside the seeded chart: one or two under each ledger
// that the inventory types offer, one under a ledger they do not, a disabled item, all named
// "Zq ..." so that a search for "Zq" finds only them.
#pragma once

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "inventory/InventoryVoucher.h"
#include "support/BookBuilder.h"

inline constexpr int kRice = 9301;        // stock item
inline constexpr int kSugar = 9302;       // stock item
inline constexpr int kCustomer = 9303;    // debtor
inline constexpr int kStationery = 9304;  // administrative expense
inline constexpr int kSalesIncome = 9305; // under the ledger that bears the income group's name
inline constexpr int kFurniture = 9306;   // fixed asset
inline constexpr int kProvision = 9307;
inline constexpr int kSavingsFund = 9308;
inline constexpr int kElsewhere = 9309;   // under a ledger no type offers
inline constexpr int kOtherIncome = 9310; // type "PL" under that ledger
inline constexpr int kDisabledItem = 9311;
inline constexpr int kBigShop = 9312; // a debtor whose name has blanks

inline void AddInventoryChart(OfficeFixture& office)
{
    BookBuilder book(office);
    book.Group(903, "Zq group");
    int lcode = 9030;
    auto ledger = [&](const QString& name, const QString& type = "BS") {
        ++lcode;
        book.Ledger(lcode, 903, name, type);
        book.SubLedger(lcode * 10 + 1, lcode, "Zq sub-ledger", type, name == StockLedgerName);
        return lcode * 10 + 1;
    };
    const int stock = ledger(StockLedgerName);
    book.Account(kRice, stock, "Zq Rice");
    book.Account(kSugar, stock, "Zq Sugar");
    book.Account(kDisabledItem, stock, "Zq Dust");
    const int debtors = ledger(DebtorsLedgerName);
    book.Account(kCustomer, debtors, "Zq Customer");
    book.Account(kBigShop, debtors, "Zq Big Shop");
    book.Account(kStationery, ledger(AdminExpenseLedgerName, "PL"), "Zq Stationery", "PL");
    book.Account(kSalesIncome, ledger(IncomeGroupName, "PL"), "Zq Trade income", "PL");
    book.Account(kFurniture, ledger(FixedAssetsLedgerName), "Zq Furniture");
    book.Account(kProvision, ledger(ProvisionsLedgerName), "Zq Provision");
    book.Account(kSavingsFund, ledger(SavingsFundLedgerName), "Zq Savings fund");
    const int other = ledger("Zq other ledger");
    book.Account(kElsewhere, other, "Zq Elsewhere");
    book.Account(kOtherIncome, other, "Zq Other income", "PL");
    RunSql(office.Db(), "UPDATE Acc SET Stock = 1 WHERE Accode IN (?, ?, ?)",
           {kRice, kSugar, kDisabledItem});
    RunSql(office.Db(), "UPDATE Acc SET Disable = 1 WHERE Accode = ?", {kDisabledItem});
}

inline Money Rs(double rupees)
{
    return Money::FromRupeesChecked(rupees);
}

// A purchase of 10 units of rice at 12.50 on credit from the customer.
inline InventoryVoucher RicePurchase()
{
    InventoryVoucher v;
    v.Vtype = "Purchase";
    v.Date = kBookDate;
    v.Remarks = "Rice bought";
    v.ReferenceName = "Zq Customer";
    v.Lines = {{.SN = 1,
                .Code = kRice,
                .Particulars = "Zq Rice *]=",
                .Remarks = "ten sacks",
                .BillNo = "0",
                .Unit = "Sack",
                .Qty = 10,
                .Rate = 12.5,
                .Debit = Rs(125)},
               {.SN = 2, .Code = kCustomer, .Particulars = "Zq Customer qm]=", .Credit = Rs(125)}};
    return v;
}

// A stock journal moving 3 units of sugar in from the savings fund (a receipt: an issue needs
// the stock it takes).
inline InventoryVoucher SugarStockJournal()
{
    InventoryVoucher v;
    v.Vtype = "Stock Journal";
    v.Date = kBookDate;
    v.Remarks = "Sugar received";
    v.Lines = {
        {.SN = 1,
         .Code = kSugar,
         .Particulars = "Zq Sugar *]=",
         .Unit = "Kg",
         .Qty = 3,
         .Rate = 10,
         .Debit = Rs(30)},
        {.SN = 2, .Code = kSavingsFund, .Particulars = "Zq Savings fund qm]=", .Credit = Rs(30)}};
    return v;
}

// Purchase order `orderNo` of the office's year: 10 sacks of rice at 12.50 from the customer.
inline void AddPurchaseOrder(OfficeFixture& office, int orderNo)
{
    RunSql(office.Db(),
           "INSERT INTO PO (SN, PNo, Date, Code, Qty, Unit, Rate, Amount, UID, Fyear, "
           "Description, Remarks, SID) VALUES (?, ?, ?, ?, 10, 'Sack', 12.5, 125, 1, ?, '===', "
           "'===', ?)",
           {orderNo, orderNo, kBookDate, kRice, office.session().CurrentFyear, kCustomer});
}
