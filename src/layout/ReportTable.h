// What a list report gives: its columns, its rows as cell texts with their styles, their kind and
// what each opens (its target), and its totals. The report window shows it,
// the print recipe (layout/ReportPrint.h) copies it into a record set, and the export and the
// reference files of the tests are written from it, never read back from a view.
#pragma once

#include "layout/LayoutItem.h"
#include "money/Money.h"
#include "text/TextScript.h"

#include <QRgb>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The part a row plays in the list, whatever its texts say: the print and the styles go by it.
enum class ReportRowKind : std::uint8_t {
    Plain, // a line of text: a heading, a narration, a legend
    Group,
    SubLedger,
    Account,
    Item,
    VoucherLine,
    Rule, // runs of "=": the first cell begins "==="
    Total,
    Blank,
};

// "plain", "group", "sub-ledger", "account", "item", "voucher line", "rule", "total", "blank".
QString ReportRowKindName(ReportRowKind kind);

// What a row names and opens, as data set by the builder: never a number read back from a cell.
// The report window opens it through the opener registered for its kind
// (widgets/TargetOpeners.h); a row of kind None opens nothing.
enum class TargetKind : std::uint8_t {
    None,
    Group, // a group of the chart: named, opened by nothing
    SubLedger,
    Account,
    Item,
    Voucher,        // a posted voucher: its number and fiscal year
    OpeningVoucher, // the opening balances' voucher, which no window shows
    LoanReceipt,    // a loan receipt voucher: its number and fiscal year
    LoanPayout,     // a loan disbursement voucher: its number and fiscal year
};

struct RowTarget {
    TargetKind Kind = TargetKind::None;
    // The sub-ledger, account, item or group code, or the voucher number.
    qint64 Code = 0;
    int Fyear = 0; // a voucher's fiscal year (numbers restart every year)

    friend bool operator==(const RowTarget&, const RowTarget&) = default;
};

inline RowTarget GroupTarget(qint64 code)
{
    return {TargetKind::Group, code};
}
inline RowTarget SubLedgerTarget(qint64 code)
{
    return {TargetKind::SubLedger, code};
}
inline RowTarget AccountTarget(qint64 code)
{
    return {TargetKind::Account, code};
}
inline RowTarget ItemTarget(qint64 code)
{
    return {TargetKind::Item, code};
}
inline RowTarget VoucherTarget(qint64 voucherNo, int fyear)
{
    return {TargetKind::Voucher, voucherNo, fyear};
}

// What a report column holds, set where the report makes its columns: the grid draws its dates
// by it and the export types its cells by it, never by their texts or the column's alignment.
enum class ColumnKind : std::uint8_t {
    Text,   // words, in the column's script
    Code,   // account, item and voucher codes, serial numbers: kept as text with their zeros
    Figure, // amounts, quantities, rates, counts, in the reports' figure formats
    Date, // stored dates ("2081÷04÷10"): written "2081/04/10" where the ordinary font draws them
};

struct ReportColumn {
    QString Heading = {};
    int WidthTwips = 0;
    LayoutAlign Align = LayoutAlign::Left;
    bool Hidden = false; // not shown, but printed and exported
    ColumnKind Kind = ColumnKind::Text;
    // The font of the column's cells and of its heading (text/TextScript.h).
    TextScript Script = TextScript::Legacy;
    TextScript HeadingScript = TextScript::Legacy;
};

// A caption over several columns, in a header row above the columns' own headings: the bank
// cash book's "a}+s" over its four bank columns. A column in no group shows its heading across
// both header rows.
struct ReportColumnGroup {
    QString Heading = {};
    int First = 0; // the first column under it
    int Count = 0; // the columns under it
    bool Covers(int column) const { return column >= First && column < First + Count; }
};

// The fore colour of the final reports' group rows (RGB 255, 128, 128; 8421631 as the colour
// number of the old forms).
inline constexpr QRgb kGroupColour = 0xFFFF8080;
inline constexpr QRgb kRedColour = 0xFFFF0000;
inline constexpr QRgb kMagentaColour = 0xFFFF00FF;

struct CellStyle {
    bool Bold = false;
    std::optional<QRgb> Colour = {}; // none: the grid's own
    // A stored date in a column of another kind, drawn as a date column draws it.
    bool Date = false;

    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// "" for a plain style, else "bold", "#ff8080" or "bold #ff8080", and "date" after them.
QString CellStyleName(const CellStyle& style);

struct ReportRow {
    // The columns' texts (" " for a blank cell), then any extra cells: kept and exported,
    // neither shown nor printed.
    QStringList Cells = {};
    ReportRowKind Kind = ReportRowKind::Plain;
    RowTarget Target = {};
    CellStyle Style = {};
    // Cells styled otherwise than the row, by cell index (rare).
    std::vector<std::pair<int, CellStyle>> CellStyles = {};
};

// Read access to a report's rows. A report with many lines (the voucher check list holds a
// million) implements it over its own compact rows, making texts only for the cells asked.
class ReportRows {
public:
    virtual ~ReportRows() = default;

    virtual int RowCount() const = 0;
    // The cells of a row: the columns, then any extra cells.
    virtual int CellCount(int row) const = 0;
    // The text of a cell; empty beyond the row's cells.
    virtual QString Cell(int row, int cell) const = 0;
    virtual ReportRowKind Kind(int row) const = 0;
    virtual RowTarget Target(int row) const = 0;
    virtual CellStyle RowStyle(int row) const = 0;
    // The style of one cell: the row's unless the row styles it otherwise.
    virtual CellStyle Style(int row, [[maybe_unused]] int cell) const { return RowStyle(row); }
    // The lines of text in the row's tallest cell (a cell's lines are joined by CR LF), as the
    // builder counted them while it made the row, so that a grid sizes its rows without asking
    // any cell for its text; 1 unless the rows say otherwise.
    virtual int RowLines([[maybe_unused]] int row) const { return 1; }

    bool IsEmpty() const { return RowCount() == 0; }
    // The code of the row's target (the reference files' code column).
    qint64 Code(int row) const { return Target(row).Code; }
    // Every cell of a row.
    QStringList Cells(int row) const;
};

// Rows held as ReportRow: what most builders return.
class ReportRowList final : public ReportRows {
public:
    ReportRowList() = default;
    explicit ReportRowList(std::vector<ReportRow> rows) : rows_(std::move(rows)) {}

    // Appends a row and gives it back for further touches.
    ReportRow& Add(ReportRow row);
    const std::vector<ReportRow>& Rows() const { return rows_; }

    int RowCount() const override { return int(rows_.size()); }
    int CellCount(int row) const override;
    QString Cell(int row, int cell) const override;
    ReportRowKind Kind(int row) const override;
    RowTarget Target(int row) const override;
    CellStyle RowStyle(int row) const override;
    CellStyle Style(int row, int cell) const override;

private:
    const ReportRow* At(int row) const;

    std::vector<ReportRow> rows_;
};

// What a builder tells while it works ("Running Query: " + what, in the frame's caption);
// CaptionProgress::Reporter() gives one.
using ReportProgress = std::function<void(const QString&)>;
// The share of the work done, as the statements tell it: done x 100 integer-divided by the
// count, then " % Completed.".
QString ShareCompletedText(long long done, long long count);

// One built report. Builders rebuild the columns, then add rows as they read; the totals are
// the builder's own (no figure passes from one report to another).
struct Report {
    std::vector<ReportColumn> Columns = {};
    std::vector<ReportColumnGroup> ColumnGroups = {}; // none: one header row
    std::shared_ptr<const ReportRows> Rows = {};      // null: no rows
    Money TotalDr = {};
    Money TotalCr = {};
    // What the window needs besides the rows, where the report has it: the name of what it is
    // about (an account, for the print's header) and the number of lines it lists (statement
    // lines, accounts, loans; not its headings, rules and totals).
    QString Subject = {};
    int LineCount = 0;
    // The budgets its lines are measured against (the budget reports).
    Money Budget = {};
    // A text the window gives on besides the rows (the loan dues' reminder to the member).
    QString Note = {};
    // Where the print differs from the list (the day book): the records it takes instead of the
    // rows, a subtotal of its footer and the balance the rows close with; none until the
    // builder reaches them.
    std::shared_ptr<const ReportRows> PrintRows = {};
    std::optional<Money> Subtotal = {};
    std::optional<Money> Closing = {};

    int RowCount() const { return Rows ? Rows->RowCount() : 0; }
    // The rows, or an empty list.
    const ReportRows& RowsOrNone() const;
    QStringList Headings() const;
    // The upper header row of a report with column groups: each column's group heading, or its
    // own heading when it is in no group.
    QStringList GroupHeadings() const;
};

// A builder as the report window runs it: it fills the report (columns first, then rows) and
// reports its progress. What it filled before a failure stays shown.
using ReportBuilder = std::function<void(Report& report, const ReportProgress& progress)>;

// The report as CSV, for reference files: the headings, an unnamed column for each extra cell
// the widest row carries, then "Kind", "Code" and "Style"; one line per row with its cells,
// its kind's name, its target's code and its style (CellStyleName; cells styled otherwise add
// " <cell>:<style>"). Quoting as RFC 4180, every line ending in "\n".
QString ReportCsv(const QStringList& headings, const ReportRows& rows);
// One CSV line of those fields, with its "\n".
QString CsvLine(const QStringList& fields);
