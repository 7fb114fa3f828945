// The monthly budget comparison.
#include "reports/MonthlyComparison.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "layout/CommonRows.h"
#include "layout/ReportTexts.h"
#include "reports/FinalRows.h"

#include <QSqlQuery>

#include <array>

namespace {

// One account's row as the query below fills it. Actual is signed so that a positive amount means
// earned for income and spent for expenditure. Budget comes from the Budget_Dr column for income
// and from Budget_Cr for expenditure.
struct ComparisonLine {
    int Accode = 0;
    QString Name;
    Money Actual;
    Money Budget;
};

// One top group's accounts, in query order. Actual, Budget and Balance start at zero and are only
// added to by AddSection, so each Section must go through AddSection exactly once before the net
// line reads its sums.
struct Section {
    QString Group;   // the top group's name
    QString Heading; // the first heading line
    QString Total;   // the total line's caption
    std::vector<ComparisonLine> Lines = {};
    Money Actual = {}, Budget = {}, Balance = {};
};

// Builds a six-cell row. The click target is derived from the kind and accode; accode stays 0 for
// rows that are not accounts.
ReportRow Line(const QString& code, const QString& number, const QString& particulars,
               const std::array<QString, 3>& amounts, ReportRowKind kind = ReportRowKind::Plain,
               qint64 accode = 0)
{
    return {.Cells = {code, number, particulars, amounts[0], amounts[1], amounts[2]},
            .Kind = kind,
            .Target = ChartTarget(kind, accode)};
}

ReportRow RuleLine()
{
    return RuleRow({6, 7, 46, 19, 19, 19});
}

// A total carries no code or serial. It shows only the caption and its three amounts, with kind
// Total.
ReportRow TotalLine(const QString& caption, Money actual, Money budget, Money balance)
{
    return Line(kBlankCell, kBlankCell, caption,
                {AmountText(actual), AmountText(budget), AmountText(balance)},
                ReportRowKind::Total);
}

void AddSection(ReportRowList& rows, Section& s)
{
    // The two heading lines are added even when the section has no lines. An empty section still
    // gets its rules and a total of zeros.
    rows.Add(Line(kBlankCell, kBlankCell, s.Heading, {kBlankCell, kBlankCell, kBlankCell}));
    rows.Add(Line(kBlankCell, kBlankCell, RuleText(46), {kBlankCell, kBlankCell, kBlankCell}));
    // The serial restarts for each section. The first account gets 1, which CodeText pads to three
    // digits.
    int number = 0;
    for (const ComparisonLine& line : s.Lines) {
        // The balance is what is left of the budget. For example, a budget of 5000 and an actual
        // of 3200 leave 1800; spending past the budget gives a negative balance.
        const Money balance = line.Budget - line.Actual;
        rows.Add(Line(QString::number(line.Accode), CodeText(++number, 3), line.Name,
                      {AmountText(line.Actual), AmountText(line.Budget), AmountText(balance)},
                      ReportRowKind::Account, line.Accode));
        // The sums are written into the caller's Section, which is why it is taken by non-const
        // reference. A second call with the same Section would double them.
        s.Actual += line.Actual;
        s.Budget += line.Budget;
        s.Balance += balance;
    }
    rows.Add(RuleLine());
    rows.Add(TotalLine(s.Total, s.Actual, s.Budget, s.Balance));
    rows.Add(RuleLine());
}

} // namespace

std::vector<ReportColumn> MonthlyComparisonColumns()
{
    const auto amount = [](const QString& heading) {
        return ReportColumn{.Heading = heading,
                            .WidthTwips = 2000,
                            .Align = LayoutAlign::Right,
                            .Kind = ColumnKind::Figure,
                            .Script = TextScript::Latin};
    };
    // The hidden code column comes first, matching the first cell of Line.
    return {{.Heading = "Code",
             .Hidden = true,
             .Kind = ColumnKind::Code,
             .Script = TextScript::Latin,
             .HeadingScript = TextScript::Latin},
            {.Heading = "l;=g+=",
             .WidthTwips = 800,
             .Kind = ColumnKind::Code,
             .Script = TextScript::Latin},
            {.Heading = "ljj/)f", .WidthTwips = 6600},
            amount("cfo÷Joo"),
            amount("ah]^ ;Ldf"),
            amount("ah]^ af+sL")};
}

void BuildMonthlyComparison(const QSqlDatabase& db, const MonthlyComparisonRequest& request,
                            Report& report, const ReportProgress& progress)
{
    const int fyear = request.Fyear;
    const QString& upToDate = request.UpToDate;
    report.Columns = MonthlyComparisonColumns();
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    // Each Section starts with no lines and zero sums. The loop below fills Lines, and AddSection
    // fills the sums.
    Section income{IncomeGroupName, "cfDbfgL÷cfo tkm{", "      hDdf cfDbfgLM"};
    Section expenditure{ExpenseGroupName, "vr{÷Joo tkm{", "      hDdf vr{M"};

    if (progress)
        progress(QStringLiteral("Budget comparison"));
    // One grouped query feeds both sections, with one row per account. Through the inner join with
    // Master, only accounts that have a row in the year dated up to the date, compared as text,
    // appear. Parameters bind in order: the two group names, the date, then the year. Ordering by
    // SubCode and Accode keeps chart order within each section.
    QSqlQuery q = RunSql(
        db,
        "SELECT g.Name, a.Accode, a.Name, a.Budget_Dr, a.Budget_Cr, sum(m.Debit), "
        "sum(m.Credit) FROM " +
            QuoteName("Default") +
            " g INNER JOIN Ledger l ON l.DID = g.DID "
            "INNER JOIN SubLedger s ON s.LCode = l.Lcode "
            "INNER JOIN Acc a ON a.SubCode = s.SubCode INNER JOIN Master m ON m.Code = a.Accode "
            "WHERE g.Name IN (?, ?) AND m.Date <= ? AND m.Fyear = ? "
            "GROUP BY g.Name, a.SubCode, a.Accode, a.Name, a.Budget_Dr, a.Budget_Cr "
            "ORDER BY a.SubCode, a.Accode",
        {income.Group, expenditure.Group, upToDate, fyear});
    while (NextRow(q)) {
        const bool isIncome = q.value(0).toString() == income.Group;
        // Debits and credits are folded by side. For example, an income account with credits of
        // 12000 and debits of 500 gets an actual of 11500.
        const Money dr = AmountOf(q.value(5)), cr = AmountOf(q.value(6));
        (isIncome ? income : expenditure)
            .Lines.push_back({q.value(1).toInt(), q.value(2).toString(),
                              isIncome ? cr - dr : dr - cr, AmountOf(q.value(isIncome ? 3 : 4))});
    }

    // Income must be added before the net line, because that line reads the sums AddSection fills
    // in.
    AddSection(*rows, income);
    AddSection(*rows, expenditure);
    // Each of the three figures is income less expenditure. For example, actuals of 11500 and 9000
    // give 2500.
    rows->Add(TotalLine("      hDdf km/sM", income.Actual - expenditure.Actual,
                        income.Budget - expenditure.Budget, income.Balance - expenditure.Balance));
    rows->Add(RuleLine());
}

ReportPrintRecipe MonthlyComparisonPrintRecipe(const QString& dateText)
{
    // LeaveOutFirstCell drops the hidden code, so the five remaining cells map onto the five
    // fields in order.
    return {.Fields = {"SN", "Name", "Amount", "Budget", "Diff"},
            .LeaveOutFirstCell = true,
            .SideMarksAsDrCr = true,
            .HeaderLabels = {{"lbldate", "ldltM " + dateText}},
            .OpenEmpty = true};
}
