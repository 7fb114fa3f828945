// A purchase order as the window collects it and the save writes it: the order-level values
// and its lines. Orders post nothing to the books; they are kept in table PO, one row per line.
#pragma once

#include "money/Money.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/VoucherMode.h"

#include <QString>

#include <vector>

struct PurchaseOrderLine {
    int Sn = 0;               // the stored row id when loaded; the save numbers rows afresh
    int Code = 0;             // the item, Acc.Accode
    QString Item = {};        // the item's name, for the grid
    QString Description = {}; // what the item is to be like; "===" when none
    QString Unit = {};        // "===" when the item has none
    double Qty = 0;
    double Rate = 0; // two decimals
    Money Amount = {};
    friend bool operator==(const PurchaseOrderLine&, const PurchaseOrderLine&) = default;
};

// As a line of the window's line model (vouchers/VoucherLines.h): the amount is its debit, the
// number its row.
inline Money DebitOf(const PurchaseOrderLine& line)
{
    return line.Amount;
}
inline Money CreditOf(const PurchaseOrderLine&)
{
    return {};
}
inline void Renumber(PurchaseOrderLine& line, int number)
{
    line.Sn = number;
}

struct PurchaseOrder {
    VoucherMode Mode = VoucherMode::New;
    int OrderNo = 0;           // Edit: the order loaded, 0 when none is
    QString Date = {};         // the date box's text
    int SupplierCode = 0;      // SID
    QString SupplierName = {}; // the supplier box's text, as loaded
    QString Remarks = {};      // the same on every line; "===" when none
    std::vector<PurchaseOrderLine> Lines = {};
    friend bool operator==(const PurchaseOrder&, const PurchaseOrder&) = default;
    // Edit: the fingerprint of the order's stored rows as loaded.
    RowsFingerprint LoadedRows = {};
};
