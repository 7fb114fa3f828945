// The statements' order of lines read in bulk.
#include "reports/StatementOrder.h"

#include "db/Dialect.h"

#include <algorithm>
#include <limits>
#include <tuple>

// Where the engine sorts Null first, a Null voucher number is stored as the lowest qint64;
// otherwise it is stored as the highest. The plain comparison in Sorted then puts those lines
// where ORDER BY would.
StatementOrder::StatementOrder(const QSqlDatabase& db)
    : nullVoucher_(DialectOf(db).SortsNullFirst() ? std::numeric_limits<qint64>::min()
                                                  : std::numeric_limits<qint64>::max())
{
}

const QString& StatementOrder::Add(QByteArrayView date, bool nullVoucher, qint64 voucherNo,
                                   qint64 indexRec)
{
    const int id = dates_.Id(date);
    // At holds the line's place in the order added (0 for the first Add), and Date holds the
    // date's id until Sorted swaps it for its rank.
    keys_.push_back({id, quint32(keys_.size()), nullVoucher ? nullVoucher_ : voucherNo, indexRec});
    return dates_.Text(id);
}

std::vector<size_t> StatementOrder::Sorted()
{
    const std::vector<int> ranks = dates_.Ranks();
    for (Key& k : keys_)
        k.Date = ranks[size_t(k.Date)];
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
        return std::tie(a.Date, a.VoucherNo, a.IndexRec) <
               std::tie(b.Date, b.VoucherNo, b.IndexRec);
    });
    std::vector<size_t> order;
    order.reserve(keys_.size());
    for (const Key& k : keys_)
        order.push_back(k.At);
    keys_.clear();
    return order;
}
