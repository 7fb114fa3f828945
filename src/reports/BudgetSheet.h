// The budget sheet: for one side, the accounts of the budgeted sub-ledgers grouped under
// their sub-ledger, each with its sort number and its annual budget, which the user edits in
// place and saves into the accounts (Acc.Budget_Dr or Acc.Budget_Cr, and Acc.SortNo). The
// sheet keeps its lines as data; the grid shows them through the report contract, and every
// heading shows the total of its group from the start.
#pragma once

#include "layout/ExportTable.h"
#include "layout/ReportTable.h"
#include "money/Money.h"
#include "money/TypedFigure.h"
#include "reports/BudgetAccounts.h"

#include <QChar>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

// One line of the sheet.
struct BudgetSheetLine {
    enum class Kind { Blank, Heading, Account };
    Kind LineKind = Kind::Blank;
    int SubCode = 0; // heading and account: the sub-ledger
    int Accode = 0;  // account
    QString Name;    // the sub-ledger's or the account's name
    // Heading: the sub-ledger's sort number as stored, "..." when it has none.
    QString SortText = {};
    double SortNo = 0; // account: its sort number as stored, shown with at least two decimals
    Money Amount = {}; // account: its budget; heading: the total of its group
    int Heading = -1;  // account: the row of its heading; heading: its own row
};

// The sheet's columns: code "00000", name, sort number, amount, and the hidden sub-ledger
// code and heading row (on a heading, its own).
inline constexpr int kBudgetCodeColumn = 0;
inline constexpr int kBudgetSortColumn = 2;
inline constexpr int kBudgetAmountColumn = 3;

class BudgetSheet final : public ReportRows {
public:
    static std::vector<ReportColumn> Columns();

    // The empty sheet: one blank line under the captions.
    explicit BudgetSheet(BudgetSide side = BudgetSide::Income);
    // The side's accounts: a blank line, then per group its heading and accounts, a blank line
    // between groups and one at the end.
    BudgetSheet(BudgetSide side, const std::vector<BudgetAccount>& accounts);

    BudgetSide Side() const { return side_; }
    const std::vector<BudgetSheetLine>& Lines() const { return lines_; }
    bool IsAccountRow(int row) const;
    // Only the sort number and the amount of an account line take the editor.
    bool IsEditable(int row, int column) const;
    // The editor's text written into an editable cell when it is a figure of the cell
    // (BudgetCellFigure), shown "0.00"; the amount's group total follows. False, changing
    // nothing, for any other text.
    bool Commit(int row, int column, const QString& text);
    // The figure of an editable cell as the line keeps it (0 for any other cell), which the
    // editor opened on the cell shows and keeps unchanged while it is not typed over.
    double CellFigure(int row, int column) const;

    // The total of the heading's group, and of every account line.
    Money GroupTotal(int headingRow) const;
    Money GrandTotal() const;

    // The spreadsheet's export: the office's name, an empty line, "Budget Details:", the
    // captions and lines of the four shown columns, and the total line.
    ExportTable Exported(const QString& officeName) const;

    int RowCount() const override { return int(lines_.size()); }
    int CellCount(int row) const override;
    QString Cell(int row, int cell) const override;
    ReportRowKind Kind(int row) const override;
    RowTarget Target(int row) const override;
    CellStyle RowStyle(int) const override { return {}; }

private:
    const BudgetSheetLine* At(int row) const;

    BudgetSide side_;
    std::vector<BudgetSheetLine> lines_;
};

// The number at the start of a text, as Space hands the editor's text to the calculator:
// blanks, a sign, digits and one decimal point; 0 when the text does not begin with a number
// ("12-3" reads 12).
double LeadingNumber(const QString& text);

// The editable cells: a sort number and a budget amount, each a figure with a sign and at most
// two decimals within the amounts' range ("60000", "-12.5", "1,00,000", ".5"; an empty text is
// 0). Any other text ("0.0060000", "12-3", "1,0000") is refused with the cell's message, rather
// than read or rounded into another figure.
inline const FigureBox kBudgetSortCell{"sort number", "txtNumber",    FigureKind::Amount,
                                       true,          kIntColumnMost, 2};
inline const FigureBox kBudgetAmountCell{"budget", "txtNumber",    FigureKind::Amount,
                                         true,     kIntColumnMost, 2};
const FigureBox& BudgetCellFigure(int column);

// The spreadsheet's export of the budget windows: the office's name, an empty line,
// "Budget Details:", then the caption line of the columns (a caption equal to the one before it
// left empty), one line per row of their cells, and the line of an empty cell, "Total: ", an
// empty cell and the total as a plain number.
ExportTable BudgetDetailsExport(const QString& officeName, std::vector<ReportColumn> columns,
                                const ReportRows& rows, Money total);

// Writes the sheet's side column (Acc.Budget_Dr for income, Acc.Budget_Cr for expenditure)
// and Acc.SortNo of every account line, in one transaction: a failure writes nothing and
// throws DbError. Gives the number of accounts written.
int SaveBudgetSheet(const QSqlDatabase& db, const BudgetSheet& sheet);

inline const QString kBudgetSavedMessage = QStringLiteral("Budget Record(s) updated.");

// What an empty sheet of the side says after Show: its accounts are those of the sub-ledgers
// ticked for the annual budget in the accounts editor, of the side's groups, and none is.
QString EmptyBudgetNote(BudgetSide side);
