// The statement of one account for a date range ("Statement"): the balance brought forward,
// every line of the account in the range with a running balance and its side, and the totals;
// the print of it, the drill-down from a line to its voucher, and the bill count.
#pragma once

#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"
#include "money/Money.h"
#include "reports/StatementFamily.h"

#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <vector>

// The columns the list has before the first Show (seven) and after it (eight, the hidden
// voucher number first).
std::vector<ReportColumn> StatementLoadColumns();
std::vector<ReportColumn> StatementColumns();

inline const QString kStatementOpeningText = QStringLiteral("c=Nof= ;f/]sf]");
inline const QString kStatementTotalText = QStringLiteral("       hDdfM");

// What a line of Master gives its description.
struct StatementLineFacts {
    QString Vtype;
    QString Particular;
    QString Remarks;
    QString ChequeNo;
    QString PaidTo;
};
// The description of a line, by the first rule that fits: an opening-balance line gives its
// remarks; a bank account's line the cheque number, " af^, ", the narration, a line break and
// the payee in brackets; a "Journal-A" line its narration alone; a line with a cheque number
// the narration, ", r]s g+= ", the number, ", " and the payee; any other the narration, ", "
// and the payee.
QString StatementDescription(const StatementLineFacts& line, bool bankAccount);

// One line of a built statement, its texts made only when shown.
struct StatementLine {
    int VoucherNo = 0;
    int Fyear = 0; // the line's own year: the voucher it opens
    QString Date;
    QString Description;
    QString VoucherRef; // class letter and serial
    Money Debit;
    Money Credit;
    Money Balance; // the running balance, without its side
    QString Side;
    bool MonthStart = false; // the first line of a month: drawn bold in red
};

// A statement's rows: the opening row, the lines, the closing rows. A statement of 100,000 lines
// keeps them as typed values.
class AccountStatementRows final : public ReportRows {
public:
    void AddOpening(ReportRow row) { head_.push_back(std::move(row)); }
    void AddLine(StatementLine line) { lines_.push_back(std::move(line)); }
    void AddClosing(ReportRow row) { tail_.push_back(std::move(row)); }

    // The voucher number and fiscal year a row opens; 0 for rows of no line.
    int VoucherNo(int row) const;
    int Fyear(int row) const;

    int RowCount() const override;
    int CellCount(int row) const override;
    QString Cell(int row, int cell) const override;
    ReportRowKind Kind(int row) const override;
    qint64 Code(int row) const override { return VoucherNo(row); }
    CellStyle RowStyle(int row) const override;
    CellStyle Style(int row, int cell) const override;

private:
    const StatementLine* Line(int row) const;
    const ReportRow* Other(int row) const;

    std::vector<ReportRow> head_;
    std::vector<StatementLine> lines_;
    std::vector<ReportRow> tail_;
};

struct StatementRequest {
    int Code = 0;
    StatementDates Dates;
};

// Builds the statement of the account (whose type gives the year rule: "PL" counts the current
// year only, every other type every year) into the report: columns, the opening row when rows
// before From count, the lines in date, voucher and line order, the closing rows and the totals.
// Progress goes as the share of lines done. Gives the account's name.
QString BuildAccountStatement(const QSqlDatabase& db, int fyear, const StatementRequest& request,
                              Report& report, const ReportProgress& progress);

// What a double click, Enter or "Load Voucher" on a line does before the voucher opens: nothing
// while the session is read-only; a line of another year (the opening and closing rows among
// them) is refused; a row of no voucher ends there; otherwise the user is asked.
enum class DrillDownStep { Nothing, OnlyCurrentYear, Ask };
DrillDownStep StatementDrillDownStep(bool readOnly, int currentFyear, int voucherNo, int fyear);

// The print on "AcLedger1": the opening row and the lines (up to the rule before the totals),
// cells 1 to 7, the amounts as numbers, the footer's sums and the header's office, account and
// period.
ReportPrintRecipe StatementPrintRecipe(const QString& officeName, const QString& accountName,
                                       const StatementDates& dates);

// The number of bills in a bill-number text of ranges "first M last" joined by "÷", followed by
// " yfg ljn"; "" for "0". The cancelled bills are not counted.
QString GetBillCount(const QString& billNo, const QString& cancelledBills);
