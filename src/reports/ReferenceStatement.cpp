// The reference account statement.
#include "reports/ReferenceStatement.h"

#include "accounts/ChartNames.h"
#include "accounts/ItemUnits.h"
#include "db/BulkRows.h"
#include "db/CodeRuns.h"
#include "db/OfficeSchema.h"
#include "db/PrefixMatch.h"
#include "db/Sql.h"
#include "inventory/StockFigures.h"
#include "layout/LineRows.h"
#include "layout/ReportTexts.h"

#include <map>
#include <memory>
#include <vector>

namespace {

// Every row holds this many cells, and the rules have one length per column.
constexpr int kColumns = 10;
const CellStyle kBold{.Bold = true};
const std::vector<int> kRuleLengths = {7, 15, 41, 41, 9, 9, 20, 20, 20, 8};

QString Amount(Money amount)
{
    return AmountText(amount, kAmountMask);
}

// A quantity or rate: "0.00" when above zero, else a blank.
QString Positive(double value)
{
    // Zero and negative values show as blank cells.
    return value > 0 ? AmountText(value) : kBlankCell;
}

// A row's debit and credit, and the balance and side after it, in cells 6 to 9.
void PutSums(QStringList& cells, Money dr, Money cr, Money balance, const QString& side)
{
    cells[6] = Amount(dr);
    cells[7] = Amount(cr);
    // The balance is shown by its size, and its side goes in the last cell.
    cells[8] = Amount(balance.Abs());
    cells[9] = side;
}

// What closes a group or the report: a rule, the bold total row, a rule.
std::vector<ReportRow> TotalRows(const QString& caption, Money dr, Money cr, const QString& side)
{
    QStringList cells(kColumns, kBlankCell);
    cells[2] = caption;
    // The balance of a total row is dr - cr, and its side comes from the caller.
    PutSums(cells, dr, cr, dr - cr, side);
    return {RuleRow(kRuleLengths),
            {.Cells = cells, .Kind = ReportRowKind::Total, .Style = kBold},
            RuleRow(kRuleLengths)};
}

const QString kTotalText = QStringLiteral("       hDdfM");

// The debtor and creditor ledgers' accounts, as a condition on an account code column.
QString IsDebtorOrCreditor(const QString& column, SqlParams& params)
{
    // The two ledger names are appended to params in call order. The condition must therefore be
    // built where its two "?" fall among the statement's placeholders.
    params << DebtorsLedgerName << CreditorsLedgerName;
    return column +
           " IN (SELECT Acc.Accode FROM Ledger JOIN SubLedger ON SubLedger.LCode = Ledger.Lcode "
           "JOIN Acc ON Acc.SubCode = SubLedger.SubCode WHERE Ledger.Name IN (?, ?))";
}

// What a column holds: the voucher or code, the date, two texts, the quantity, rate, debit,
// credit and balance, the status.
ColumnKind ReferenceKind(int column)
{
    // Column 0 holds a code and column 1 a date. Columns 4 to 8 hold figures, and columns 2, 3 and
    // 9 hold text.
    if (column == 0)
        return ColumnKind::Code;
    if (column == 1)
        return ColumnKind::Date;
    return column >= 4 && column <= 8 ? ColumnKind::Figure : ColumnKind::Text;
}

} // namespace

std::vector<ReportColumn> ReferenceLoadColumns()
{
    // These headings are Latin and only the amounts are right-aligned, whereas ReferenceColumns
    // right-aligns columns 4 to 8.
    const QStringList headings = {"VNO",  "Date",  "Particulars", "VType",   "Qty",
                                  "Rate", "Debit", "Credit",      "Balance", "Status"};
    const int widths[kColumns] = {1200, 1800, 4200, 1000, 1000, 1400, 1600, 1600, 1600, 600};
    std::vector<ReportColumn> columns;
    for (int c = 0; c < kColumns; ++c)
        columns.push_back({.Heading = headings[c],
                           .WidthTwips = widths[c],
                           .Align = c >= 6 && c <= 8 ? LayoutAlign::Right : LayoutAlign::Left,
                           .Kind = ReferenceKind(c),
                           .HeadingScript = TextScript::Latin});
    return columns;
}

std::vector<ReportColumn> ReferenceColumns(ReferenceMode mode)
{
    // Only the first heading depends on the mode.
    const QStringList headings = {mode == ReferenceMode::Summary ? "sf]*" : "ef}+g+=",
                                  "ldlt",
                                  "ljj/)f",
                                  "k|of]hg",
                                  "kl/df)f",
                                  "b/",
                                  "*]lj^",
                                  "qm]l*^",
                                  "af+sL",
                                  "s}lkmot"};
    const int widths[kColumns] = {1200, 1500, 4200, 4200, 1000, 1400, 1800, 1800, 1600, 1000};
    std::vector<ReportColumn> columns;
    for (int c = 0; c < kColumns; ++c)
        columns.push_back({.Heading = headings[c],
                           .WidthTwips = widths[c],
                           .Align = c >= 4 && c <= 8 ? LayoutAlign::Right : LayoutAlign::Left,
                           .Kind = ReferenceKind(c)});
    // The details' voucher references ("A0012") are Latin; the summary's codes stay legacy.
    if (mode == ReferenceMode::Details)
        columns.front().Script = TextScript::Latin;
    return columns;
}

std::vector<AccountChoice> LoadKosh(const QSqlDatabase& db)
{
    std::vector<AccountChoice> funds;
    // Gives the accounts of the fund ledger as name and code pairs, ordered by name and then code.
    for (const SqlRow& row :
         RowsSql(db,
                 "SELECT Acc.Name, Acc.Accode FROM Ledger JOIN SubLedger ON SubLedger.LCode = "
                 "Ledger.Lcode JOIN Acc ON Acc.SubCode = SubLedger.SubCode WHERE Ledger.Name = ? "
                 "ORDER BY Acc.Name, Acc.Accode",
                 {FundAccountLedgerName}))
        funds.push_back({row.at(0).toString(), row.at(1).toInt()});
    return funds;
}

QStringList ReferenceAccountNames(const QSqlDatabase& db, const QString& typed)
{
    SqlParams params;
    // The ledger names are bound before the prefix's value, matching the order of the placeholders
    // in the statement.
    const QString among = IsDebtorOrCreditor("Acc.Accode", params);
    const SqlCondition begins = BeginsWith("Acc.Name", ColumnWidth("Acc", "Name"), typed, true);
    params << begins.Value;
    QStringList names;
    for (const SqlRow& row : RowsSql(db,
                                     "SELECT Acc.Name FROM Acc WHERE " + among + " AND " +
                                         begins.Sql + " ORDER BY Acc.Name",
                                     params))
        names << row.at(0).toString();
    return names;
}

namespace {

void BuildReferenceSummary(const QSqlDatabase& db, const StatementDates& dates, Report& report)
{
    report.Columns = ReferenceColumns(ReferenceMode::Summary);
    const auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;

    // The references' codes are read first and bound as values: asked for through the ledgers
    // in the same statement, PostgreSQL reads the whole table instead of the references' lines
    // through their index. The lines are summed before the names are joined: with the chart
    // joined first, the embedded engine walks every account's lines of the range.
    SqlParams names;
    // Codes come ascending, so runs taken in order keep the references ascending across runs.
    std::vector<int> codes;
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT Acc.Accode FROM Acc WHERE " + IsDebtorOrCreditor("Acc.Accode", names) +
                     " ORDER BY Acc.Accode",
                 names))
        codes.push_back(r.at(0).toInt());
    // In runs of codes, each ordered by reference and account, one after the other in the
    // references' order: the engines limit the values one statement binds. Each run is planned
    // with its own values: a plan kept for any values read every line of the range.
    struct SummaryLine {
        int Reference;
        QString ReferenceName;
        int Code;
        QString Name;
        double Quantity; // out less in
        Money Debit, Credit;
    };
    // An item's quantity counts in big units: the lines of an item whose pair converts are
    // summed per unit, and each run's rows are put in order again.
    const UnitPairs pairs = ReadUnitPairs(db);
    std::vector<SummaryLine> read;
    // Each run binds its own list of codes followed by the two dates, in the order of the
    // statement's placeholders.
    ForCodeRuns(codes, [&](std::span<const int> run) {
        SqlParams params;
        const QString marks = BindList(params, run);
        params << dates.From << dates.To;
        // The map orders each run's lines by reference and then account. It also merges the parts
        // that ForUnitSumParts reads separately for the same pair.
        std::map<std::pair<int, int>, SummaryLine> lines;
        ForUnitSumParts(
            db, pairs, "Master.Code", "Master.Unit",
            [&](const UnitSumPart& part) {
                // One statement is built for each part. The part supplies its unit expression, its
                // item condition and its extra grouping.
                return "SELECT t.aCode, Ref.Name, t.Code, Acc.Name, t.PQty, t.SQty, t.Debit, "
                       "t.Credit, t.Unit FROM (SELECT Master.aCode, Master.Code, " +
                       part.Unit +
                       " AS Unit, sum(Master.PQty) AS PQty, sum(Master.SQty) AS SQty, "
                       "sum(Master.Debit) AS Debit, sum(Master.Credit) AS Credit FROM Master "
                       "WHERE Master.aCode IN (" +
                       marks + ") AND Master.Date >= ? AND Master.Date <= ?" + part.Items +
                       " GROUP BY Master.aCode, Master.Code" + part.GroupBy +
                       ") t JOIN Acc ON Acc.Accode = t.Code JOIN Acc Ref ON Ref.Accode = t.aCode";
            },
            params,
            [&](const QSqlQuery& q) {
                const int reference = q.value(0).toInt();
                const int code = q.value(2).toInt();
                const UnitPair pair = pairs.value(code);
                const QString unit = q.value(8).toString();
                // Outgoing less incoming, each converted to big units by the item's pair. For
                // example, SQty 10 and PQty 4 in the same unit give 6.
                const double quantity = pair.BigQty(q.value(5).toDouble(), unit) -
                                        pair.BigQty(q.value(4).toDouble(), unit);
                // The first part read fixes the line's names; later parts only add their quantity
                // and amounts.
                const auto line =
                    lines
                        .try_emplace({reference, code}, SummaryLine{reference,
                                                                    q.value(1).toString(),
                                                                    code,
                                                                    q.value(3).toString(),
                                                                    0,
                                                                    {},
                                                                    {}})
                        .first;
                line->second.Quantity += quantity;
                line->second.Debit += AmountOf(q.value(6));
                line->second.Credit += AmountOf(q.value(7));
            });
        for (auto& [key, line] : lines)
            read.push_back(std::move(line));
    });

    Money dr, cr, grandDr, grandCr;
    // A group whose debit and credit add to zero gets no total row and adds nothing to the grand
    // totals.
    const auto closeGroup = [&] {
        if ((dr + cr).IsZero())
            return;
        for (ReportRow& row : TotalRows(kTotalText, dr, cr, RunningSide(cr, dr)))
            rows->Add(std::move(row));
        grandDr += dr;
        grandCr += cr;
        dr = cr = Money();
    };
    int reference = 0;
    for (size_t n = 0; n < read.size(); ++n) {
        const SummaryLine& r = read[n];
        // The n == 0 test opens the first group even when its reference equals the starting value
        // of 0.
        if (n == 0 || r.Reference != reference) {
            closeGroup();
            reference = r.Reference;
            QStringList heading(kColumns, kBlankCell);
            heading[2] = r.ReferenceName;
            rows->Add({.Cells = heading,
                       .Kind = ReportRowKind::Group,
                       .Target = AccountTarget(reference),
                       .Style = kBold});
        }
        dr += r.Debit;
        cr += r.Credit;
        QStringList cells(kColumns, kBlankCell);
        cells[0] = QString::number(r.Code);
        cells[2] = r.Name;
        cells[4] = Positive(r.Quantity);
        // The row's balance is the group's running credit less debit after this line, shown by its
        // size with its running side.
        PutSums(cells, r.Debit, r.Credit, cr - dr, RunningSide(cr, dr));
        rows->Add(
            {.Cells = cells, .Kind = ReportRowKind::Account, .Target = AccountTarget(r.Code)});
    }
    closeGroup();

    QStringList grand(kColumns, kBlankCell);
    grand[2] = QStringLiteral("       sÒn hDdfM");
    // The grand balance is grandDr - grandCr, with its side from TotalSide.
    PutSums(grand, grandDr, grandCr, grandDr - grandCr, TotalSide(grandCr, grandDr));
    rows->Add({.Cells = grand, .Kind = ReportRowKind::Total, .Style = kBold});
    rows->Add(RuleRow(kRuleLengths));
    report.TotalDr = grandDr;
    report.TotalCr = grandCr;
}

// A line of the details, its texts made only when shown.
struct DetailLine {
    QString VoucherRef = {}; // class letter and serial
    QString Date = {};
    QString Name = {};
    QString Remarks = {};
    double Quantity = 0;
    double Rate = 0;
    Money Debit = {};
    Money Credit = {};
    Money Balance = {}; // the running balance, without its side
    QString Side = {};

    int CellCount() const { return kColumns; }
    ReportRowKind Kind() const { return ReportRowKind::VoucherLine; }
    // Cells are formatted only when asked for. Any cell outside 0 to 9 gives an empty text.
    QString Cell(int cell) const
    {
        switch (cell) {
        case 0:
            return VoucherRef;
        case 1:
            return Date;
        case 2:
            return Name;
        case 3:
            return Remarks;
        case 4:
            return Positive(Quantity);
        case 5:
            return Positive(Rate);
        case 6:
            return Amount(Debit);
        case 7:
            return Amount(Credit);
        case 8:
            return Amount(Balance.Abs());
        case 9:
            return Side;
        default:
            return {};
        }
    }
};

void BuildReferenceDetails(const QSqlDatabase& db, int code, const StatementDates& dates,
                           int fundCode, Report& report)
{
    report.Columns = ReferenceColumns(ReferenceMode::Details);
    const auto rows = std::make_shared<LineRows<DetailLine>>();
    report.Rows = rows;

    // Placeholders are bound in order: reference code, From, To, then the fund code when one is
    // given.
    SqlParams params{code, dates.From, dates.To};
    QString sql = "SELECT Master.VC, Master.Vno, Master.Date, Acc.Name, Master.Remarks, "
                  "Master.PQty, Master.SQty, Master.Rate, Master.Debit, Master.Credit FROM Master "
                  "JOIN Acc ON Acc.Accode = Master.Code JOIN SubLedger ON SubLedger.SubCode = "
                  "Acc.SubCode WHERE Master.aCode = ? AND Master.Date >= ? AND Master.Date <= ?";
    // A fund code above zero narrows the lines to that one account; zero or below takes every
    // account.
    if (fundCode > 0) {
        sql += " AND Master.Code = ?";
        params << fundCode;
    }
    sql += " ORDER BY Master.Date, Master.Voucher_No, Master.Index_Rec";

    Money dr, cr;
    BulkRows q(db, sql, params);
    while (q.Next()) {
        DetailLine line{.VoucherRef = q.Text(0) + q.Text(1),
                        .Date = q.Text(2),
                        .Name = q.Text(3),
                        .Remarks = q.Text(4),
                        .Quantity = q.Double(5) + q.Double(6),
                        .Rate = q.Double(7),
                        .Debit = q.Amount(8),
                        .Credit = q.Amount(9)};
        dr += line.Debit;
        cr += line.Credit;
        // The balance is the running debit less credit since From, with no amount brought in from
        // before the range.
        line.Balance = dr - cr;
        line.Side = RunningSide(cr, dr);
        rows->AddLine(std::move(line));
    }
    // The total rows are added as tail rows after all the lines.
    for (ReportRow& row : TotalRows(kTotalText, dr, cr, TotalSide(cr, dr)))
        rows->AddTail(std::move(row));
    report.TotalDr = dr;
    report.TotalCr = cr;
}

} // namespace

ReportPrintRecipe ReferencePrintRecipe(ReferenceMode mode, const QString& nameText,
                                       const StatementDates& dates, const QString& officeName,
                                       const QString& officeAddress)
{
    return {
        .Fields = {"VNO", "Date", "Particular", "Remarks", "Qty", "Rate", "Debit", "Credit",
                   "Balance", "Status"},
        .HeaderLabels = {{"lblacname", mode == ReferenceMode::Summary ? QStringLiteral(";a} vftfx?")
                                                                      : "vftfM " + nameText},
                         {"lbldate", "ldlt " + dates.From + " b]lv " + dates.To},
                         {"lblcomname", officeName},
                         {"LblComm", officeAddress}},
        .EmptyMessage = kStatementNotFound};
}

void BuildReferenceStatement(const QSqlDatabase& db, const ReferenceStatementRequest& request,
                             Report& report, [[maybe_unused]] const ReportProgress& progress)
{
    // Summary mode ignores the code and fund code, and progress is not used in either mode.
    if (request.Mode == ReferenceMode::Summary)
        BuildReferenceSummary(db, request.Dates, report);
    else
        BuildReferenceDetails(db, request.Code, request.Dates, request.FundCode, report);
}
