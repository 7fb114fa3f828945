// A small stock book shared by the inventory tests: a debtor Ram and the stock item Rice (bags
// of 50 kg), bought twice: 5 bags at 10 on the book's first day, 5 at 12 on the second.
#pragma once

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"

inline const QString kRiceDay2 = QString::fromUtf8("2081\u00F704\u00F702");
inline const QString kRiceDay3 = QString::fromUtf8("2081\u00F704\u00F703");

inline void RiceBook(OfficeFixture& office)
{
    BookBuilder book(office);
    book.FiscalYear(2081);
    book.Group(1, AssetsGroupName);
    book.Ledger(10, 1, DebtorsLedgerName);
    book.Ledger(11, 1, StockLedgerName);
    book.SubLedger(100, 10, "Debtors");
    book.SubLedger(110, 11, "Goods", "BS", true);
    book.Account(1001, 100, "Ram");
    book.Account(1101, 110, "Rice");
    RunSql(office.Db(), "UPDATE Acc SET Stock = 1, BigUnit = 'Bag', SmallUnit = 'Kg', "
                        "BigUnitNo = 1, SmallUnitNo = 50 WHERE Accode = 1101");
    book.Line({.VoucherNo = 2,
               .Vno = "0001",
               .Class = "C",
               .Type = "Purchase",
               .Status = "SP",
               .Code = 1101,
               .Debit = 50,
               .QtyIn = 5,
               .Rate = 10,
               .Unit = "Bag"});
    book.Line({.VoucherNo = 3,
               .Vno = "0002",
               .Class = "C",
               .Type = "Purchase",
               .Status = "SP",
               .Date = kRiceDay2,
               .Code = 1101,
               .Debit = 60,
               .QtyIn = 5,
               .Rate = 12,
               .Unit = "Bag"});
}
