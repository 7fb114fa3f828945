// Synthetic books for benchmarks: a chart of about 2,000 accounts under the four top groups
// (balance-sheet, trading "TR" and profit-and-loss ledgers, with the built-in cash, bank, loans,
// debtors and creditors ledgers the reports look for, and budgets on the income and
// expenditure accounts), an opening voucher (fiscal year 0, one row per balance-sheet account)
// and balanced two-line vouchers spread over three fiscal years, most of them through cash or
// a bank, written through the program's own layer; on request also member loans (set-up rows,
// schedules, pay-outs and monthly receipts, some of them behind), and stock items under the
// stock ledger with their opening rows (in the opening voucher) and inventory lines
// (purchases, sales, sales returns) over the same years. The same seed gives the same books on
// either engine.
#pragma once

#include "db/ConnectionSettings.h"

#include <QSqlDatabase>

#include <QString>

#include <functional>

struct BooksSize {
    int Accounts = 2000;
    // The opening rows of the accounts, the loans' lines and the two-line vouchers.
    long long Lines = 10000;
    int StockItems = 0;
    // The items' lines of the inventory vouchers; each voucher has a cash line beside its item's.
    long long InventoryLines = 0;
    int Loans = 0; // member loans with set-up rows, schedules, pay-outs and receipts
};

// Fills an office database that has the starting schema and no rows; ANALYZEs afterwards.
void GenerateBooks(const QSqlDatabase& db, const BooksSize& size, unsigned seed = 20810401);

// The books `size` in the database `database` of the server (settings without a database),
// opened on the connection `connection`. The database is created and the books generated
// (after emptying what is there) when it is new, `whole` says its books are not, or its
// inventory vouchers have no cash lines (books made before they had); later runs
// reuse them, adding the indexes of the starting schema that they lack. Returns the settings with
// the database's name. Throws DbError.
ConnectionSettings OpenSyntheticBooks(ConnectionSettings server, const QString& database,
                                      const QString& connection, const BooksSize& size,
                                      const std::function<bool(const QSqlDatabase&)>& whole);
