// The statements' order of lines read in bulk.
#include "reports/StatementOrder.h"

#include "db/Dialect.h"

#include <algorithm>
#include <tuple>

StatementOrder::StatementOrder(const QSqlDatabase& db)
    : nullVoucher_(DialectOf(db).SortsNullFirst() ? 0 : 2)
{
}

const QString& StatementOrder::Add(QByteArrayView date, bool nullVoucher, qint64 voucherNo,
                                   qint64 indexRec)
{
    const int id = dates_.Id(date);
    keys_.push_back({id, nullVoucher ? nullVoucher_ : 1, voucherNo, indexRec, keys_.size()});
    return dates_.Text(id);
}

std::vector<size_t> StatementOrder::Sorted() const
{
    const std::vector<int> ranks = dates_.Ranks();
    std::vector<Key> keys = keys_;
    for (Key& k : keys)
        k.Date = ranks[size_t(k.Date)];
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return std::tie(a.Date, a.NullVoucher, a.VoucherNo, a.IndexRec) <
               std::tie(b.Date, b.NullVoucher, b.VoucherNo, b.IndexRec);
    });
    std::vector<size_t> order;
    order.reserve(keys.size());
    for (const Key& k : keys)
        order.push_back(k.At);
    return order;
}
