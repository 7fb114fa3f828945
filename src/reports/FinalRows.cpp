// What the rows of the final reports share.
#include "reports/FinalRows.h"

#include "layout/ReportTexts.h"

// The row's target is derived from its kind and code through ChartTarget, so a row can never name
// a chart entry of a kind other than its own.
ReportRow FinalRow(QStringList cells, ReportRowKind kind, qint64 code, CellStyle style)
{
    return {
        .Cells = std::move(cells), .Kind = kind, .Target = ChartTarget(kind, code), .Style = style};
}

RowTarget ChartTarget(ReportRowKind kind, qint64 code)
{
    switch (kind) {
    case ReportRowKind::Group:
        return GroupTarget(code);
    case ReportRowKind::SubLedger:
        return SubLedgerTarget(code);
    case ReportRowKind::Account:
        return AccountTarget(code);
    default:
        // Plain, total and any other kind open nothing: the target is of kind None, though it
        // still carries the code.
        return {TargetKind::None, code};
    }
}

std::shared_ptr<ReportRowList> StartFinalReport(Report& report, std::vector<ReportColumn> columns)
{
    // Resetting the whole report first drops any earlier columns, rows and totals.
    report = Report{};
    report.Columns = std::move(columns);
    auto rows = std::make_shared<ReportRowList>();
    // The report and the caller share this list, so rows the caller adds through the returned
    // pointer show in the report.
    report.Rows = rows;
    return rows;
}

QString WithCount(const QString& name, const std::optional<int>& count)
{
    return count ? name + CountMark(*count) : name;
}

GroupFold::Group& GroupFold::At(int code, const QString& name)
{
    // The map's operator[] creates an empty group the first time a code is seen. The name is
    // overwritten on every call, so the last name given wins.
    Group& g = groups_[code];
    g.Name = name;
    return g;
}

void GroupFold::Add(int code, const QString& name, int line, const QString& lineName, Money amount)
{
    // Add raises the listing and the shown amount together. BuildPLLedger calls At and AddLine
    // itself when the two must differ.
    Group& g = At(code, name);
    g.Listing += amount;
    g.Amount += amount;
    AddLine(g, line, lineName, amount);
}

void GroupFold::AddLine(Group& group, int line, const QString& lineName, Money amount)
{
    // A new line code starts at a zero amount, and amounts for a repeated line code add up.
    Line& l = group.Lines[line];
    l.Name = lineName;
    l.Amount += amount;
}
