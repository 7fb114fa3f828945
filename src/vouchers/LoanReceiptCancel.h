// A loan receipt is cancelled or deleted only while no receipt of its loan saved after it still
// stands: a later receipt counted its interest from the date this one paid up to, so taking
// this one away first would leave the days it settled unpaid for good, uncharged by any view.
#pragma once

#include <QSqlDatabase>
#include <QString>

inline const QString kLaterLoanReceiptMessage =
    QStringLiteral("The loan receipt %1 (voucher %2 of %3) was saved after this one on the same "
                   "loan and still stands: cancel it first. Nothing was changed.");

// Throws PostingRefused naming the latest such receipt when the voucher of the year is a loan
// receipt (status LoanR on a loan account) and a standing receipt (one whose voucher holds an
// amount) of the same loan account was saved after it (a later year, or a later number in its
// year); does nothing otherwise. Called inside the posting lock, before anything is written.
void RefuseCancelBeforeLaterLoanReceipt(const QSqlDatabase& db, int fyear, int voucherNo);
