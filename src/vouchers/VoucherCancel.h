// Cancelling a posted voucher: its lines of the current fiscal year keep their accounts, texts
// and numbers, and their amounts, quantities and rates become 0, with one audit row in
// CurVoucher. No widgets.
#pragma once

#include <QString>

struct Session;

inline const QString kCancelQuestion =
    QStringLiteral("Are you sure to replace zero value in selected ?");
inline const QString kCancelDoneMessage =
    QStringLiteral("Zero Value replaced in the selected Voucher.");

// What the cancel window takes from its caller.
struct VoucherCancellation {
    int VoucherNo = 0; // the voucher whose lines are zeroed
    QString Date;      // the audit row's tDate: the caller's date box
    QString Vno;       // the audit row's Vno: the serial the caller shows, cut to the column
};

// Writes the audit row and zeroes the voucher's lines in one transaction under the posting
// lock, so that a failure leaves neither. Throws PostingRefused ("No Authority to edit
// record.") for a user who is not a super user and for a number without lines in the year,
// PostingBusyError when another workstation holds the lock past the wait, DbError otherwise.
void CancelVoucher(Session& session, const VoucherCancellation& cancellation);

// The purchase-order window's caller tag: its orders are zeroed in PO, with no question, no
// message and no audit row.
inline const QString kPurchaseOrderCaller = QStringLiteral("PO");

// Zeroes the quantity, rate and amount of the order's lines of the current fiscal year, under
// the posting lock. Throws as CancelVoucher (PostingRefused for a user who is not a super user
// and for an order without lines in the year).
void CancelPurchaseOrder(Session& session, int orderNo);
