// One inflow batch of a stock item: a "Purchase", "Opening Balance" or "Sales Return" row of
// Master with its date, quantity in (PQty) and unit rate.
#pragma once

#include <QString>

struct StockBatch {
    int Code = 0;    // the item, Acc.Accode
    QString Date;    // a BsDate text
    double Qty = 0;  // PQty; Null counts 0
    double Rate = 0; // Rate; Null counts 0
};
