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

#include <deque>
#include <vector>

class StatementOrder {
public:
    // The order of the engine of that connection.
    explicit StatementOrder(const QSqlDatabase& db);

    // Counts the next line read; gives its date's text, shared by the lines of that date.
    const QString& Add(QByteArrayView date, bool nullVoucher, qint64 voucherNo, qint64 indexRec);

    // The lines' numbers (from 0, in the order added) in the statement's order. The order takes
    // no more lines after it.
    std::vector<size_t> Sorted();
    // Puts the lines, held in the order added, in the statement's order where they are: only
    // those out of place move, and lines read through an index on the date come mostly in order.
    template <typename Line> void Sort(std::deque<Line>& lines)
    {
        std::vector<size_t> from = Sorted(); // the line each place takes
        for (size_t start = 0; start < from.size(); ++start) {
            if (from[start] == start)
                continue;
            Line first = std::move(lines[start]);
            size_t at = start;
            while (from[at] != start) {
                const size_t next = from[at];
                lines[at] = std::move(lines[next]);
                from[at] = at;
                at = next;
            }
            lines[at] = std::move(first);
            from[at] = at;
        }
    }

private:
    // Small, as a long statement has tens of thousands.
    struct Key {
        int Date; // the date's number, its rank once sorted
        quint32 At;
        qint64 VoucherNo; // a Null one below or above every number
        qint64 IndexRec;
    };

    RangeDates dates_;
    std::vector<Key> keys_;
    qint64 nullVoucher_;
};
