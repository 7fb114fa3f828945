// Synthetic books for benchmarks: a chart of about 2,000 accounts under the four top groups
// (balance-sheet, trading "TR" and profit-and-loss ledgers), an opening voucher (fiscal year 0,
// one row per balance-sheet account) and balanced two-line vouchers spread over three fiscal
// years, written through the program's own layer; on request also stock items under the stock
// ledger with their opening rows (in the opening voucher) and inventory lines (purchases,
// sales, sales returns) over the same years. The same seed gives the same books on either
// engine.
#pragma once

#include "db/ConnectionSettings.h"

#include <QSqlDatabase>

#include <QString>

#include <functional>

struct BooksSize {
    int Accounts = 2000;
    long long Lines = 10000; // the opening rows of the accounts and the two-line vouchers
    int StockItems = 0;
    long long InventoryLines = 0;
};

// Fills an office database that has the starting schema and no rows; ANALYZEs afterwards.
void GenerateBooks(const QSqlDatabase& db, const BooksSize& size, unsigned seed = 20810401);

// The books `size` in the database `database` of the server (settings without a database),
// opened on the connection `connection`. The database is created and the books generated
// (after emptying what is there) when it is new or `whole` says its books are not; later runs
// reuse them, adding the indexes of the starting schema that they lack. Returns the settings with
// the database's name. Throws DbError.
ConnectionSettings OpenSyntheticBooks(ConnectionSettings server, const QString& database,
                                      const QString& connection, const BooksSize& size,
                                      const std::function<bool(const QSqlDatabase&)>& whole);
