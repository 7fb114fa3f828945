// Synthetic books for benchmarks: a chart of about 2,000 accounts and a given number of
// voucher lines spread over three fiscal years, written through the program's own layer; on
// request also stock items under the stock ledger with their opening rows and inventory lines
// (purchases, sales, sales returns) over the same years. The same seed gives the same books on
// either engine.
#pragma once

#include <QSqlDatabase>

struct BooksSize {
    int Accounts = 2000;
    long long Lines = 10000;
    int StockItems = 0;
    long long InventoryLines = 0;
};

// Fills an office database that has the starting schema and no rows; ANALYZEs afterwards.
void GenerateBooks(const QSqlDatabase& db, const BooksSize& size, unsigned seed = 20810401);
