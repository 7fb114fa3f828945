// The dates of lines read in bulk.
#include "reports/RangeDates.h"

#include <algorithm>

// The last id's bytes are checked before the hash. A new text takes the next id, with its bytes
// and decoded text stored at that index. Ids therefore run 0, 1, 2 in the order first seen.
int RangeDates::Id(QByteArrayView bytes)
{
    if (!bytes_.empty() && bytes == QByteArrayView(bytes_[size_t(last_)]))
        return last_;
    const QByteArray key = bytes.toByteArray();
    auto at = ids_.constFind(key);
    if (at == ids_.cend()) {
        at = ids_.insert(key, int(bytes_.size()));
        bytes_.push_back(key);
        texts_.push_back(QString::fromUtf8(key));
    }
    last_ = at.value();
    return last_;
}

std::vector<int> RangeDates::Ranks() const
{
    std::vector<int> byBytes(bytes_.size());
    for (size_t n = 0; n < byBytes.size(); ++n)
        byBytes[n] = int(n);
    // Ids are sorted by their bytes and the order is then inverted. For example, "2080-02" then
    // "2080-01" get ranks 1 and 0.
    std::sort(byBytes.begin(), byBytes.end(),
              [this](int a, int b) { return bytes_[size_t(a)] < bytes_[size_t(b)]; });
    std::vector<int> ranks(bytes_.size());
    for (size_t r = 0; r < byBytes.size(); ++r)
        ranks[size_t(byBytes[r])] = int(r);
    return ranks;
}
