// The balance sheet, folded in memory from the chart and the accounts' sums.
#include "reports/BalanceSheet.h"

#include "accounts/ChartNames.h"
#include "layout/ReportTexts.h"
#include "reports/BalanceQueries.h"
#include "reports/ChartSums.h"
#include "reports/FinalColumns.h"
#include "reports/FinalRows.h"

namespace {

const QString kAssetsHeading = QStringLiteral(";Dklt ljj/)F");
const QString kCapitalHeading = QStringLiteral("kÒhL tyf bfloTj ljj/)f");
const QString kTotalCaption = QStringLiteral("           hDdf /sd ?=");
const QString kClosingStockCaption = QStringLiteral("clGtd dfn z]if");
const QString kLossToAdjustCaption = QStringLiteral(";+lrtL gf]S;fg -;dfof]hg ug{ af+sL_");
const QString kProfitToAdjustCaption =
    QStringLiteral("o; jif{sf] gfkmf÷gf]S;fg -;dfof]hg ug{ af+sL_");
const QString kEarlierYearsCaption = QStringLiteral("ut jif{sf] gfkmf÷gf]S;fg");
const QString kAccumulatedLossCaption = QStringLiteral(";+lrtL gf]S;fg");
const QString kAccumulatedProfitCaption = QStringLiteral(";+lrtL gfkmf");
// The width CodeText gives to line codes: the sub-ledger codes at ledger level, and the account
// codes on the assets side at sub-ledger level.
constexpr int kCodeDigits = 4;

// At Ledger level the groups are ledgers with sub-ledger lines. At SubLedger level they are
// sub-ledgers with account lines, and headings take a fifth cell.
enum class Level { Ledger, SubLedger };

// The cells of a row, with the fifth blank cell of the sub-ledger level's headings.
QStringList Cells(QStringList cells, bool fifth)
{
    if (fifth)
        cells << kBlankCell;
    return cells;
}

void AddSideHeading(std::vector<ReportRow>& rows, const QString& heading, Level level)
{
    const bool fifth = level == Level::SubLedger;
    // The blank row and the two heading rows take five cells at sub-ledger level and four at
    // ledger level, matching the width of the rows below them.
    rows.push_back(BlankRow(fifth ? 5 : 4));
    rows.push_back(FinalRow(Cells({kBlankCell, heading, kBlankCell, kBlankCell}, fifth),
                            ReportRowKind::Plain, 0, kHeadingStyle));
    rows.push_back(FinalRow(Cells({kBlankCell, RuleText(44), kBlankCell, kBlankCell}, fifth)));
}

void AddSideTotal(std::vector<ReportRow>& rows, Money total, Level level)
{
    const ReportRow rule =
        level == Level::Ledger ? RuleRow({11, 62, 22, 22}) : RuleRow({11, 62, 22, 22, 22});
    rows.push_back(rule);
    // The total is shown without its sign; the caller keeps the signed value.
    rows.push_back(FinalRow({kBlankCell, kTotalCaption, kBlankCell, AmountText(total.Abs())},
                            ReportRowKind::Total, 0, kHeadingStyle));
    rows.push_back(rule);
}

ReportRow FigureRow(const QString& caption, Money amount, CellStyle style = {})
{
    // The amount goes in the fourth cell, the column the group amounts use.
    return FinalRow({kBlankCell, caption, kBlankCell, AmountText(amount)}, ReportRowKind::Plain, 0,
                    style);
}

// How a side shows its groups at ledger level: sub-ledger lines with their count marks, the
// signed amount; at sub-ledger level: the group with its code and count mark, account lines
// with their plain "0.00" amounts.
struct SideStyle {
    Level GroupLevel;
    bool AbsoluteGroupAmount = false; // the group's amount shown without its sign
    int LineDigits = kCodeDigits;     // 0: the code as it is
    int BlankCells = 4;               // of the blank row after each group
};

// The listed groups with their lines; gives the sum of their amounts with their signs.
Money AddGroups(std::vector<ReportRow>& rows, const GroupFold& fold, const SideStyle& style,
                const QHash<int, int>& counts, const ReportProgress& progress)
{
    const bool ledgers = style.GroupLevel == Level::Ledger;
    Money sum;
    for (const auto& [code, g] : fold.Groups()) {
        // A group whose Listing is zero is left out entirely, even when its Amount is not zero.
        if (g.Listing.IsZero())
            continue;
        // The progress callback gets the name of each group that is shown.
        if (progress)
            progress(g.Name);
        const Money shown = style.AbsoluteGroupAmount ? g.Amount.Abs() : g.Amount;
        rows.push_back(FinalRow({ledgers ? kBlankCell : QString::number(code),
                                 ledgers ? g.Name : g.Name + CountMark(counts.value(code)),
                                 kBlankCell, AmountText(shown)},
                                ReportRowKind::Group, code, kGroupStyle));
        // The sum keeps the sign even when the group row shows the absolute amount.
        sum += g.Amount;
        for (const auto& [lineCode, line] : g.Lines) {
            // Lines that net to zero are skipped.
            if (line.Amount.IsZero())
                continue;
            // At ledger level a line shows its code padded to kCodeDigits, its count mark, and a
            // signed amount in the third cell.
            if (ledgers)
                rows.push_back(FinalRow({CodeText(lineCode, kCodeDigits),
                                         "  " + line.Name + CountMark(counts.value(lineCode)),
                                         SignedAmountText(line.Amount), kBlankCell},
                                        ReportRowKind::SubLedger, lineCode));
            else
                rows.push_back(FinalRow({style.LineDigits ? CodeText(lineCode, style.LineDigits)
                                                          : QString::number(lineCode),
                                         "  " + line.Name, AmountText(line.Amount), kBlankCell},
                                        ReportRowKind::Account, lineCode));
        }
        // A blank row follows each shown group; its cell count matches the side's width.
        rows.push_back(BlankRow(style.BlankCells));
    }
    return sum;
}

// The last row added takes the group style.
void StyleLastRow(std::vector<ReportRow>& rows)
{
    if (!rows.empty())
        rows.back().Style = kGroupStyle;
}

// What a sheet shows besides its groups.
struct Sheet {
    Level SheetLevel;
    SideStyle AssetsStyle;
    SideStyle CapitalStyle;
    // ClosingStock is set at ledger level only; std::nullopt leaves out the closing stock row.
    std::optional<Money> ClosingStock; // ledger level
    // A Result below zero is a loss and above zero a profit.
    Money Result;
};

// The two sides: the assets with the closing stock and a loss, the last of these rows in the
// group style; the capital and liabilities with a profit and the result of earlier years,
// which at ledger level only close a gap between the totals.
void WriteSheet(Report& report, ReportRowList& list, const Sheet& sheet, const GroupFold& assets,
                const GroupFold& capital, const QHash<int, int>& counts,
                const ReportProgress& progress)
{
    const bool ledgers = sheet.SheetLevel == Level::Ledger;
    std::vector<ReportRow> rows;
    AddSideHeading(rows, kAssetsHeading, sheet.SheetLevel);
    Money assetsTotal = AddGroups(rows, assets, sheet.AssetsStyle, counts, progress);
    if (sheet.ClosingStock) {
        rows.push_back(FigureRow(kClosingStockCaption, *sheet.ClosingStock));
        assetsTotal += *sheet.ClosingStock;
    }
    // A loss appears as a positive amount on the assets side and raises the assets total: a Result
    // of -300.00 adds 300.00.
    if (sheet.Result < Money()) {
        rows.push_back(
            FigureRow(ledgers ? kLossToAdjustCaption : kAccumulatedLossCaption, -sheet.Result));
        assetsTotal -= sheet.Result;
    }
    // The group style lands on whatever row came last: a group's blank row, the stock row, or the
    // loss row.
    StyleLastRow(rows);
    AddSideTotal(rows, assetsTotal, sheet.SheetLevel);

    AddSideHeading(rows, kCapitalHeading, sheet.SheetLevel);
    Money capitalTotal = AddGroups(rows, capital, sheet.CapitalStyle, counts, progress);
    // At sub-ledger level the profit and earlier-years rows always appear. At ledger level they
    // appear only when the two totals differ.
    if (!ledgers || assetsTotal != capitalTotal) {
        if (sheet.Result > Money()) {
            rows.push_back(ledgers
                               ? FigureRow(kProfitToAdjustCaption, sheet.Result)
                               : FigureRow(kAccumulatedProfitCaption, sheet.Result, kGroupStyle));
            capitalTotal += sheet.Result;
        }
        // The earlier-years row takes whatever gap is left after the profit, so the capital total
        // always ends equal to the assets total. Assets of 10,000 against 9,200 of capital give a
        // row of 800.
        rows.push_back(FigureRow(kEarlierYearsCaption, assetsTotal - capitalTotal, kGroupStyle));
        capitalTotal = assetsTotal;
    }
    AddSideTotal(rows, capitalTotal, sheet.SheetLevel);
    list = ReportRowList(std::move(rows));
    // Both totals are stored without their signs.
    report.TotalDr = assetsTotal.Abs();
    report.TotalCr = capitalTotal.Abs();
}

} // namespace

void BuildBSLedger(const QSqlDatabase& db, const FinalRequest& request, Report& report,
                   const ReportProgress& progress)
{
    const FinalPeriod& period = request.Period;
    const QString& method = request.ValuationMethod;
    const auto list = StartFinalReport(report, MakeColumnBS());
    const std::vector<ChartAccount> chart = ReadChartAccounts(db);
    // The chart and every account's sums are read once, and both sides are folded in memory from
    // them.
    const QHash<int, AccountSums> sums = ReadAccountSums(db, period);
    GroupFold assets, capital;
    for (const ChartAccount& a : chart) {
        const auto found = sums.constFind(a.Accode);
        // An account is skipped when it has no sums or no ledger, or when it is the
        // profit-and-loss account.
        if (found == sums.cend() || !a.Lcode || a.IsProfitLoss())
            continue;
        const Money credit = found->UpToYear;
        if (a.GroupName == AssetsGroupName) {
            GroupFold::Group& g = assets.At(*a.Lcode, a.LedgerName);
            // Stock accounts add to the group's amount and lines but not to its Listing, so the
            // Listing decides alone whether the ledger is shown.
            if (!a.IsStock)
                g.Listing += credit;
            g.Amount -= credit; // GetlBalAst: Dr - Cr
            GroupFold::AddLine(g, a.SubCode, a.SubName, -credit);
        } else if (a.GroupName == CapitalLiabilitiesGroupName) {
            GroupFold::Group& g = capital.At(*a.Lcode, a.LedgerName);
            g.Listing += credit;
            // The capital amount follows the ledger type's year rule, while the Listing and lines
            // use the every-year sum.
            g.Amount += found->ByYearRule(a.LedgerType); // GetlBal
            GroupFold::AddLine(g, a.SubCode, a.SubName, credit);
        }
    }
    const TradingFigures trading = ReadTradingFigures(db, period);
    const auto [closing, opening] = ReadFinalStock(db, period, method);
    // The sum is done in rupees, since the stock values are doubles. For example, profit 1,000,
    // sales 5,000, purchases 4,000, opening 600 and closing 900 give 1,000 + 5,000 - (4,000 + 600
    // - 900) = 2,300.
    const Money result =
        Money::FromRupeesChecked(ProfitOfYear(chart, sums).ToRupees() + trading.Sales.ToRupees() -
                                 (trading.Purchases.ToRupees() + opening - closing));
    const Sheet sheet{.SheetLevel = Level::Ledger,
                      .AssetsStyle = {Level::Ledger},
                      .CapitalStyle = {Level::Ledger},
                      .ClosingStock = Money::FromRupeesChecked(closing),
                      .Result = result};
    WriteSheet(report, *list, sheet, assets, capital, SubLedgerAccountCounts(chart, sums),
               progress);
}

void BuildBSAc(const QSqlDatabase& db, const FinalRequest& request, Report& report,
               const ReportProgress& progress)
{
    const FinalPeriod& period = request.Period;
    const auto list = StartFinalReport(report, MakeColumnBS());
    const std::vector<ChartAccount> chart = ReadChartAccounts(db);
    const QHash<int, AccountSums> sums = ReadAccountSums(db, period);
    GroupFold assets, capital;
    for (const ChartAccount& a : chart) {
        const auto found = sums.constFind(a.Accode);
        if (found == sums.cend() || !a.Lcode)
            continue;
        // At sub-ledger level each account contributes its NoLaterYear sum.
        const Money credit = found->NoLaterYear;
        // The assets side skips the sub-ledger named ProfitLossAccountSubLedgerName; the capital
        // side compares the sub-ledger name with ProfitLossName.
        if (a.GroupName == AssetsGroupName && a.SubName != ProfitLossAccountSubLedgerName) {
            GroupFold::Group& g = assets.At(a.SubCode, a.SubName);
            g.Listing += credit;
            g.Amount -= credit;
            // The profit-and-loss account still adds to its sub-ledger's amount and Listing, but
            // it gets no line of its own.
            if (!a.IsProfitLoss())
                GroupFold::AddLine(g, a.Accode, a.Name, -credit);
        } else if (a.GroupName == CapitalLiabilitiesGroupName && a.SubName != ProfitLossName) {
            capital.Add(a.SubCode, a.SubName, a.Accode, a.Name, credit);
        }
    }
    // The assets side shows group amounts without their signs and five-cell blank rows. The
    // capital side shows account codes as they stand. No closing stock row is shown at this level.
    const Sheet sheet{.SheetLevel = Level::SubLedger,
                      .AssetsStyle = {.GroupLevel = Level::SubLedger,
                                      .AbsoluteGroupAmount = true,
                                      .BlankCells = 5},
                      .CapitalStyle = {.GroupLevel = Level::SubLedger, .LineDigits = 0},
                      .ClosingStock = std::nullopt,
                      .Result = ProfitOfYear(chart, sums)}; // GetProfitBS
    WriteSheet(report, *list, sheet, assets, capital, SubLedgerAccountCounts(chart, sums),
               progress);
}
