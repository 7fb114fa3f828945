// One inflow batch of a stock item: a "Purchase", "Opening Balance" or "Sales Return" row of
// Master with its date, quantity in (PQty) and unit rate.
#pragma once

#include <QString>
#include <QtGlobal>

struct StockBatch {
    int Code = 0;    // the item, Acc.Accode
    QString Date;    // a BsDate text
    double Qty = 0;  // PQty; Null counts 0
    double Rate = 0; // Rate; Null counts 0
    qint64 Line = 0; // Index_Rec: the order of the rows of one date
};
