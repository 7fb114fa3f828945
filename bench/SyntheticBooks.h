// Synthetic books for benchmarks: a chart of about 2,000 accounts and a given number of
// voucher lines spread over three fiscal years, written through the program's own layer.
// The same seed gives the same books on either engine.
#pragma once

#include <QSqlDatabase>

struct BooksSize {
    int Accounts = 2000;
    long long Lines = 10000;
};

// Fills an office database that has the starting schema and no rows; ANALYZEs afterwards.
void GenerateBooks(const QSqlDatabase& db, const BooksSize& size, unsigned seed = 20810401);
