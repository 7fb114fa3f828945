// The stock position, walked in memory over the set-based reads and the items' batches.
#include "inventory/StockPosition.h"

#include "inventory/FifoWalk.h"
#include "inventory/StockValuation.h"
#include "inventory/ValuationSetting.h"
#include "layout/CommonRows.h"
#include "layout/FormatMask.h"
#include "layout/ReportTexts.h"
#include "money/DecimalRounding.h"
#include "money/Money.h"

#include <optional>
#include <span>

namespace {

// Joins a month and a day into a date; closing and month-start dates are built as text with it.
constexpr QChar kDateSeparator = QChar(0x00F7);

struct GroupTotals {
    Money Opening, In, Out, Closing;
};

QStringList EmptyCells()
{
    return QStringList(kStockReportColumns, QString());
}

ReportRow HeadingRow(const StockItem& item)
{
    QStringList cells = EmptyCells();
    cells[0] = QString::number(item.SubCode);
    cells[1] = item.SubName;
    return {
        .Cells = cells, .Kind = ReportRowKind::SubLedger, .Target = SubLedgerTarget(item.SubCode)};
}

ReportRow TotalsRow(const QString& label, const GroupTotals& t)
{
    QStringList cells = EmptyCells();
    cells[0] = " ";
    cells[1] = label;
    cells[5] = TwoDecimals(t.Opening.ToRupees());
    cells[8] = TwoDecimals(t.In.ToRupees());
    cells[11] = TwoDecimals(t.Out.ToRupees());
    cells[14] = TwoDecimals(t.Closing.ToRupees());
    return {.Cells = cells, .Kind = ReportRowKind::Total};
}

Money Paisa(double rupees)
{
    return Money::FromRupeesChecked(rupees);
}

} // namespace

QString StockClosingDate(const StockPositionRequest& request)
{
    if (request.Period.Month.isEmpty())
        return request.FyearTo;
    // Day 32 is not earlier than any day of a month, so an "up to" comparison covers the whole
    // month.
    return request.Period.Month + kDateSeparator + "32";
}

QString StockMonthStart(const QString& month)
{
    // The month's first day is used as the limit before which the opening batches fall.
    return month + kDateSeparator + "01";
}

ReportRow StockRuleRow(int columns)
{
    // Each column gets a rule length of 14, except the first two, which get 11 and 45.
    std::vector<int> lengths(size_t(columns), 14);
    lengths[0] = 11;
    lengths[1] = 45;
    return RuleRow(lengths);
}

void BuildStockPosition(const QSqlDatabase& db, const StockPositionRequest& request, Report& report,
                        [[maybe_unused]] const ReportProgress& progress)
{
    report.Columns = StockReportColumns(StockReportKind::Position);
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    const StockPeriod& period = request.Period;
    const std::vector<StockItem> items = ReadStockItems(
        db, {request.Class, request.NamePrefix, request.SubCode, /*WithLinesOnly=*/true});
    // With no items the report has its columns but no rows, not even the totals.
    if (items.empty())
        return;

    std::vector<int> codes;
    for (const StockItem& item : items)
        codes.push_back(item.Code);
    const bool atLatestRate = request.Method == kCurrentValueMethod;
    const QString closingDate = StockClosingDate(request);
    const QHash<int, ItemFigures> figures = ReadItemFigures(db, codes, period, closingDate);
    const QHash<int, double> sent = ReadSentToFieldStores(db);
    // The opening, in, out and closing quantities of an item.
    struct Quantities {
        double Opening = 0, In = 0, Out = 0, Closing = 0;
    };
    const auto quantities = [&](int code) {
        const ItemFigures f = figures.value(code);
        // What was sent to field stores counts as going out; the closing quantity follows, e.g. 10
        // + 5 - (3 + 2) = 10.
        Quantities q{f.Opening, f.Movement.In, f.Movement.Out + sent.value(code)};
        q.Closing = q.Opening + q.In - q.Out;
        return q;
    };

    PeriodRates rates;
    std::optional<ItemBatches> openingBatches, closingBatches;
    if (atLatestRate) {
        rates = ReadPeriodRates(db, codes, period);
    } else {
        // Held quantities of 0 or less are worth nothing unless a negative quantity came in:
        // only the other items' batches are read.
        std::vector<int> walked;
        for (const int code : codes) {
            const Quantities q = quantities(code);
            // Only these items' batches are read; any other item's held value falls on an empty
            // batch list.
            if (q.Opening > 0 || q.Closing > 0 || figures.value(code).NegativeIn)
                walked.push_back(code);
        }
        PeriodBatches batches = ReadPeriodBatches(
            db, walked,
            period.Month.isEmpty() ? BatchWindow::EarlierYears(period.Fyear)
                                   : BatchWindow::Before(StockMonthStart(period.Month)),
            BatchWindow::UpTo(closingDate));
        openingBatches.emplace(std::move(batches.Opening));
        closingBatches.emplace(std::move(batches.Closing));
    }

    GroupTotals group, grand;
    // The group's opening, in and out amounts go to the grand totals when the group ends;
    // closing values go there item by item.
    auto endGroup = [&](bool always) {
        // The last group is always given its subtotal; an earlier one is left out when its
        // opening, in and out amounts sum to zero, but it still adds its amounts to the grand
        // totals.
        if (always || !(group.Opening + group.In + group.Out).IsZero())
            rows->Add(TotalsRow(kStockSubtotalLabel, group));
        grand.Opening += group.Opening;
        grand.In += group.In;
        grand.Out += group.Out;
        group = {};
    };

    for (size_t i = 0; i < items.size(); ++i) {
        const StockItem& item = items[i];
        const ItemFigures f = figures.value(item.Code);
        const Quantities q = quantities(item.Code);
        const double c = q.Opening;
        double v0 = 0;
        // Without an opening, or with none held, the opening value stays 0.
        if (f.HasOpening && c != 0)
            v0 = atLatestRate ? LatestRateValue(rates.Opening.value(item.Code), c)
                              : FifoHeldValue(openingBatches->Of(item.Code), c);

        const StockMovement& m = f.Movement;
        const double in = q.In;
        const double out = q.Out;
        const double c1 = q.Closing;
        // The rate up to the period's end: without a line in the period, the opening rate.
        const double v1 = atLatestRate ? LatestRateValue(rates.Closing.value(item.Code), c1)
                                       : FifoHeldValue(closingBatches->Of(item.Code), c1);

        // A sub-ledger's blank row, heading and subtotal come where consecutive items change
        // SubCode.
        if (i == 0 || item.SubCode != items[i - 1].SubCode) {
            if (i != 0)
                endGroup(false);
            rows->Add(BlankRow(kStockReportColumns, QString()));
            rows->Add(HeadingRow(item));
        }

        ReportRow row{.Cells = {QString::number(item.Code), item.Name, item.BigUnit, TwoDecimals(c),
                                TwoDecimals(RateOf(v0, c)), TwoDecimals(v0), TwoDecimals(in),
                                TwoDecimals(RateOf(m.Dr.ToRupees(), in)),
                                TwoDecimals(m.Dr.ToRupees()), TwoDecimals(out),
                                TwoDecimals(RateOf(m.Cr.ToRupees(), out)),
                                TwoDecimals(m.Cr.ToRupees()), TwoDecimals(c1),
                                TwoDecimals(RateOf(v1, c1)), TwoDecimals(v1)},
                      .Kind = ReportRowKind::Item,
                      .Target = ItemTarget(item.Code)};
        // The row is marked when the opening value plus the in amount less the out amount, rounded
        // half-even to whole rupees, differs from the rounded closing value: 100 + 50 - 30 = 120
        // against a closing value of 119.6, which rounds to 120, is not marked.
        if (RoundHalfEven(v0 + (m.Dr - m.Cr).ToRupees(), 0) != RoundHalfEven(v1, 0))
            row.Style = kStockAlarmStyle;
        rows->Add(row);

        group.Opening += Paisa(v0);
        group.In += m.Dr;
        group.Out += m.Cr;
        group.Closing += Paisa(v1);
        // Closing values go to the grand total here, item by item, because endGroup does not add
        // the group's closing.
        grand.Closing += Paisa(v1);
    }
    endGroup(true);
    rows->Add(StockRuleRow(kStockReportColumns));
    // TotalsRow puts a space in the first cell; the grand-total row clears it.
    rows->Add(TotalsRow(kStockTotalLabel, grand)).Cells[0] = QString();
    rows->Add(StockRuleRow(kStockReportColumns));
}
