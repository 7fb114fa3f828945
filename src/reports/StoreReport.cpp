// The monthly store report.
#include "reports/StoreReport.h"

#include "accounts/ChartNames.h"
#include "inventory/FifoWalk.h"
#include "inventory/StockFigures.h"
#include "inventory/StockValuation.h"
#include "layout/ReportTexts.h"
#include "text/BsCalendar.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace {

// The 22 leading spaces push this caption further right than the three that lead the report
// total's caption.
const QString kGroupTotalCaption = QString(22, ' ') + "hDdfM ";
const QString kReportTotalCaption = QStringLiteral("   hDdf ;DkltM");
const QString kAdjustmentCaption = QStringLiteral("lx;fa ldnfg÷;dfof]hg ul/Psf]");
const QString kAdjustedCaption = QStringLiteral(";dfof]hg kl%sf] hDdf lgsf;f");

// The values of the stock ledger's quantities before From and up to To, of the items `codes`.
class StockValues {
public:
    StockValues(const QSqlDatabase& db, const StoreReportRequest& request,
                const std::vector<int>& codes)
        : cmv_(request.ValuationMethod == "CMV")
    {
        const PeriodRange& r = request.Range;
        if (cmv_) {
            // Only the CMV branch fills Rates, and only the other branch fills Batches; Value
            // reads the one that matches cmv_.
            before_.Rates = ReadLatestPurchaseRatesBefore(db, codes, r.From, request.Fyear);
            upTo_.Rates = ReadLatestPurchaseRatesUpTo(db, codes, r.To, request.Fyear);
        } else {
            // A single read gives the batches held before From and those held up to To.
            PeriodBatches batches =
                ReadPeriodBatches(db, codes, BatchWindow::Before(r.From), BatchWindow::UpTo(r.To));
            before_.Batches.emplace(std::move(batches.Opening));
            upTo_.Batches.emplace(std::move(batches.Closing));
        }
    }

    Money Opening(int code, double qty) const { return Value(before_, code, qty); }
    Money Closing(int code, double qty) const { return Value(upTo_, code, qty); }

private:
    struct Cut {
        QHash<int, double> Rates;
        std::optional<ItemBatches> Batches;
    };

    Money Value(const Cut& cut, int code, double qty) const
    {
        // A zero quantity values to zero Money without touching rates or batches.
        if (qty == 0)
            return {};
        // QHash::value gives 0.0 for a code that has no rate.
        const double value = cmv_ ? LatestRateValue(cut.Rates.value(code), qty)
                                  : FifoHeldValue(cut.Batches->Of(code), qty);
        return Money::FromRupeesChecked(value);
    }

    bool cmv_;
    Cut before_, upTo_;
};

PeriodFigures FiguresOf(const PeriodAccount& a, const std::optional<StockValues>& stock)
{
    // By default, the ledger's own opening, movements and closing are used; for stock accounts,
    // once stock values exist, the opening and closing are replaced by the valued quantities,
    // while D and C stay as booked.
    PeriodFigures f{.O = a.Opening(), .D = a.Dr, .C = a.Cr, .B = a.Closing()};
    if (stock && a.LedgerName == StockLedgerName) {
        f.O = stock->Opening(a.Accode, a.QtyBefore);
        f.B = stock->Closing(a.Accode, a.QtyUpTo);
    }
    return f;
}

// Every account with a row dated up to To, by sub-ledger code and name.
std::vector<PeriodLine> StoreAccountLines(std::vector<PeriodAccount> accounts,
                                          const PeriodFiguresOf& figuresOf)
{
    // Stable, so accounts with equal sub-ledger codes and names keep the order in which they were
    // read.
    std::stable_sort(accounts.begin(), accounts.end(), [](const auto& x, const auto& y) {
        if (x.SubCode != y.SubCode)
            return x.SubCode < y.SubCode;
        return x.Name < y.Name;
    });
    // Only accounts that have a row dated up to To become lines.
    return AccountLines(
        accounts, [](const PeriodAccount& a) { return a.HasRowsUpTo; }, figuresOf);
}

} // namespace

void BuildStoreReport(const QSqlDatabase& db, const StoreReportRequest& request, Report& report,
                      const ReportProgress& progress)
{
    report.Columns = PeriodReportColumns();
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    const bool accountLevel = request.Level == PeriodLevel::Account;

    if (progress)
        progress(QStringLiteral("Store accounts"));
    // With StockOnly, only the stock ledger is read; otherwise fixed assets and debtors are read
    // as well.
    const QStringList ledgers =
        request.StockOnly ? QStringList{StockLedgerName}
                          : QStringList{FixedAssetsLedgerName, DebtorsLedgerName, StockLedgerName};
    const std::vector<PeriodAccount> accounts =
        ReadPeriodAccounts(db, request.Range, request.Fyear, {.Of = ledgers});
    std::vector<int> stockCodes;
    for (const PeriodAccount& a : accounts)
        if (a.LedgerName == StockLedgerName)
            stockCodes.push_back(a.Accode);
    std::optional<StockValues> stock;
    // Stock values are read only when a stock account exists; otherwise stock stays empty and
    // FiguresOf keeps the ledger's figures.
    if (!stockCodes.empty()) {
        if (progress)
            progress(QStringLiteral("Stock values"));
        stock.emplace(db, request, stockCodes);
    }
    const PeriodFiguresOf figuresOf = [&](const PeriodAccount& a) { return FiguresOf(a, stock); };
    const std::vector<PeriodLine> lines =
        accountLevel ? StoreAccountLines(accounts, figuresOf) : SubLedgerLines(accounts, figuresOf);

    const auto groupTotal = [&](const PeriodFigures& g) {
        rows->Add(PeriodRow(ReportRowKind::Total, 0, kGroupTotalCaption, OpeningText(g.O), g.D, g.C,
                            AmountText(g.B), EndMarker(g.B > Money())));
    };
    PeriodFigures group, all;
    for (size_t i = 0; i < lines.size(); ++i) {
        const PeriodLine& line = lines[i];
        if (i == 0 || line.GroupName != lines[i - 1].GroupName) {
            if (i == 0) {
                rows->Add(PeriodSpacerRow());
            } else {
                groupTotal(group);
                group = {};
            }
            rows->Add(PeriodHeadingRow(line.GroupName, line.GroupCode));
        }
        const PeriodFigures& f = line.Figures;
        rows->Add(PeriodRow(accountLevel ? ReportRowKind::Account : ReportRowKind::SubLedger,
                            line.Code, PeriodLineText(line.Name), OpeningText(f.O), f.D, f.C,
                            AmountText(accountLevel ? f.B.Abs() : f.B), EndMarker(f.B > Money())));
        group += f;
        all += f;
    }
    groupTotal(group);
    rows->Add(PeriodRuleRow());
    // At account level, the side follows the sign of the total closing; otherwise it follows O + D
    // > C.
    const bool endDebit = accountLevel ? all.B > Money() : all.O + all.D > all.C;
    rows->Add(PeriodRow(ReportRowKind::Total, 0, kReportTotalCaption, OpeningText(all.O, true),
                        all.D, all.C, AmountText(accountLevel ? all.B.Abs() : all.B),
                        EndMarker(endDebit)));
    rows->Add(PeriodRuleRow());

    // Non-zero when the valued closing differs from the booked result: with O = 100, D = 50, C =
    // 30 and B = 110, the difference is 10, and the two rows print 10 and 30 + 10 = 40 in column
    // 4.
    const Money difference = (all.O + all.D - all.C) - all.B;
    if (!difference.IsZero()) {
        const auto adjustment = [&](const QString& caption, Money credit) {
            QStringList cells(7, kBlankCell);
            cells[1] = caption;
            cells[4] = AmountText(credit);
            rows->Add({.Cells = cells, .Kind = ReportRowKind::Total});
        };
        adjustment(kAdjustmentCaption, difference);
        adjustment(kAdjustedCaption, all.C + difference);
    }
}

QString StoreReportMonth(const PeriodRange& range)
{
    // For dates written as year-month-day with four digits for the year, characters 5 and 6 are
    // the month; a range within one month gets that month's name, and any other range gets a blank
    // cell.
    const QString month = range.From.mid(5, 2);
    return month == range.To.mid(5, 2) ? GetMonthName(month) : kBlankCell;
}
