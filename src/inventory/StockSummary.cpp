// The all-items summary, walked in memory over the set-based reads.
#include "inventory/StockSummary.h"

#include "inventory/StockPosition.h"
#include "inventory/StockValuation.h"
#include "layout/CommonRows.h"
#include "layout/FormatMask.h"
#include "layout/ReportTexts.h"
#include "money/Money.h"

namespace {

ReportRow AmountRow(const QString& label, Money amount)
{
    // All nine cells start blank. The label goes in the name column and the amount, as "0.00", in
    // the last column.
    QStringList cells(kStockSummaryColumns, QString());
    cells[1] = label;
    cells[8] = TwoDecimals(amount.ToRupees());
    return {.Cells = cells, .Kind = ReportRowKind::Total};
}

// Whether the period's lines of the item count, by class.
bool Counts(StockItemClass itemClass, const StockMovement& m)
{
    // For stock items the lines count when the in and out quantities differ: in 5 and out 5 give 0
    // and are dropped. For fixed assets they count when debit and credit differ. For All they
    // always count.
    switch (itemClass) {
    case StockItemClass::Stock:
        return m.In - m.Out != 0;
    case StockItemClass::FixedAssets:
        return m.Dr != m.Cr;
    case StockItemClass::All:
        break;
    }
    return true;
}

} // namespace

void BuildStockSummary(const QSqlDatabase& db, const StockSummaryRequest& request, Report& report,
                       [[maybe_unused]] const ReportProgress& progress)
{
    // Columns and the empty row list are set before any early return. With no items the report
    // therefore keeps its nine columns and no rows.
    report.Columns = StockReportColumns(StockReportKind::Summary);
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    const StockItemClass itemClass = request.Class;
    const StockPeriod& period = request.Period;
    // An empty filter reads every item. A sub-ledger forms one group only where its items come one
    // after another in this list.
    const std::vector<StockItem> items = ReadStockItems(db, StockItemFilter{});
    if (items.empty())
        return;
    // These are hashes by item code. An item missing from one reads as 0 through value(), or as
    // the zero movement below.
    const QHash<int, double> opening = ReadOpeningQuantities(db, period);
    const QHash<int, StockMovement> moves = ReadStockMovements(db, itemClass, period);
    std::vector<int> codes;
    codes.reserve(items.size());
    for (const StockItem& item : items)
        codes.push_back(item.Code);
    // Valued as every stock view values a held quantity at the latest rate.
    const QHash<int, double> rates =
        ReadLatestPurchaseRates(db, codes, period, RateCut::UpToPeriodEnd);

    Money group, grand;
    // A group adds to the grand total even when its subtotal row is skipped. Resetting it starts
    // the next sub-ledger from 0.
    auto endGroup = [&] {
        if (!group.IsZero()) {
            ReportRow subtotal = AmountRow(kStockSubtotalLabel, group);
            subtotal.Cells[0] = " ";
            rows->Add(subtotal);
        }
        grand += group;
        group = {};
    };

    for (size_t i = 0; i < items.size(); ++i) {
        const StockItem& item = items[i];
        const double op = opening.value(item.Code);
        StockMovement m;
        // An item without lines, or whose lines cancel by Counts, keeps the zero movement, so its
        // closing equals its opening.
        if (const auto move = moves.constFind(item.Code); move != moves.cend())
            if (Counts(itemClass, *move))
                m = *move;
        const double rate = rates.value(item.Code);
        // Worked example: opening 10, in 5 and out 3 give a closing of 12. At a rate of 20.5 the
        // amount is 246.00, rounded to the paisa.
        const double closing = op + m.In - m.Out;
        const Money amount = Money::FromRupeesChecked(LatestRateValue(rate, closing));

        // The first item, or one whose sub-ledger differs from the item before it, closes the
        // previous group (there is none before the first). It then writes a blank row and a
        // heading that carries the sub-ledger's code and name.
        if (i == 0 || item.SubCode != items[i - 1].SubCode) {
            if (i != 0)
                endGroup();
            QStringList heading(kStockSummaryColumns, QString());
            heading[0] = QString::number(item.SubCode);
            heading[1] = item.SubName;
            rows->Add(BlankRow(kStockSummaryColumns, QString()));
            rows->Add({.Cells = heading,
                       .Kind = ReportRowKind::SubLedger,
                       .Target = SubLedgerTarget(item.SubCode)});
        }
        // The nine cells follow the summary columns. Quantities are plain numbers, while rate and
        // amount use two decimals.
        rows->Add({.Cells = {QString::number(item.Code), item.Name, item.BigUnit, GeneralNumber(op),
                             GeneralNumber(m.In), GeneralNumber(m.Out), GeneralNumber(closing),
                             TwoDecimals(rate), TwoDecimals(amount.ToRupees())},
                   .Kind = ReportRowKind::Item,
                   .Target = ItemTarget(item.Code)});
        group += amount;
    }
    // This closes the last group, whose subtotal must come before the grand total that follows
    // between two rule rows.
    endGroup();
    rows->Add(StockRuleRow(kStockSummaryColumns));
    rows->Add(AmountRow(kStockTotalLabel, grand));
    rows->Add(StockRuleRow(kStockSummaryColumns));
}
