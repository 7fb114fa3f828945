// The first-in-first-out walks over one item's inflow batches.
#include "inventory/FifoWalk.h"

#include "money/DecimalRounding.h"

#include <algorithm>

namespace {

// Rates equal to the paisa.
bool SameRate(double a, double b)
{
    // Both rates are rounded to two decimals half away from zero before comparing, so 12.004 and
    // 12.001 both count as 12.00 and match.
    return RoundHalfAway(a, 2) == RoundHalfAway(b, 2);
}

// Takes up to `left` units out of the batch, never below 0; gives what is left to take.
double TakeFrom(StockBatch& batch, double left)
{
    // A batch already at or below 0 gives nothing. Example: a batch of 4 with left 10 ends at 0,
    // and 6 is returned as still to take.
    const double taken = std::min(left, std::max(batch.Qty, 0.0));
    batch.Qty -= taken;
    return left - taken;
}

} // namespace

std::vector<StockBatch> BatchesAfterReturns(std::span<const StockEntry> entries)
{
    std::vector<StockBatch> batches;
    std::vector<qint64> days; // each batch's day
    batches.reserve(entries.size());
    days.reserve(entries.size());
    for (const StockEntry& e : entries)
        if (!e.PurchaseReturn) {
            batches.push_back(e.Batch);
            days.push_back(e.Day);
        }
    for (const StockEntry& r : entries) {
        // Only purchase returns of a positive quantity lower the batches; the first pass already
        // left every return out of the list.
        if (!r.PurchaseReturn || !(r.Batch.Qty > 0))
            continue;
        // The batches dated on or before the return lead the list.
        const size_t dated =
            size_t(std::upper_bound(days.begin(), days.end(), r.Day) - days.begin());
        // upper_bound needs the days in ascending order, which the entries' date order gives. A
        // return dated before every batch lowers none.
        if (dated == 0)
            continue;
        size_t start = dated - 1;
        // The search runs from the latest dated batch down and stops at the latest one with the
        // return's rate. With no match, start stays at the latest dated batch, so the two passes
        // below still cover every dated batch, latest first.
        for (size_t i = dated; i-- > 0;)
            if (SameRate(batches[i].Rate, r.Batch.Rate)) {
                start = i;
                break;
            }
        double left = r.Batch.Qty;
        // Example: batches 10@5 (day 1), 10@6 (day 2) and 10@5 (day 3), with a return of 15@6 on
        // day 3. Start is 1, so this pass takes 10 from batch 1 and 5 from batch 0. The next pass
        // then leaves batch 2 alone, since nothing is left.
        for (size_t i = start + 1; i-- > 0 && left > 0;)
            left = TakeFrom(batches[i], left);
        for (size_t i = dated; i-- > start + 1 && left > 0;)
            left = TakeFrom(batches[i], left);
    }
    return batches;
}

double FifoHeldValue(std::span<const StockBatch> batches, double held)
{
    double inflow = 0;
    for (const StockBatch& b : batches)
        inflow += b.Qty;
    // Example: batches 10@5 and 10@6 with held 12 give consumed 8. The first batch gives (10-8)*5
    // = 10 and the second 10*6 = 60, a value of 70. A held quantity above the inflow makes
    // consumed negative.
    const double consumed = inflow - held;

    double running = 0;
    double value = 0;
    bool reached = false; // the batch where the consumed quantity ends has been passed
    for (const StockBatch& b : batches) {
        running += b.Qty;
        if (consumed < running) {
            value += (reached ? b.Qty : running - consumed) * b.Rate;
            reached = true;
        }
    }
    return value;
}

double FifoIssueCost(std::span<const StockBatch> batches, double issuedSoFar, double quantity)
{
    double issued = issuedSoFar;
    double left = quantity;
    double running = 0;
    double cost = 0;
    for (const StockBatch& b : batches) {
        // Rate-0 batches are skipped before running grows, so issuedSoFar is counted only against
        // the batches that have a rate.
        if (b.Rate == 0)
            continue;
        running += b.Qty;
        // Example: batches 10@5 and 10@6, issuedSoFar 8 and quantity 5. The first batch offers 2
        // (cost 10) and the second covers the other 3 at 6, giving 28.
        if (issued < running && left >= 0) {
            const double available = running - issued;
            if (available >= left)
                return cost + b.Rate * left;
            cost += b.Rate * available;
            issued += available;
            left -= available;
        }
    }
    return cost;
}

std::span<const StockBatch> FirstItemBatches(std::span<const StockBatch> batches)
{
    std::size_t n = 0;
    // n < size is tested first, so front() is never read on an empty span.
    while (n < batches.size() && batches[n].Code == batches.front().Code)
        ++n;
    return batches.first(n);
}

ItemBatches::ItemBatches(std::vector<StockBatch> batches) : batches_(std::move(batches))
{
    // The slices point into batches_, which is not resized after this. One item's batches must be
    // contiguous, since a later run of the same code replaces the earlier one in slices_.
    std::span<const StockBatch> rest(batches_);
    while (!rest.empty()) {
        const std::span<const StockBatch> item = FirstItemBatches(rest);
        slices_.insert(item.front().Code, item);
        rest = rest.subspan(item.size());
    }
}
