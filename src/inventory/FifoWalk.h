// The first-in-first-out walks over one item's inflow batches, as plain functions: the
// single-item valuation calls and the reports that value every item from one ordered query
// share them. Batches come in date order and, of one date, in line order (Index_Rec), with
// the item's purchase returns already taken out of them (BatchesAfterReturns). A sales return
// is no batch: it lowers the quantity consumed, so that its units come back at the rates of
// the batches consumed last.
#pragma once

#include "inventory/StockBatch.h"

#include <QHash>

#include <span>
#include <vector>

// The item's inflow batches after its purchase returns, from its entries in date and line
// order. Each return, in that order, lowers the batches dated on or before it: first the latest
// whose rate equals its own to the paisa, then the batches before that one, latest first; when
// those run out (or no rate matches), the others dated on or before it, latest first. No batch
// goes below 0; what none of them holds is taken from none. The batches keep their order.
std::vector<StockBatch> BatchesAfterReturns(std::span<const StockEntry> entries);

// The value of `held` units left over from the batches: of their total inflow, all but `held`
// count as consumed from the oldest on; the batch where the consumed quantity ends gives its
// remainder, every later batch its whole quantity, each at its rate. A held quantity beyond
// the inflow is valued at the first batch's rate; 0 or less gives 0. Not rounded. Batches of
// rate 0 count towards the quantities and add nothing.
double FifoHeldValue(std::span<const StockBatch> batches, double held);

// The cost of issuing `quantity` units when `issuedSoFar` units have already gone out of the
// batches (the sales and other issues less the sales returns; below 0 when more came back than
// went out, which the first batch holds beside its own): the issue takes, from the oldest batch
// that still holds stock on, what each batch has left, at its rate, until the quantity is covered.
// Batches of rate 0 are passed over entirely (they hold no stock for an issue). A quantity the
// batches cannot cover costs only what they hold; a quantity of 0 or less costs 0. Not rounded.
double FifoIssueCost(std::span<const StockBatch> batches, double issuedSoFar, double quantity);

// The leading batches of `batches` (ordered by item first) that belong to the item of the
// first one; empty for no batches. A report steps through every item's batches with it.
std::span<const StockBatch> FirstItemBatches(std::span<const StockBatch> batches);

// Each item's inflow batches, as the slices of one list ordered by item (ReadItemBatches): a
// report values every item from one query.
class ItemBatches {
public:
    explicit ItemBatches(std::vector<StockBatch> batches);
    // The slices point into the list: a copy would point into the original's.
    ItemBatches(const ItemBatches&) = delete;
    ItemBatches& operator=(const ItemBatches&) = delete;
    ItemBatches(ItemBatches&&) = default;
    ItemBatches& operator=(ItemBatches&&) = default;

    // The item's batches; none when it has no batch.
    std::span<const StockBatch> Of(int code) const { return slices_.value(code); }

private:
    std::vector<StockBatch> batches_;
    QHash<int, std::span<const StockBatch>> slices_;
};
