// One inflow batch of a stock item: a "Purchase" or "Opening Balance" row of Master with its
// date, quantity in (PQty) and unit rate; and the lines the batches are read with.
#pragma once

#include <QString>
#include <QtGlobal>

struct StockBatch {
    int Code = 0;    // the item, Acc.Accode
    QString Date;    // a BsDate text
    double Qty = 0;  // PQty; Null counts 0
    double Rate = 0; // Rate; Null counts 0
    qint64 Line = 0; // Index_Rec: the order of the rows of one voucher
};

// A line of an item as the batches are read: an inflow batch, or a purchase return (a
// "Purchase Return" row: Qty its SQty, at its rate), which lowers the batches dated on or
// before it. Day orders the lines by date: lines of one date share it, a later date has a
// larger one, a line without a date the smallest.
struct StockEntry {
    StockBatch Batch;
    bool PurchaseReturn = false;
    qint64 Day = 0;
};
