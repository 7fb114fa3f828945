// The periodic budget reports.
#include "reports/PeriodicBudget.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"

#include <QHash>
#include <QSqlQuery>

#include <utility>

namespace {

// The period-type texts in the legacy font. BudgetPeriodTypeTexts lists them in enum order, and
// BudgetPeriodTypeOf matches a text against them exactly. Changing one text therefore changes both
// the box item and the lookup.
const QString kMonthly = QStringLiteral("dfl;s");
const QString kQuarterly = QStringLiteral("q}dfl;s");
const QString kFourMonthly = QStringLiteral("rf}dfl;s");
const QString kHalfYearly = QStringLiteral("cw{ jflif{s");
const QString kYearly = QStringLiteral("jflif{s");

QString MonthKey(int year, int month)
{
    // The month is zero-padded to two digits so keys sort as strings and match the first seven
    // characters of a stored date: MonthKey(2000, 4) gives "2000÷04".
    return QString("%1\u00F7%2").arg(year).arg(month, 2, 10, QChar('0'));
}

// The months of the fiscal year in order: Y÷04 ... Y÷12, Y+1÷01 ... Y+1÷03.
QStringList YearMonths(int firstYear)
{
    QStringList months;
    // Months 4 to 12 fall in the first year and 13 to 15 wrap into the next: m = 13 gives
    // MonthKey(firstYear + 1, 1). The list always holds twelve keys.
    for (int m = 4; m <= 15; ++m)
        months << MonthKey(m <= 12 ? firstYear : firstYear + 1, m <= 12 ? m : m - 12);
    return months;
}

// The periods as runs of months, `length` months each, captioned in order.
std::vector<BudgetPeriod> Runs(int firstYear, const std::vector<int>& lengths,
                               const QStringList& captions)
{
    const QStringList months = YearMonths(firstYear);
    std::vector<BudgetPeriod> periods;
    int first = 0;
    // The lengths must add up to at most twelve, and there must be one caption per length. A zero
    // length would make run.last() act on an empty list.
    for (size_t i = 0; i < lengths.size(); ++i) {
        const QStringList run = months.mid(first, lengths[i]);
        // The end is the run's last month with day 32 appended, so `Date <= End` compares as
        // strings up to the end of that month. Quarterly with firstYear 2000 gives a first run
        // 2000÷04..2000÷06 ending "2000÷06÷32". EndIsMonth keeps its default of false.
        periods.push_back({captions[qsizetype(i)], run, run.last() + "\u00F732"});
        first += lengths[i];
    }
    return periods;
}

// The actual of an account in a period: the side's net of its months (of the whole year for
// the yearly period), 0 when negative.
struct AccountMonths {
    // Keyed by month key; first is the debit sum and second the credit sum. YearDr and YearCr also
    // take rows whose month is null, so they can exceed the total of ByMonth.
    QHash<QString, std::pair<Money, Money>> ByMonth; // Dr, Cr
    Money YearDr, YearCr;
};

Money SideNet(BudgetSide side, Money dr, Money cr)
{
    // Income nets credits over debits and every other side nets debits over credits. A negative
    // net is reported as 0.
    const Money net = side == BudgetSide::Income ? cr - dr : dr - cr;
    return net < Money() ? Money() : net;
}

Money PeriodActual(BudgetSide side, const AccountMonths* sums, const BudgetPeriod& period)
{
    // A null pointer means the account had no rows in the year, so every period's actual is 0.
    if (!sums)
        return {};
    // Only the yearly period has no months. It uses the year sums, which also count rows without a
    // date.
    if (period.Months.isEmpty())
        return SideNet(side, sums->YearDr, sums->YearCr);
    Money dr, cr;
    for (const QString& month : period.Months) {
        // A month with no rows for the account adds nothing to either side.
        const auto found = sums->ByMonth.constFind(month);
        if (found != sums->ByMonth.cend()) {
            dr += found->first;
            cr += found->second;
        }
    }
    return SideNet(side, dr, cr);
}

// The current year's debits and credits of the budgeted accounts, by account and month.
QHash<int, AccountMonths> ReadAccountMonths(const QSqlDatabase& db, int fyear)
{
    // One grouped query returns a row per account and month of the year, restricted to accounts
    // whose sub-ledger has Budget = 1. The month is the first seven characters of Date.
    QSqlQuery q = RunSql(db,
                         "SELECT m.Code, substr(m.Date, 1, 7), sum(m.Debit), sum(m.Credit) "
                         "FROM Master m INNER JOIN Acc a ON a.Accode = m.Code "
                         "INNER JOIN SubLedger s ON s.SubCode = a.SubCode "
                         "WHERE m.Fyear = ? AND s.Budget = 1 GROUP BY m.Code, substr(m.Date, 1, 7)",
                         {fyear});
    QHash<int, AccountMonths> sums;
    while (NextRow(q)) {
        // operator[] creates the account's entry on its first row, so the hash holds only accounts
        // that have rows in the year.
        AccountMonths& a = sums[q.value(0).toInt()];
        const Money dr = AmountOf(q.value(2)), cr = AmountOf(q.value(3));
        a.YearDr += dr;
        a.YearCr += cr;
        // A row with a null month still counts toward the year sums, but it gets no month entry.
        if (!q.value(1).isNull()) {
            auto& month = a.ByMonth[q.value(1).toString()];
            month.first += dr;
            month.second += cr;
        }
    }
    return sums;
}

QString ProgressText(Money total, Money budget)
{
    // Works in rupees: a total of 50 against a budget of 200 gives 50 × 100 / 200 = 25.
    return AmountText(RateOf(total.ToRupees() * 100, budget.ToRupees()));
}

// What a ledger or the report adds up: the budgets, the actual of each period and the row
// totals.
struct Sums {
    Money Budget;
    std::vector<Money> Periods;
    Money Total;

    // The period vector is sized once, so each index lines up with the order of BudgetPeriods.
    explicit Sums(size_t periods) : Periods(periods) {}
    // Adds the budget, the total and every period into one figure. closeLedger and the grand total
    // write their row only when this figure is above 0.
    Money All() const
    {
        Money all = Budget + Total;
        for (Money p : Periods)
            all += p;
        return all;
    }
    // Expects `other` to have at least as many periods as this object; here both are built from
    // periods.size().
    void Add(const Sums& other)
    {
        Budget += other.Budget;
        Total += other.Total;
        for (size_t i = 0; i < Periods.size(); ++i)
            Periods[i] += other.Periods[i];
    }
};

// Appends rows to a borrowed list, so the list must outlive this object. Blank and group rows are
// padded to columns_, while account, total and cash rows are built by appending cells. Their cell
// count must therefore agree with PeriodicBudgetColumns.
class PeriodicRows {
public:
    PeriodicRows(ReportRowList& rows, BudgetPeriodType type, int columns)
        : rows_(rows), yearly_(type == BudgetPeriodType::Yearly), columns_(columns)
    {
    }

    void Empty() { rows_.Add({.Cells = Cells(), .Kind = ReportRowKind::Blank}); }

    void Heading(int lcode, const QString& name)
    {
        QStringList cells = Cells();
        // Column 0 stays empty, column 1 gets kBlankCell, and the ledger name goes under the name
        // column.
        cells[1] = kBlankCell;
        cells[2] = name;
        rows_.Add({.Cells = cells, .Kind = ReportRowKind::Group, .Target = GroupTarget(lcode)});
    }

    void Account(const BudgetAccount& a, const std::vector<Money>& actuals, Money total)
    {
        // The code (padded by CodeText to five), the sort number, the name and the budget fill the
        // four fixed columns before the figures.
        QStringList cells{CodeText(a.Accode, 5), AmountText(a.SortNo), a.Name,
                          AmountText(a.Budget)};
        AddFigures(cells, actuals, total, a.Budget);
        rows_.Add(
            {.Cells = cells, .Kind = ReportRowKind::Account, .Target = AccountTarget(a.Accode)});
    }

    void Total(const QString& caption, const Sums& sums)
    {
        // An empty code and a kBlankCell sort number leave the caption alone in the name column.
        QStringList cells{QString(), kBlankCell, caption, AmountText(sums.Budget)};
        AddFigures(cells, sums.Periods, sums.Total, sums.Budget);
        rows_.Add({.Cells = cells, .Kind = ReportRowKind::Total});
    }

    void CashBank(Money opening, const std::vector<Money>& balances)
    {
        QStringList cells{QString(), kBlankCell, "gub÷a}s df}HbftM", AmountText(opening)};
        for (Money b : balances)
            cells << AmountText(b);
        // Every type but the yearly one repeats the last period's balance under the total column.
        // The final kBlankCell fills the progress column.
        if (!yearly_)
            cells << AmountText(balances.back());
        cells << kBlankCell;
        rows_.Add({.Cells = cells, .Kind = ReportRowKind::Total});
    }

private:
    QStringList Cells() const { return QStringList(columns_, QString()); }

    // The period figures, then (but for the yearly type, whose one period is the total) the
    // total, then the progress.
    void AddFigures(QStringList& cells, const std::vector<Money>& periods, Money total,
                    Money budget) const
    {
        for (Money p : periods)
            cells << AmountText(p);
        if (!yearly_)
            cells << AmountText(total);
        // Progress is taken from the row total, which for the yearly type equals its single
        // period.
        cells << ProgressText(total, budget);
    }

    ReportRowList& rows_;
    bool yearly_;
    int columns_;
};

} // namespace

QStringList BudgetPeriodTypeTexts()
{
    return {kMonthly, kQuarterly, kFourMonthly, kHalfYearly, kYearly};
}

BudgetPeriodType BudgetPeriodTypeOf(const QString& text)
{
    if (text == kMonthly)
        return BudgetPeriodType::Monthly;
    if (text == kQuarterly)
        return BudgetPeriodType::Quarterly;
    if (text == kFourMonthly)
        return BudgetPeriodType::FourMonthly;
    if (text == kHalfYearly)
        return BudgetPeriodType::HalfYearly;
    // Any text that matches none of the four above falls through to Yearly.
    return BudgetPeriodType::Yearly;
}

std::vector<BudgetPeriod> BudgetPeriods(BudgetPeriodType type, int firstYear)
{
    switch (type) {
    case BudgetPeriodType::Monthly: {
        std::vector<BudgetPeriod> periods;
        for (const QString& month : YearMonths(firstYear))
            periods.push_back({month, {month}, month, true});
        return periods;
    }
    case BudgetPeriodType::Quarterly:
        return Runs(firstYear, {3, 3, 3, 3},
                    QString("k|yd q}dfl;s_bf]>f] q}dfl;s_t]>f] q}dfl;s_rf}yf] q}dfl;s").split('_'));
    case BudgetPeriodType::FourMonthly:
        return Runs(firstYear, {4, 4, 4},
                    QString("k|yd r}dfl;s_bf]>f] r}dfl;s_t]>f] r}dfl;s").split('_'));
    case BudgetPeriodType::HalfYearly:
        // Each half-year caption puts a year number before a legacy word. firstYear 2000 captions
        // months 2000÷04..2000÷09 with 2000, and months 2000÷10..2001÷03 with 2001.
        return Runs(
            firstYear, {6, 6},
            {QString::number(firstYear) + " kf}if", QString::number(firstYear + 1) + " cfiff("});
    case BudgetPeriodType::Yearly:
        break;
    }
    // Reached only for Yearly: one period with no caption and no months, ending at day 32 of month
    // 03 of the next year. PeriodActual therefore uses the year sums for it.
    return {{QString(), {}, MonthKey(firstYear + 1, 3) + "\u00F732", false}};
}

std::vector<ReportColumn> PeriodicBudgetColumns(BudgetPeriodType type, int firstYear)
{
    // Figure values always show in the Latin script; only the heading's script varies, and it
    // defaults to legacy.
    const auto figure = [](const QString& heading, int width,
                           TextScript headingScript = TextScript::Legacy) {
        return ReportColumn{.Heading = heading,
                            .WidthTwips = width,
                            .Align = LayoutAlign::Right,
                            .Kind = ColumnKind::Figure,
                            .Script = TextScript::Latin,
                            .HeadingScript = headingScript};
    };
    // The account's code, hidden, and its sort number ("2.00"), kept as shown.
    std::vector<ReportColumn> columns{{.Heading = "l;=g+=",
                                       .Hidden = true,
                                       .Kind = ColumnKind::Code,
                                       .Script = TextScript::Latin},
                                      {.Heading = "l;=g+=",
                                       .WidthTwips = 1200,
                                       .Kind = ColumnKind::Code,
                                       .Script = TextScript::Latin},
                                      {.Heading = "ljj/)f", .WidthTwips = 4800},
                                      figure("jflif{s ah]^", 1800)};
    // The yearly type has just two figure columns after the budget: its one period, which is also
    // the total, and the progress.
    if (type == BudgetPeriodType::Yearly) {
        columns.push_back(figure("hDdf vr{", 1800));
        columns.push_back(figure("k|ult", 1800));
        return columns;
    }
    // The months are captioned by their keys, which the ordinary font shows.
    const TextScript periodScript =
        type == BudgetPeriodType::Monthly ? TextScript::Latin : TextScript::Legacy;
    // One 1600-wide column per period, in the order of BudgetPeriods. The row builders rely on
    // this order to place each actual.
    for (const BudgetPeriod& p : BudgetPeriods(type, firstYear))
        columns.push_back(figure(p.Caption, 1600, periodScript));
    columns.push_back(figure("hDdf ?=", 1800));
    columns.push_back(figure("k|ult", 1000));
    return columns;
}

int FirstYearOf(const QString& fyearFrom)
{
    // The first four characters are read as the year; QString::toInt gives 0 when they are not a
    // number.
    return fyearFrom.left(4).toInt();
}

std::vector<Money> CashBankBalances(const QSqlDatabase& db, const std::vector<BudgetPeriod>& ends)
{
    // With no ends there is nothing to query.
    if (ends.empty())
        return {};
    SqlParams params;
    QStringList sums;
    for (const BudgetPeriod& end : ends) {
        // Monthly ends compare the first seven characters of the date with the month key. Other
        // ends compare the whole date with a day-32 end.
        const QString cond = end.EndIsMonth ? "substr(m.Date, 1, 7) <= ?" : "m.Date <= ?";
        sums << "sum(CASE WHEN " + cond + " THEN m.Debit END)"
             << "sum(CASE WHEN " + cond + " THEN m.Credit END)";
        // Each end binds two placeholders, one for the debit condition and one for the credit
        // condition. The ledger name binds last, for `l.Name = ?`. This order must match the SQL
        // text.
        params << end.End << end.End;
    }
    params << CurrentAssetsLedgerName;
    const std::vector<SqlRow> rows =
        RowsSql(db,
                "SELECT " + sums.join(", ") +
                    " FROM Ledger l INNER JOIN SubLedger s ON s.LCode = l.Lcode "
                    "INNER JOIN Acc a ON a.SubCode = s.SubCode "
                    "INNER JOIN Master m ON m.Code = a.Accode WHERE l.Name = ? AND a.WB = 1",
                params);
    std::vector<Money> balances;
    // Column 2i holds the debits up to end i, and column 2i + 1 holds the credits. With three ends
    // the row has six sums, and balance 1 is column 2 minus column 3. If no row comes back, every
    // balance is 0.
    for (size_t i = 0; i < ends.size(); ++i)
        balances.push_back(rows.empty() ? Money()
                                        : AmountOf(rows[0][qsizetype(2 * i)]) -
                                              AmountOf(rows[0][qsizetype(2 * i + 1)]));
    return balances;
}

void BuildPeriodicBudget(const QSqlDatabase& db, const PeriodicBudgetRequest& request,
                         Report& report, const ReportProgress& progress)
{
    // Columns are set first because PeriodicRows pads its rows to their count.
    report.Columns = PeriodicBudgetColumns(request.Type, request.FirstYear);
    auto rows = std::make_shared<ReportRowList>();
    // The list is attached to the report before it is filled, so rows already added stay if a
    // later query throws.
    report.Rows = rows;

    if (progress)
        progress(QStringLiteral("Budget accounts"));
    const std::vector<BudgetAccount> accounts =
        ReadBudgetAccounts(db, request.Side, request.Order, BudgetGrouping::Ledger);
    const std::vector<BudgetPeriod> periods = BudgetPeriods(request.Type, request.FirstYear);
    if (progress)
        progress(QStringLiteral("Actuals by month"));
    // Actuals are selected by Fyear, while the month keys come from FirstYear. Both must describe
    // the same year for the keys to match.
    const QHash<int, AccountMonths> sums = ReadAccountMonths(db, request.Fyear);

    PeriodicRows out(*rows, request.Type, int(report.Columns.size()));
    Sums ledger(periods.size()), grand(periods.size());
    // Writes the ledger's total row only when its sums are above zero, and only then folds it into
    // the grand total. It always resets the ledger for the next group.
    const auto closeLedger = [&] {
        if (ledger.All() > Money()) {
            out.Total("hDdf /sd", ledger);
            grand.Add(ledger);
        }
        ledger = Sums(periods.size());
    };
    for (size_t i = 0; i < accounts.size(); ++i) {
        const BudgetAccount& a = accounts[i];
        // A new heading starts whenever GroupCode differs from the previous account's, so each
        // group's accounts must arrive together. The empty row goes only between groups, never
        // before the first.
        if (i == 0 || a.GroupCode != accounts[i - 1].GroupCode) {
            if (i > 0) {
                closeLedger();
                out.Empty();
            }
            out.Heading(a.GroupCode, a.GroupName);
        }
        const auto found = sums.constFind(a.Accode);
        const AccountMonths* months = found == sums.cend() ? nullptr : &*found;
        std::vector<Money> actuals;
        Money total;
        for (size_t p = 0; p < periods.size(); ++p) {
            // Each actual feeds both the row total and the ledger's sum at the same period index.
            actuals.push_back(PeriodActual(request.Side, months, periods[p]));
            total += actuals.back();
            ledger.Periods[p] += actuals.back();
        }
        ledger.Budget += a.Budget;
        ledger.Total += total;
        // The report's Budget takes every account's budget, including accounts in ledgers whose
        // total row is skipped.
        report.Budget += a.Budget;
        out.Account(a, actuals, total);
    }
    // With no accounts, no ledger was opened, so there is nothing to close.
    if (!accounts.empty())
        closeLedger();
    if (grand.All() > Money())
        out.Total("sÚn hDdf /sd", grand);
    if (request.Side == BudgetSide::Income) {
        if (progress)
            progress(QStringLiteral("Cash and bank balances"));
        std::vector<BudgetPeriod> ends{
            {QString(), {}, MonthKey(request.FirstYear, 3) + "\u00F732"}};
        ends.insert(ends.end(), periods.begin(), periods.end());
        std::vector<Money> balances = CashBankBalances(db, ends);
        const Money opening = balances.front();
        // Once the opening is removed, the remaining balances match the periods index for index.
        balances.erase(balances.begin());
        out.CashBank(opening, balances);
    }
    // The report always ends with an empty row, on either side.
    out.Empty();
}
