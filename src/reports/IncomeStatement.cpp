// The income statement, folded in memory from the chart and the accounts' sums.
#include "reports/IncomeStatement.h"

#include "accounts/ChartNames.h"
#include "layout/ReportTexts.h"
#include "reports/BalanceQueries.h"
#include "reports/ChartSums.h"
#include "reports/FinalColumns.h"
#include "reports/FinalRows.h"

namespace {

const QString kIncomeHeading = QStringLiteral("cfDbfgL ljj/)F");
const QString kExpenseHeading = QStringLiteral("vr{ ljj/)f");
const QString kTotalCaption = QStringLiteral("hDdf /sd ?=");
const QString kSalesCaption = QStringLiteral("ljlqm ");
const QString kLossCaption = QStringLiteral("gf]S;fg lx;fa");
const QString kProfitCaption = QStringLiteral("gfkmf lx;fa");
const QString kCostOfSalesCaption = QStringLiteral("ljlqm nfutM ");
const QString kOpeningStockCaption = QStringLiteral("  ;Ú? df}Hbft");
const QString kPurchasesCaption = QStringLiteral("  v/Lb -hf]*\\g]_");
const QString kCostOfGoodsSoldMark = QStringLiteral(" -hf]*\\g]_");
const QString kClosingStockCaption = QStringLiteral("  clGtd dfn z]if -#^fpg]_");
constexpr int kCodeDigits = 4;

enum class Level { Ledger, SubLedger };

// The rows the groups count: the current year's, from the From date to the end date when
// periodic.
MasterRows GroupRows(const FinalPeriod& period, const QString& fromDate)
{
    MasterRows rows{.Fyear = period.Fyear};
    if (period.Periodic) {
        rows.FromDate = fromDate;
        rows.ToDate = period.EndDate;
    }
    return rows;
}

// A part's heading: a blank row, the bold heading and its rule under it; at ledger level with
// blank cells beyond the columns (six, five and five), which only the export shows.
void AddPartHeading(ReportRowList& rows, const QString& heading, Level level)
{
    const bool extra = level == Level::Ledger;
    rows.Add(BlankRow(extra ? 6 : 4));
    QStringList title{kBlankCell, heading, kBlankCell, kBlankCell};
    QStringList rule{kBlankCell, RuleText(44), kBlankCell, kBlankCell};
    if (extra) {
        title << kBlankCell;
        rule << kBlankCell;
    }
    rows.Add(FinalRow(title, ReportRowKind::Plain, 0, kHeadingStyle));
    rows.Add(FinalRow(rule));
}

// A part's close: its rule, the bold totals (the words in the amount column at ledger level,
// in the name column at sub-ledger level) and the rule again.
void AddPartTotal(ReportRowList& rows, Money total, Level level)
{
    const ReportRow rule = RuleRow({11, 44, 22, 22});
    rows.Add(rule);
    const QStringList totals =
        level == Level::Ledger
            ? QStringList{kBlankCell, kBlankCell, kTotalCaption, AmountText(total.Abs())}
            : QStringList{kBlankCell, kTotalCaption, kBlankCell, AmountText(total)};
    rows.Add(FinalRow(totals, ReportRowKind::Total, 0, kHeadingStyle));
    rows.Add(rule);
}

// A computed row in the group style: the caption and its amount in the total column.
ReportRow FigureRow(const QString& caption, Money amount)
{
    return FinalRow({kBlankCell, caption, kBlankCell, AmountText(amount)}, ReportRowKind::Plain, 0,
                    kGroupStyle);
}

// A row of the cost-of-sales breakdown: the figure in the amount column.
ReportRow BreakdownRow(const QString& code, const QString& caption, const QString& figure,
                       ReportRowKind kind = ReportRowKind::Plain, int subCode = 0)
{
    return FinalRow({code, caption, figure, kBlankCell}, kind, subCode);
}

// How a part shows its groups.
struct PartStyle {
    Level GroupLevel;
    int LineDigits; // 0: the code as it is
};

// The listed groups of the part with their lines and a blank row after each; gives the sum of
// their amounts with their signs (ledger level) or without (sub-ledger level).
Money AddGroups(ReportRowList& rows, const GroupFold& fold, const PartStyle& style,
                const ReportProgress& progress)
{
    const bool ledgers = style.GroupLevel == Level::Ledger;
    const ReportRowKind lineKind = ledgers ? ReportRowKind::SubLedger : ReportRowKind::Account;
    Money sum;
    for (const auto& [code, g] : fold.Groups()) {
        if (g.Listing.IsZero())
            continue;
        if (progress)
            progress(g.Name);
        rows.Add(FinalRow({ledgers ? kBlankCell : QString::number(code), g.Name, kBlankCell,
                           AmountText(g.Amount.Abs())},
                          ReportRowKind::Group, code, kGroupStyle));
        sum += ledgers ? g.Amount : g.Amount.Abs();
        for (const auto& [lineCode, line] : g.Lines)
            if (!line.Amount.IsZero())
                rows.Add(FinalRow({style.LineDigits ? CodeText(lineCode, style.LineDigits)
                                                    : QString::number(lineCode),
                                   "  " + line.Name, SignedAmountText(line.Amount), kBlankCell},
                                  lineKind, lineCode));
        rows.Add(BlankRow(4));
    }
    return sum;
}

Money ListedSum(const GroupFold& fold)
{
    Money sum;
    for (const auto& [code, g] : fold.Groups())
        if (!g.Listing.IsZero())
            sum += g.Amount;
    return sum;
}

// The closing stock of the breakdown, to deduct: its amount when above zero; otherwise the
// signed amount of its negation, so that nothing shows "-0.00_" and a negative stock its
// absolute amount.
QString ClosingStockText(Money closing)
{
    if (closing > Money())
        return AmountText(closing);
    if (closing.IsZero())
        return "-" + AmountText(closing) + "_";
    return AmountText(-closing);
}

} // namespace

void BuildPLLedger(const QSqlDatabase& db, const FinalRequest& request, Report& report,
                   const ReportProgress& progress)
{
    const FinalPeriod& period = request.Period;
    const QString& fromDate = request.FromDate;
    const QString& method = request.ValuationMethod;
    const auto rows = StartFinalReport(report, MakeColumnPL());
    const std::vector<ChartAccount> chart = ReadChartAccounts(db);
    const QHash<int, DebitCredit> sums = ReadDebitCreditSums(db, GroupRows(period, fromDate));
    GroupFold income, expense;
    std::map<int, GroupFold::Line> costOfGoodsSold;
    for (const ChartAccount& a : chart) {
        const auto found = sums.constFind(a.Accode);
        if (found == sums.cend())
            continue;
        if (a.IsCostOfGoodsSold) {
            GroupFold::Line& line = costOfGoodsSold[a.SubCode];
            line.Name = a.SubName;
            line.Amount += found->DebitBalance();
        }
        if (!a.Lcode)
            continue;
        if (a.GroupName == IncomeGroupName) {
            income.Add(*a.Lcode, a.LedgerName, a.SubCode, a.SubName, found->CreditBalance());
        } else if (a.GroupName == ExpenseGroupName) {
            GroupFold::Group& g = expense.At(*a.Lcode, a.LedgerName);
            if (!a.IsCostOfGoodsSold) {
                g.Listing += found->DebitBalance();
                g.Amount += found->DebitBalance();
            }
            GroupFold::AddLine(g, a.SubCode, a.SubName, found->DebitBalance());
        }
    }

    if (progress)
        progress(StockLedgerName);
    const TradingFigures trading = ReadTradingFigures(db, period);
    const auto [closingValue, opening] = ReadFinalStock(db, period, method);
    const Money closing = Money::FromRupeesChecked(closingValue);
    const Money costOfSales =
        Money::FromRupeesChecked(trading.Purchases.ToRupees() + opening +
                                 trading.CostOfGoodsSold.DebitBalance().ToRupees() - closingValue);
    // The result that makes the two part totals agree.
    const Money result = ListedSum(income) + trading.Sales - ListedSum(expense) - costOfSales;

    AddPartHeading(*rows, kIncomeHeading, Level::Ledger);
    const PartStyle style{Level::Ledger, kCodeDigits};
    Money incomeTotal = AddGroups(*rows, income, style, progress);
    rows->Add(FigureRow(kSalesCaption, trading.Sales));
    incomeTotal += trading.Sales;
    rows->Add(BlankRow(4));
    if (result < Money()) {
        rows->Add(FigureRow(kLossCaption, -result));
        incomeTotal -= result;
    }
    AddPartTotal(*rows, incomeTotal, Level::Ledger);

    AddPartHeading(*rows, kExpenseHeading, Level::Ledger);
    Money expenseTotal = AddGroups(*rows, expense, style, progress);
    rows->Add(FigureRow(kCostOfSalesCaption, costOfSales));
    expenseTotal += costOfSales;
    rows->Add(BreakdownRow(kBlankCell, kOpeningStockCaption, AmountText(opening)));
    rows->Add(BreakdownRow(kBlankCell, kPurchasesCaption, AmountText(trading.Purchases)));
    for (const auto& [code, line] : costOfGoodsSold)
        if (!line.Amount.IsZero())
            rows->Add(BreakdownRow(QString::number(code), "  " + line.Name + kCostOfGoodsSoldMark,
                                   AmountText(line.Amount), ReportRowKind::SubLedger, code));
    rows->Add(BreakdownRow(kBlankCell, kClosingStockCaption, ClosingStockText(closing)));
    if (result > Money()) {
        rows->Add(FigureRow(kProfitCaption, result));
        expenseTotal += result;
    }
    AddPartTotal(*rows, expenseTotal, Level::Ledger);
    report.TotalCr = incomeTotal.Abs();
    report.TotalDr = expenseTotal.Abs();
}

void BuildPLAc(const QSqlDatabase& db, const FinalRequest& request, Report& report,
               const ReportProgress& progress)
{
    const FinalPeriod& period = request.Period;
    const QString& fromDate = request.FromDate;
    const auto rows = StartFinalReport(report, MakeColumnPL());
    const std::vector<ChartAccount> chart = ReadChartAccounts(db);
    const QHash<int, DebitCredit> sums = ReadDebitCreditSums(db, GroupRows(period, fromDate));
    GroupFold income, expense;
    Money result; // GetProfitPL
    for (const ChartAccount& a : chart) {
        const auto found = sums.constFind(a.Accode);
        if (found == sums.cend() || !a.Lcode)
            continue;
        if (a.GroupName == IncomeGroupName)
            income.Add(a.SubCode, a.SubName, a.Accode, a.Name, found->CreditBalance());
        else if (a.GroupName == ExpenseGroupName)
            expense.Add(a.SubCode, a.SubName, a.Accode, a.Name, found->DebitBalance());
        else
            continue;
        result += found->CreditBalance();
    }

    AddPartHeading(*rows, kIncomeHeading, Level::SubLedger);
    Money incomeTotal = AddGroups(*rows, income, {Level::SubLedger, 0}, progress);
    if (result < Money()) {
        rows->Add(FigureRow(kLossCaption, -result));
        incomeTotal -= result;
    }
    AddPartTotal(*rows, incomeTotal, Level::SubLedger);

    AddPartHeading(*rows, kExpenseHeading, Level::SubLedger);
    Money expenseTotal = AddGroups(*rows, expense, {Level::SubLedger, kCodeDigits}, progress);
    if (result > Money()) {
        rows->Add(FigureRow(kProfitCaption, result));
        expenseTotal += result;
    }
    AddPartTotal(*rows, expenseTotal, Level::SubLedger);
    report.TotalCr = incomeTotal;
    report.TotalDr = expenseTotal;
}
