// What a list report gives: its columns, its rows as cell texts with their styles and hidden
// kind and code, its totals and the drill-downs its rows offer. The report window shows it,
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

// What a row stands for, whatever its texts say: the pop-up commands act on it and its code,
// never on a number read from the first cell.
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

struct ReportColumn {
    QString Heading = {};
    int WidthTwips = 0;
    LayoutAlign Align = LayoutAlign::Left;
    bool Hidden = false; // not shown, but printed and exported
    // The font of the column's cells and of its heading (text/TextScript.h).
    TextScript Script = TextScript::Legacy;
    TextScript HeadingScript = TextScript::Legacy;
};

// The fore colour of the final reports' group rows (RGB 255, 128, 128; 8421631 as the colour
// number of the old forms).
inline constexpr QRgb kGroupColour = 0xFFFF8080;
inline constexpr QRgb kRedColour = 0xFFFF0000;
inline constexpr QRgb kMagentaColour = 0xFFFF00FF;

struct CellStyle {
    bool Bold = false;
    std::optional<QRgb> Colour = {}; // none: the grid's own

    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// "" for a plain style, else "bold", "#ff8080" or "bold #ff8080".
QString CellStyleName(const CellStyle& style);

struct ReportRow {
    // The columns' texts (" " for a blank cell), then any extra cells: kept and exported,
    // neither shown nor printed.
    QStringList Cells = {};
    ReportRowKind Kind = ReportRowKind::Plain;
    // The sub-ledger, account, item or voucher the row names; 0 for none.
    qint64 Code = 0;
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
    virtual qint64 Code(int row) const = 0;
    virtual CellStyle RowStyle(int row) const = 0;
    // The style of one cell: the row's unless the row styles it otherwise.
    virtual CellStyle Style(int row, [[maybe_unused]] int cell) const { return RowStyle(row); }

    bool IsEmpty() const { return RowCount() == 0; }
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
    qint64 Code(int row) const override;
    CellStyle RowStyle(int row) const override;
    CellStyle Style(int row, int cell) const override;

private:
    const ReportRow* At(int row) const;

    std::vector<ReportRow> rows_;
};

// A command that a row offers in the grid's pop-up menu "Data": the window runs it with
// CommandArgs{Caller = the window's tag, Account = the row's code as text}.
struct ReportDrillDown {
    QString Caption = {};                  // "Summary Report"
    QString Command = {};                  // a command id of widgets/Commands.h
    std::vector<ReportRowKind> Kinds = {}; // the rows that offer it
    bool OffersFor(ReportRowKind kind) const;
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
    std::shared_ptr<const ReportRows> Rows = {}; // null: no rows
    Money TotalDr = {};
    Money TotalCr = {};
    std::vector<ReportDrillDown> DrillDowns = {};

    int RowCount() const { return Rows ? Rows->RowCount() : 0; }
    // The rows, or an empty list.
    const ReportRows& RowsOrNone() const;
    QStringList Headings() const;
};

// A builder as the report window runs it: it fills the report (columns first, then rows) and
// reports its progress. What it filled before a failure stays shown.
using ReportBuilder = std::function<void(Report& report, const ReportProgress& progress)>;

// The spreadsheet export's text: the headings joined by TAB, CR LF, then for every row all its
// cells (hidden columns and extra cells included) joined by TAB, rows joined by CR LF with none
// after the last. An empty table gives the headings and one CR LF. counted, when given, is told
// the number of rows written after every `step` rows.
QString ReportExportText(const QStringList& headings, const ReportRows& rows,
                         const std::function<void(int)>& counted = {}, int step = 0);

// The report as CSV, for reference files: the headings, an unnamed column for each extra cell
// the widest row carries, then "Kind", "Code" and "Style"; one line per row with its cells,
// its kind's name, its code and its style (CellStyleName; cells styled otherwise add
// " <cell>:<style>"). Quoting as RFC 4180, every line ending in "\n".
QString ReportCsv(const QStringList& headings, const ReportRows& rows);
// One CSV line of those fields, with its "\n".
QString CsvLine(const QStringList& fields);
