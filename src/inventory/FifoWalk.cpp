// The first-in-first-out walks over one item's inflow batches.
#include "inventory/FifoWalk.h"

double FifoHeldValue(std::span<const StockBatch> batches, double held)
{
    double inflow = 0;
    for (const StockBatch& b : batches)
        inflow += b.Qty;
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
        if (b.Rate == 0)
            continue;
        running += b.Qty;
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
    while (n < batches.size() && batches[n].Code == batches.front().Code)
        ++n;
    return batches.first(n);
}

ItemBatches::ItemBatches(std::vector<StockBatch> batches) : batches_(std::move(batches))
{
    std::span<const StockBatch> rest(batches_);
    while (!rest.empty()) {
        const std::span<const StockBatch> item = FirstItemBatches(rest);
        slices_.insert(item.front().Code, item);
        rest = rest.subspan(item.size());
    }
}
