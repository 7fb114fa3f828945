// What the two period reports share.
#include "reports/PeriodReport.h"

#include "db/Sql.h"
#include "db/SqlName.h"
#include "layout/ReportTexts.h"
#include "reports/FinalRows.h"

#include <QSqlQuery>

#include <map>
#include <utility>

PeriodLevel PeriodLevelOf(const QString& text)
{
    return text == kPeriodLevelTexts[0] ? PeriodLevel::SubLedger : PeriodLevel::Account;
}

std::vector<PeriodAccount> ReadPeriodAccounts(const QSqlDatabase& db, const PeriodRange& range,
                                              int fyear, const PeriodChart& chart)
{
    // The rows before From count in the opening balance even when From lies after To.
    const bool fromAfterTo = QString::compare(range.From, range.To) > 0;
    SqlParams params{range.From, range.From, range.From, range.To, range.From, range.To, range.To,
                     range.To,   range.From, range.From, range.To, range.To,   range.To};
    params << fyear << (fromAfterTo ? range.From : range.To);
    const QString chartAccounts =
        QuoteName("Default") +
        " g INNER JOIN Ledger l ON l.DID = g.DID INNER JOIN SubLedger s ON s.LCode = l.Lcode "
        "INNER JOIN Acc a ON a.SubCode = s.SubCode WHERE " +
        (chart.Names == PeriodChart::By::Ledgers ? "l.Name" : "g.Name") + " IN (";
    const QString names = BindList(params, chart.Of);
    const QString years = chart.CurrentYearOnly ? "=" : "<=";
    const QString dates = fromAfterTo ? "<" : "<=";
    // The chart's accounts' lines are summed per account before the names are joined: grouped
    // by the names, PostgreSQL sorts every line of the accounts first.
    QSqlQuery q = RunSql(
        db,
        "SELECT l.Lcode, l.Name, s.SubCode, s.Name, a.Accode, a.Name, t.DrBefore, t.CrBefore, "
        "t.Dr, t.Cr, t.DrUpTo, t.CrUpTo, t.PBefore, t.SBefore, t.PUpTo, t.SUpTo, t.RowsUpTo FROM "
        "(SELECT m.Code, "
        "sum(CASE WHEN m.Date < ? THEN m.Debit END) AS DrBefore, "
        "sum(CASE WHEN m.Date < ? THEN m.Credit END) AS CrBefore, "
        "sum(CASE WHEN m.Date >= ? AND m.Date <= ? THEN m.Debit END) AS Dr, "
        "sum(CASE WHEN m.Date >= ? AND m.Date <= ? THEN m.Credit END) AS Cr, "
        "sum(CASE WHEN m.Date <= ? THEN m.Debit END) AS DrUpTo, "
        "sum(CASE WHEN m.Date <= ? THEN m.Credit END) AS CrUpTo, "
        "sum(CASE WHEN m.Date < ? THEN m.PQty END) AS PBefore, "
        "sum(CASE WHEN m.Date < ? THEN m.SQty END) AS SBefore, "
        "sum(CASE WHEN m.Date <= ? THEN m.PQty END) AS PUpTo, "
        "sum(CASE WHEN m.Date <= ? THEN m.SQty END) AS SUpTo, "
        "count(CASE WHEN m.Date <= ? THEN 1 END) AS RowsUpTo FROM Master m WHERE m.Fyear " +
            years + " ? AND m.Date " + dates + " ? AND m.Code IN (SELECT a.Accode FROM " +
            chartAccounts + names +
            ")) GROUP BY m.Code) t INNER JOIN Acc a ON a.Accode = t.Code INNER JOIN SubLedger s "
            "ON s.SubCode = a.SubCode INNER JOIN Ledger l ON l.Lcode = s.LCode ORDER BY "
            "s.SubCode, a.Accode",
        params);
    const auto number = [](const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); };
    std::vector<PeriodAccount> accounts;
    while (NextRow(q))
        accounts.push_back({.Lcode = q.value(0).toInt(),
                            .LedgerName = q.value(1).toString(),
                            .SubCode = q.value(2).toInt(),
                            .SubName = q.value(3).toString(),
                            .Accode = q.value(4).toInt(),
                            .Name = q.value(5).toString(),
                            .DrBefore = AmountOf(q.value(6)),
                            .CrBefore = AmountOf(q.value(7)),
                            .Dr = AmountOf(q.value(8)),
                            .Cr = AmountOf(q.value(9)),
                            .DrUpTo = AmountOf(q.value(10)),
                            .CrUpTo = AmountOf(q.value(11)),
                            .QtyBefore = number(q.value(12)) - number(q.value(13)),
                            .QtyUpTo = number(q.value(14)) - number(q.value(15)),
                            .HasRowsUpTo = q.value(16).toLongLong() > 0});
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
                            .Script = TextScript::Latin};
    };
    // The markers are legacy texts: the opening one stands before its amount, so that column
    // and the marker column take the legacy font.
    return {{.Heading = "l;=g+=", .WidthTwips = 600},
            {.Heading = "ljj/)f", .WidthTwips = 5400},
            {.Heading = "c=Nof= ;f/]sf]", .WidthTwips = 2200, .Align = LayoutAlign::Right},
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
