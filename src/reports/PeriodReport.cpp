// What the two period reports share.
#include "reports/PeriodReport.h"

#include "accounts/ItemUnits.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "inventory/StockFigures.h"
#include "inventory/StockValuation.h"
#include "layout/ReportTexts.h"
#include "reports/FinalRows.h"

#include <QSqlQuery>

#include <algorithm>
#include <map>
#include <utility>

PeriodLevel PeriodLevelOf(const QString& text)
{
    return text == kPeriodLevelTexts[0] ? PeriodLevel::SubLedger : PeriodLevel::Account;
}

std::vector<PeriodAccount> ReadPeriodAccounts(const QSqlDatabase& db, const PeriodRange& range,
                                              int fyear, const PeriodChart& chart)
{
    // The rows before From count in the opening balance even when From lies after To. The
    // opening rows (year 0) count before From whatever their date: a range of the first year
    // opens with them and never moves them.
    const bool fromAfterTo = QString::compare(range.From, range.To) > 0;
    const QString opening = OpeningLineSql("m");
    SqlParams params{range.From, range.To, fyear, fromAfterTo ? range.From : range.To};
    const QString chartAccounts =
        QuoteName("Default") +
        " g INNER JOIN Ledger l ON l.DID = g.DID INNER JOIN SubLedger s ON s.LCode = l.Lcode "
        "INNER JOIN Acc a ON a.SubCode = s.SubCode WHERE " +
        (chart.Names == PeriodChart::By::Ledgers ? "l.Name" : "g.Name") + " IN (";
    const QString names = BindList(params, chart.Of);
    const QString years = chart.CurrentYearOnly ? "=" : "<=";
    const QString dates = fromAfterTo ? "<" : "<=";
    // Plain sums per account and side of From and To, folded below: a conditional sum per
    // figure compares every line's date a dozen times. The chart's accounts' lines are summed
    // per account before the names are joined: grouped by the names, PostgreSQL sorts every
    // line of the accounts first.
    // A stock item's quantities count in big units (UnitPair::BigQty): the lines of an item
    // whose pair converts are summed per unit.
    const UnitPairs pairs = ReadUnitPairs(db);
    const auto sql = [&](const UnitSumPart& part) {
        return "SELECT l.Lcode, l.Name, s.SubCode, s.Name, a.Accode, a.Name, t.Early, t.Dated, "
               "t.Dr, t.Cr, t.P, t.S, t.N, t.Unit FROM (SELECT x.Code, x.Early, x.Dated, "
               "max(x.Unit) AS Unit, sum(x.Debit) AS Dr, sum(x.Credit) AS Cr, sum(x.PQty) AS P, "
               "sum(x.SQty) AS S, count(*) AS N FROM (SELECT m.Code, CASE WHEN m.Date < ? OR " +
               opening + " THEN 1 ELSE 0 END AS Early, CASE WHEN m.Date <= ? OR " + opening +
               " THEN 1 ELSE 0 END AS Dated, " + part.Unit +
               " AS Unit, m.Debit, m.Credit, m.PQty, m.SQty FROM Master m WHERE m.Fyear " + years +
               " ? AND (m.Date " + dates + " ? OR " + opening +
               ") AND m.Code IN (SELECT a.Accode FROM " + chartAccounts + names + "))" +
               part.Items + ") x GROUP BY x.Code, x.Early, x.Dated" +
               (part.GroupBy.isEmpty() ? "" : ", x.Unit") +
               ") t INNER JOIN Acc a ON a.Accode = t.Code INNER JOIN SubLedger s ON s.SubCode = "
               "a.SubCode INNER JOIN Ledger l ON l.Lcode = s.LCode ORDER BY s.SubCode, a.Accode";
    };
    const auto number = [](const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); };
    // The sums of one account's groups are added before they are rounded to paisa, as the
    // engine would have added its lines.
    struct Sums {
        double Dr = 0, Cr = 0, P = 0, S = 0;
        void operator+=(const Sums& o)
        {
            Dr += o.Dr;
            Cr += o.Cr;
            P += o.P;
            S += o.S;
        }
    };
    Sums before, period, upTo; // of the account read so far
    std::vector<PeriodAccount> accounts;
    ForUnitSumParts(db, pairs, "m.Code", "m.Unit", sql, params, [&](const QSqlQuery& q) {
        const int accode = q.value(4).toInt();
        if (accounts.empty() || accounts.back().Accode != accode) {
            PeriodAccount& a = accounts.emplace_back();
            a.Lcode = q.value(0).toInt();
            a.LedgerName = q.value(1).toString();
            a.SubCode = q.value(2).toInt();
            a.SubName = q.value(3).toString();
            a.Accode = accode;
            a.Name = q.value(5).toString();
            before = period = upTo = {};
        }
        PeriodAccount& a = accounts.back();
        const bool early = q.value(6).toInt() != 0;
        const bool dated = q.value(7).toInt() != 0;
        const UnitPair pair = pairs.value(accode);
        const QString unit = q.value(13).toString();
        const Sums group{number(q.value(8)), number(q.value(9)),
                         pair.BigQty(number(q.value(10)), unit),
                         pair.BigQty(number(q.value(11)), unit)};
        if (early)
            before += group;
        else if (dated)
            period += group;
        if (dated) {
            upTo += group;
            a.HasRowsUpTo = a.HasRowsUpTo || q.value(12).toLongLong() > 0;
        }
        a.DrBefore = Money::FromRupeesChecked(before.Dr);
        a.CrBefore = Money::FromRupeesChecked(before.Cr);
        a.Dr = Money::FromRupeesChecked(period.Dr);
        a.Cr = Money::FromRupeesChecked(period.Cr);
        a.DrUpTo = Money::FromRupeesChecked(upTo.Dr);
        a.CrUpTo = Money::FromRupeesChecked(upTo.Cr);
        a.QtyBefore = before.P - before.S;
        a.QtyUpTo = upTo.P - upTo.S;
    });
    // The items with a pair were read after the others.
    std::stable_sort(accounts.begin(), accounts.end(), [](const auto& x, const auto& y) {
        return std::pair(x.SubCode, x.Accode) < std::pair(y.SubCode, y.Accode);
    });
    return accounts;
}

PeriodFigures& PeriodFigures::operator+=(const PeriodFigures& other)
{
    O += other.O;
    D += other.D;
    C += other.C;
    B += other.B;
    return *this;
}

bool MovesUpTo(const PeriodAccount& account)
{
    return !(account.DrUpTo + account.CrUpTo).IsZero();
}

std::vector<PeriodLine> AccountLines(const std::vector<PeriodAccount>& accounts,
                                     const std::function<bool(const PeriodAccount&)>& listed,
                                     const PeriodFiguresOf& figuresOf)
{
    std::vector<PeriodLine> lines;
    for (const PeriodAccount& a : accounts)
        if (listed(a))
            lines.push_back({a.SubCode, a.SubName, a.Accode, a.Name, figuresOf(a)});
    return lines;
}

std::vector<PeriodLine> SubLedgerLines(const std::vector<PeriodAccount>& accounts,
                                       const PeriodFiguresOf& figuresOf)
{
    struct Folded {
        PeriodLine Line;
        Money Listing; // the debits and credits up to To
    };
    std::map<std::pair<int, int>, Folded> subLedgers; // by ledger and sub-ledger code
    for (const PeriodAccount& a : accounts) {
        Folded& f = subLedgers[{a.Lcode, a.SubCode}];
        f.Line.GroupCode = a.Lcode;
        f.Line.GroupName = a.LedgerName;
        f.Line.Code = a.SubCode;
        f.Line.Name = a.SubName;
        f.Line.Figures += figuresOf(a);
        f.Listing += a.DrUpTo + a.CrUpTo;
    }
    std::vector<PeriodLine> lines;
    for (const auto& [key, f] : subLedgers)
        if (!f.Listing.IsZero())
            lines.push_back(f.Line);
    return lines;
}

std::vector<ReportColumn> PeriodReportColumns()
{
    const auto amount = [](const QString& heading, int width) {
        return ReportColumn{.Heading = heading,
                            .WidthTwips = width,
                            .Align = LayoutAlign::Right,
                            .Kind = ColumnKind::Figure,
                            .Script = TextScript::Latin};
    };
    // The markers are legacy texts: the opening one stands before its amount, so that column
    // and the marker column take the legacy font.
    return {{.Heading = "l;=g+=", .WidthTwips = 600, .Kind = ColumnKind::Code},
            {.Heading = "ljj/)f", .WidthTwips = 5400},
            {.Heading = "c=Nof= ;f/]sf]",
             .WidthTwips = 2200,
             .Align = LayoutAlign::Right,
             .Kind = ColumnKind::Figure},
            amount("*]lj^ /sd", 1800),
            amount("qm]l*^ /sd", 1800),
            amount("df}Hbft ?=", 1800),
            {.Heading = "s}lkmot", .WidthTwips = 1000}};
}

QString OpeningText(Money balance, bool withSign)
{
    return (balance >= Money() ? QStringLiteral(" *]") : QStringLiteral(" qm]")) +
           AmountText(withSign ? balance : balance.Abs());
}

QString EndMarker(bool debit)
{
    return debit ? kDebitMarker : kCreditMarker;
}

ReportRow PeriodSpacerRow()
{
    return BlankRow(7);
}

ReportRow PeriodHeadingRow(const QString& name, qint64 code)
{
    QStringList cells(7, kBlankCell);
    cells[1] = name;
    return {.Cells = cells, .Kind = ReportRowKind::Group, .Target = GroupTarget(code)};
}

ReportRow PeriodRuleRow()
{
    return RuleRow({6, 69, 21, 21, 21, 21, 8});
}

ReportRow PeriodRow(ReportRowKind kind, qint64 code, const QString& description,
                    const QString& opening, Money d, Money c, const QString& end,
                    const QString& endMarker)
{
    const bool line = kind == ReportRowKind::Account || kind == ReportRowKind::SubLedger;
    return {.Cells = {line ? QString() : kBlankCell, description, opening, AmountText(d),
                      AmountText(c), end, endMarker},
            .Kind = kind,
            .Target = ChartTarget(kind, code)};
}

QString PeriodLineText(const QString& name)
{
    return "  " + name;
}

ReportPrintRecipe PeriodPrintRecipe(const PeriodRange& range, const QString& fyearText,
                                    const PeriodPrint& print)
{
    ReportPrintRecipe recipe{.Fields = {"Remarks", "Opening", "Dr", "Cr", "Bal", "Status"},
                             .LeaveOutFirstCell = true,
                             .LeaveOutRules = print.LeaveOutRules,
                             .EmptyMessage = QStringLiteral("Record not found"),
                             .EmptyIcon = PromptIcon::Critical};
    recipe.HeaderLabels = {{"lblfund", "cf=a= " + fyearText},
                           {"LblDate", "ldltM " + range.From + " b]lv " + range.To}};
    if (print.Caption)
        recipe.HeaderLabels.emplace_back("LblCaption", *print.Caption);
    if (print.Month)
        recipe.HeaderLabels.emplace_back("LblMonth", *print.Month);
    return recipe;
}
