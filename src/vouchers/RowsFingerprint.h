// Whether a voucher's stored rows are still those a window loaded. Loading reads a fingerprint
// of the rows (every column of every row); every save of a loaded voucher and every
// cancellation compares it with the rows inside the posting lock, before writing anything, so
// that what another workstation saved after the window loaded the voucher is never overwritten.
#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

inline const QString kChangedElsewhereMessage =
    QStringLiteral("This voucher was changed on another workstation after you opened it. Open it "
                   "again to see the change.");

// A digest of a voucher's stored rows. Empty when nothing was loaded: it matches no rows.
using RowsFingerprint = QByteArray;

// The rows a fingerprint covers: a voucher's lines in Master (Voucher_No), or a purchase
// order's lines in PO (PNo); of one fiscal year, of every branch.
enum class StoredRows { VoucherLines, OrderLines };

// The fingerprint of the rows as they are stored now: every column the program knows, the
// rows in any order (rows in another order give the same fingerprint). Loading reads it
// before the rows it shows, so that a change committed between the two reads refuses the
// save instead of passing unseen. Throws DbError.
RowsFingerprint ReadRowsFingerprint(const QSqlDatabase& db, StoredRows rows, int fyear, int number);

// The check of every writer of a loaded voucher, inside its posting lock and before it writes:
// throws PostingRefused (kChangedElsewhereMessage) unless the rows still have the fingerprint
// that loading read. Throws DbError.
void RefuseChangedRows(const QSqlDatabase& db, StoredRows rows, int fyear, int number,
                       const RowsFingerprint& loaded);
