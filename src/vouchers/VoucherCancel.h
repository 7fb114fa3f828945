// Cancelling a posted voucher: its lines of the current fiscal year keep their accounts, texts
// and numbers, and their amounts, quantities and rates become 0, with one audit row in
// CurVoucher; the bill ranges it recorded (BillRecord) are deleted. No widgets.
#pragma once

#include "vouchers/RowsFingerprint.h"

#include <QString>

struct Session;

inline const QString kCancelQuestion =
    QStringLiteral("Are you sure to replace zero value in selected ?");
inline const QString kCancelDoneMessage =
    QStringLiteral("Zero Value replaced in the selected Voucher.");
// Ctrl+D without a voucher loaded in Edit mode.
inline const QString kLoadToCancelMessage =
    QStringLiteral("Load the voucher to cancel in Edit mode first.");

// What the cancel window takes from its caller.
struct VoucherCancellation {
    int VoucherNo = 0; // the voucher whose lines are zeroed
    QString Date;      // the audit row's tDate: the caller's date box
    QString Vno;       // the audit row's Vno: the serial the caller shows, cut to the column
    RowsFingerprint LoadedRows; // the voucher's rows as the caller loaded them
};

// Writes the audit row, zeroes the voucher's lines and deletes its bill ranges of the year in
// one transaction under the posting lock, so that a failure leaves none of them; the items of a
// purchase or a sale then take the rates of the vouchers that remain (FollowRemainingRates), and
// the stock-journal issues of the items whose stock lines it zeroed are priced again
// (accounts/StockMoves.h). Gives the number of issues priced again.
// Throws PostingRefused ("No Authority to edit record.") for a user who is not a super user, for
// lines that changed since the caller loaded them (kChangedElsewhereMessage), for a loan receipt
// with a later receipt of its loan still standing (kLaterLoanReceiptMessage), for a number
// without lines in the year and for a cancel that would leave an issue short of stock or whose
// issue's voucher has no single line to take the difference (the issue named), PostingBusyError
// when another workstation holds the lock past the wait, DbError otherwise.
int CancelVoucher(Session& session, const VoucherCancellation& cancellation);

// What the cancel window shows for the voucher it cancels: the reference the user knows
// ("A0002": the class letter and serial of the voucher's first line in the current year), or
// the number itself for a number without lines.
QString CancelledVoucherRef(const Session& session, int voucherNo);
