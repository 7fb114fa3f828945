// The look-ups behind the inventory voucher's header and entry boxes: the purchase order named
// in the header, the reference accounts offered for "Related Account (Reference)", a sales
// bill number already used and an item's units. They write nothing.
#pragma once

#include "core/InputCheck.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// The purchase-order number typed in TxtPONo: a text that is no whole number of its column is
// refused; 0 passes; otherwise the order must exist in the year (table PO), not be cancelled
// (every line's quantity and amount 0), and stand on no voucher of the year but the one being
// edited (exceptVoucherNo, 0 in New mode) that still holds an amount: a cancelled voucher
// holds no order. A failure names TxtPONo, which the window sets to "0". The inventory posting
// checks it again under the posting lock.
inline const QString kPurchaseOrderNotFound = QStringLiteral("Purchase Order (PO) not found.");
inline const QString kPurchaseOrderCancelled =
    QStringLiteral("Purchase Order (PO) is cancelled: a cancelled order cannot be received.");
inline const QString kPurchaseOrderUsed =
    QStringLiteral("Purchase Order (PO) already used in VoucherNo: ");
InputCheck CheckPurchaseOrder(const QSqlDatabase& db, int fyear, const QString& typed,
                              int exceptVoucherNo);

// The reference accounts (LoadReference): the accounts of the debtors, creditors and
// loans-and-advances ledgers whose names begin with the text (case counts), disabled ones
// included, by name.
QStringList LoadReference(const QSqlDatabase& db, const QString& text);

// IsBillExist: the number of a "Sales" voucher of the year whose line carries the bill number
// and that still holds an amount (a cancelled sale holds no bill number); none for "0", an
// empty bill or a bill on no such line. The inventory posting checks a new sale's bill numbers
// with it again under the posting lock.
inline const QString kBillExists = QStringLiteral("The Bill No already exists in Voucher No: ");
std::optional<int> IsBillExist(const QSqlDatabase& db, int fyear, const QString& bill);

// loadUnit: the item's big and small units that are set, in that order; "===" (no unit) is
// left out and noted. Nothing for code 0 or no row.
struct ItemUnits {
    QStringList Units;
    bool NoUnit = false; // one of them is "==="
    friend bool operator==(const ItemUnits&, const ItemUnits&) = default;
};
ItemUnits ReadItemUnits(const QSqlDatabase& db, int code);
