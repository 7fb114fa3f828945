// The budget sheet.
#include "reports/BudgetSheet.h"

#include "db/Sql.h"
#include "db/Transaction.h"
#include "layout/ReportTexts.h"

#include <QRegularExpression>

namespace {

// One cell per column of Columns(): four shown, two hidden.
constexpr int kCells = 6;
const QString kNoSortNo = QStringLiteral("...");

BudgetSheetLine BlankLine()
{
    return {};
}

// A Null or empty stored sort number shows as kNoSortNo; any other value shows as its stored text.
QString SortNoText(const QVariant& stored)
{
    return stored.isNull() || stored.toString().isEmpty() ? kNoSortNo : stored.toString();
}

} // namespace

std::vector<ReportColumn> BudgetSheet::Columns()
{
    // The code, the name, the sort number and the budget; hidden, the line's sub-ledger and
    // group.
    return {{.Heading = "sf]*",
             .WidthTwips = 1200,
             .Kind = ColumnKind::Code,
             .Script = TextScript::Latin},
            {.Heading = "ljj/)f", .WidthTwips = 7500},
            {.Heading = "sf]*",
             .WidthTwips = 2000,
             .Align = LayoutAlign::Right,
             .Kind = ColumnKind::Figure,
             .Script = TextScript::Latin},
            {.Heading = "/sd ?=",
             .WidthTwips = 3000,
             .Align = LayoutAlign::Right,
             .Kind = ColumnKind::Figure,
             .Script = TextScript::Latin},
            {.Hidden = true, .Kind = ColumnKind::Code, .Script = TextScript::Latin},
            {.Hidden = true, .Kind = ColumnKind::Code, .Script = TextScript::Latin}};
}

// Row 0 is always a blank line, so the first heading sits at row 1.
BudgetSheet::BudgetSheet(BudgetSide side) : side_(side), lines_{BlankLine()} {}

BudgetSheet::BudgetSheet(BudgetSide side, const std::vector<BudgetAccount>& accounts)
    : BudgetSheet(side)
{
    // With two accounts in group 10 and one in group 20, the rows are: 0 blank, 1 heading 10, 2
    // and 3 accounts, 4 blank, 5 heading 20, 6 account, 7 blank.
    int heading = -1;
    for (size_t i = 0; i < accounts.size(); ++i) {
        const BudgetAccount& a = accounts[i];
        if (i == 0 || a.GroupCode != accounts[i - 1].GroupCode) {
            if (i > 0)
                lines_.push_back(BlankLine());
            // The heading's index is taken before it is pushed, so its Heading field is its own
            // row and each following account points back to it.
            heading = int(lines_.size());
            lines_.push_back({.LineKind = BudgetSheetLine::Kind::Heading,
                              .SubCode = a.GroupCode,
                              .Name = a.GroupName,
                              .SortText = SortNoText(a.GroupSortNo),
                              .Heading = heading});
        }
        lines_.push_back({.LineKind = BudgetSheetLine::Kind::Account,
                          .SubCode = a.SubCode,
                          .Accode = a.Accode,
                          .Name = a.Name,
                          .SortNo = a.SortNo,
                          .Amount = a.Budget,
                          .Heading = heading});
        // Each budget is added to its heading as it is read, so headings show their group totals
        // before any edit.
        lines_[size_t(heading)].Amount += a.Budget;
    }
    lines_.push_back(BlankLine());
}

const BudgetSheetLine* BudgetSheet::At(int row) const
{
    return row >= 0 && row < int(lines_.size()) ? &lines_[size_t(row)] : nullptr;
}

bool BudgetSheet::IsAccountRow(int row) const
{
    const BudgetSheetLine* line = At(row);
    return line && line->LineKind == BudgetSheetLine::Kind::Account;
}

bool BudgetSheet::IsEditable(int row, int column) const
{
    return IsAccountRow(row) && (column == kBudgetSortColumn || column == kBudgetAmountColumn);
}

bool BudgetSheet::Commit(int row, int column, const QString& text)
{
    // The text is parsed before the editability check, but nothing changes unless both pass.
    const std::optional<Money> figure = AmountIn(text, BudgetCellFigure(column));
    if (!IsEditable(row, column) || !figure)
        return false;
    BudgetSheetLine& line = lines_[size_t(row)];
    if (column == kBudgetSortColumn) {
        // The sort number is parsed by the amount rules and kept as rupees, so it carries at most
        // two decimals.
        line.SortNo = figure->ToRupees();
        return true;
    }
    // Only the difference is added to the heading: changing 100 to 150 under a heading of 300
    // makes it 350, which keeps each heading equal to its accounts' sum.
    lines_[size_t(line.Heading)].Amount += *figure - line.Amount;
    line.Amount = *figure;
    return true;
}

double BudgetSheet::CellFigure(int row, int column) const
{
    // Non-editable cells return 0 before lines_ is indexed, so out-of-range rows are never
    // touched.
    if (!IsEditable(row, column))
        return 0;
    const BudgetSheetLine& line = lines_[size_t(row)];
    return column == kBudgetSortColumn ? line.SortNo : line.Amount.ToRupees();
}

Money BudgetSheet::GroupTotal(int headingRow) const
{
    const BudgetSheetLine* line = At(headingRow);
    // A non-heading row or one out of range gives a zero Money.
    return line && line->LineKind == BudgetSheetLine::Kind::Heading ? line->Amount : Money();
}

Money BudgetSheet::GrandTotal() const
{
    // Only account lines are summed; adding heading lines as well would count each budget twice.
    Money total;
    for (const BudgetSheetLine& line : lines_)
        if (line.LineKind == BudgetSheetLine::Kind::Account)
            total += line.Amount;
    return total;
}

int BudgetSheet::CellCount(int row) const
{
    // Every existing row, blank ones included, reports all six cells.
    return At(row) ? kCells : 0;
}

QString BudgetSheet::Cell(int row, int cell) const
{
    const BudgetSheetLine* line = At(row);
    if (!line || line->LineKind == BudgetSheetLine::Kind::Blank)
        return {};
    // The hidden heading row counts the caption row as row 0, as the grid does.
    const QString headingRow = QString::number(line->Heading + 1);
    // A heading leaves its code cell blank and its hidden sub-ledger cell empty. Its hidden
    // heading cell names its own row.
    if (line->LineKind == BudgetSheetLine::Kind::Heading) {
        switch (cell) {
        case 0:
            return kBlankCell;
        case 1:
            return line->Name;
        case 2:
            return line->SortText;
        case 3:
            return AmountText(line->Amount);
        case 5:
            return headingRow;
        default:
            return {};
        }
    }
    switch (cell) {
    case 0:
        // Account codes are padded to five digits.
        return CodeText(line->Accode, 5);
    case 1:
        return line->Name;
    case 2:
        return StoredFigureText(line->SortNo);
    case 3:
        return AmountText(line->Amount);
    case 4:
        return QString::number(line->SubCode);
    case 5:
        return headingRow;
    default:
        return {};
    }
}

ReportRowKind BudgetSheet::Kind(int row) const
{
    const BudgetSheetLine* line = At(row);
    if (!line || line->LineKind == BudgetSheetLine::Kind::Blank)
        return ReportRowKind::Blank;
    return line->LineKind == BudgetSheetLine::Kind::Heading ? ReportRowKind::SubLedger
                                                            : ReportRowKind::Account;
}

RowTarget BudgetSheet::Target(int row) const
{
    const BudgetSheetLine* line = At(row);
    if (!line)
        return {};
    switch (line->LineKind) {
    case BudgetSheetLine::Kind::Account:
        return AccountTarget(line->Accode);
    case BudgetSheetLine::Kind::Heading:
        return SubLedgerTarget(line->SubCode);
    case BudgetSheetLine::Kind::Blank:
        break;
    }
    // A blank line falls through to a target of no kind, carrying SubCode 0.
    return {TargetKind::None, line->SubCode};
}

ExportTable BudgetSheet::Exported(const QString& officeName) const
{
    std::vector<ReportColumn> shown = Columns();
    // Cutting to the first four columns drops the hidden sub-ledger and heading cells, so the
    // export reads only the shown cells of each row.
    shown.resize(4);
    return BudgetDetailsExport(officeName, shown, *this, GrandTotal());
}

double LeadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    int end = 0;
    // A sign counts only as the first character after trimming.
    if (end < t.size() && (t[end] == '-' || t[end] == '+'))
        ++end;
    bool digits = false, point = false;
    // ASCII digits and the first point extend the number; anything else ends it, so "1.2.3" reads
    // 1.2 and " -.5" reads -0.5.
    for (; end < t.size(); ++end) {
        if (t[end].isDigit() && t[end].unicode() < 128)
            digits = true;
        else if (t[end] == '.' && !point)
            point = true;
        else
            break;
    }
    // A sign or point without any digit, as in "+" or ".", gives 0.
    return digits ? t.left(end).toDouble() : 0.0;
}

const FigureBox& BudgetCellFigure(int column)
{
    // Any column other than the sort column, a non-editable one included, gets the amount box;
    // Commit checks editability itself.
    return column == kBudgetSortColumn ? kBudgetSortCell : kBudgetAmountCell;
}

ExportTable BudgetDetailsExport(const QString& officeName, std::vector<ReportColumn> columns,
                                const ReportRows& rows, Money total)
{
    ExportTable table;
    table.AddLine(officeName, TextScript::Legacy);
    table.AddLine(QStringList());
    table.AddLine(QStringLiteral("Budget Details:"), TextScript::Latin);
    // The loop runs from the end, so each caption is compared with its predecessor before that one
    // is cleared: captions A, A, A become A, empty, empty.
    for (size_t c = columns.size(); c-- > 1;)
        if (columns[c].Heading == columns[c - 1].Heading)
            columns[c].Heading.clear();
    AddHeadingLine(table, columns);
    const std::vector<ExportColumn> cells = ExportCellColumns(columns);
    for (int r = 0; r < rows.RowCount(); ++r) {
        QStringList line;
        for (int c = 0; c < int(columns.size()); ++c)
            line << rows.Cell(r, c);
        table.AddLine(line, cells);
    }
    const ExportColumn latin{ColumnKind::Text, TextScript::Latin};
    // The total stands in the fourth cell, under the amount column of the budget sheet's shown
    // columns.
    table.AddLine({{}, QStringLiteral("Total: "), {}, GeneralNumber(total.ToRupees())},
                  {latin, latin, latin, {ColumnKind::Figure, TextScript::Latin}});
    return table;
}

int SaveBudgetSheet(const QSqlDatabase& db, const BudgetSheet& sheet)
{
    const QString sql = sheet.Side() == BudgetSide::Income
                            ? "UPDATE Acc SET Budget_Dr = ?, SortNo = ? WHERE Accode = ?"
                            : "UPDATE Acc SET Budget_Cr = ?, SortNo = ? WHERE Accode = ?";
    // Commit is reached only after every update has run, so an update that throws leaves the
    // transaction uncommitted.
    Transaction transaction(db);
    int written = 0;
    for (const BudgetSheetLine& line : sheet.Lines()) {
        // Blank and heading lines are skipped, so a heading's total is never stored.
        if (line.LineKind != BudgetSheetLine::Kind::Account)
            continue;
        // The values are bound in the order of the placeholders: budget, sort number, account
        // code.
        RunSql(db, sql, {line.Amount.ToRupees(), line.SortNo, line.Accode});
        ++written;
    }
    transaction.Commit();
    return written;
}

QString EmptyBudgetNote(BudgetSide side)
{
    const QString groups = side == BudgetSide::Income
                               ? "the income or the capital and liabilities group"
                               : "the expenditure, the assets or the capital and liabilities group";
    return "No account of this side is on the annual budget. The sheet lists the accounts of the "
           "sub-ledgers ticked for it: in the accounts editor (Windows > Ledgers/Accounts), "
           "choose a sub-ledger of " +
           groups +
           ", tick \"include in the annual budget\" (the tick above \"Behaves as general bill "
           "pad.\"), save it and Show again.";
}
