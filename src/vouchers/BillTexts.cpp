// The two bill texts of a journal line and the ranges they hold.
#include "vouchers/BillTexts.h"

#include <QStringList>

#include <set>

namespace {

const QChar kRangeSeparator(0x00F7); // "÷"
const QChar kRangeMark('M');

std::optional<qint64> WholeNumber(const QString& text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

// The cancelled text is passed as "0" because only the bill text decides the result. A bill text
// that fails to read counts as holding no bills.
bool HoldsBills(const QString& bills)
{
    const std::optional<std::vector<BillRange>> ranges = SplitBillRanges(bills, kNoBills);
    return ranges && !ranges->empty();
}

std::optional<std::vector<BillRange>> SplitBillRanges(const QString& bills,
                                                      const QString& cancelled)
{
    // Entries and cancels are paired by position across all entries, including those without "M".
    // For "0÷201M210" with "0÷205", the range 201-210 takes "205".
    const QStringList entries = bills.split(kRangeSeparator);
    const QStringList cancels = cancelled.split(kRangeSeparator);
    std::vector<BillRange> ranges;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString& entry = entries[i];
        const qsizetype mark = entry.indexOf(kRangeMark);
        if (mark < 0)
            continue;
        // The split is at the first "M", so "101M150" gives 101 and 150. "101M15M0" fails to read,
        // and the whole text then gives none.
        const auto first = WholeNumber(entry.left(mark));
        const auto last = WholeNumber(entry.mid(mark + 1));
        if (!first || !last)
            return std::nullopt;
        const QString cancel = i < cancels.size() ? cancels[i].trimmed() : QString();
        ranges.push_back({*first, *last, cancel.isEmpty() ? kNoBills : cancel});
    }
    return ranges;
}

BillTexts PackBillRanges(const std::vector<BillRange>& ranges)
{
    if (ranges.empty())
        return {};
    QStringList bills;
    QStringList cancels;
    for (const BillRange& r : ranges) {
        bills << QString::number(r.First) + kRangeMark + QString::number(r.Last);
        // An empty cancelled list is stored as "0" so that each range keeps its place in the
        // cancelled text.
        cancels << (r.Cancelled.isEmpty() ? kNoBills : r.Cancelled);
    }
    return {bills.join(kRangeSeparator), cancels.join(kRangeSeparator)};
}

qint64 UsedBillCount(const std::vector<BillRange>& ranges)
{
    qint64 used = 0;
    for (const BillRange& r : ranges) {
        used += r.Last - r.First + 1;
        // A set counts each cancelled number once; "0", blanks and non-numbers are skipped. The
        // range 101-150 with "105,107,105" gives 50 - 2 = 48.
        std::set<qint64> cancelled;
        for (const QString& n : r.Cancelled.split(','))
            if (const qint64 number = WholeNumber(n).value_or(0); number > 0)
                cancelled.insert(number);
        used -= qint64(cancelled.size());
    }
    return used;
}
