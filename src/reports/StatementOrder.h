// The statements' order of lines read in bulk, unordered: by date, voucher number and line
// (Index_Rec), as the engine's ORDER BY would give them. The dates compare by their bytes, as
// both engines compare texts, and a Null voucher number goes where the engine sorts Null. Sorting
// here costs less than the engine's sort of wide rows (PostgreSQL plans it in parallel workers
// once it expects the rows to outgrow its sort memory).
#pragma once

#include "reports/RangeDates.h"

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>

#include <vector>

class StatementOrder {
public:
    // The order of the engine of that connection.
    explicit StatementOrder(const QSqlDatabase& db);

    // Counts the next line read; gives its date's text, shared by the lines of that date.
    const QString& Add(QByteArrayView date, bool nullVoucher, qint64 voucherNo, qint64 indexRec);

    // The lines' numbers (from 0, in the order added) in the statement's order.
    std::vector<size_t> Sorted() const;

private:
    struct Key {
        int Date;        // the date's number, its rank once sorted
        int NullVoucher; // 0 before the numbered vouchers, 1 among them, 2 after
        qint64 VoucherNo;
        qint64 IndexRec;
        size_t At;
    };

    RangeDates dates_;
    std::vector<Key> keys_;
    int nullVoucher_;
};
