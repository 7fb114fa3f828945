// The default rates of the items (Acc.Prate, Acc.Srate) after a purchase or a sale voucher was
// edited or cancelled: they follow the vouchers that remain, so that the books read as if the
// voucher had been entered in its final form. A new voucher's save sets them from its own lines
// (inventory/InventoryPosting.h). Database errors throw DbError.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <vector>

// The items a voucher names and its type, as its rows of the year hold them.
struct VoucherItems {
    QString Vtype;
    std::vector<int> Codes; // each account once, in line order
};
VoucherItems ReadVoucherItems(const QSqlDatabase& db, int fyear, int voucherNo);

// For a "Purchase" voucher: each of the accounts `codes` that is a stock item or a fixed asset
// takes as its Prate the rate its remaining purchase lines and its opening leave it; for a
// "Sales" voucher its Srate from its remaining sale lines (FollowLineRates of
// accounts/ItemLineRates.h). An account without such a line keeps its rate; any other type
// changes nothing.
void FollowRemainingRates(const QSqlDatabase& db, const QString& vtype,
                          const std::vector<int>& codes);

// What an edit leaves: FollowRemainingRates for the voucher's type before and after the change
// (once when they are one), each over the items on the voucher before or after it.
void FollowRemainingRates(const QSqlDatabase& db, const VoucherItems& before,
                          const VoucherItems& after);

// FollowRemainingRates for the voucher's items and type as its rows of the year hold them: what
// a cancel calls once the lines are zeroed.
void FollowRemainingRates(const QSqlDatabase& db, int fyear, int voucherNo);
