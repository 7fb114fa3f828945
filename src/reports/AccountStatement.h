// The statement of one account for a date range ("Statement"): the balance brought forward,
// every line of the account in the range with a running balance and its side, and the totals;
// the print of it and the bill count.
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
    void SetLines(std::vector<StatementLine> lines) { lines_ = std::move(lines); }
    void AddClosing(ReportRow row) { tail_.push_back(std::move(row)); }

    int RowCount() const override;
    int CellCount(int row) const override;
    QString Cell(int row, int cell) const override;
    ReportRowKind Kind(int row) const override;
    // A line's voucher in its own year. The opening and closing rows name no voucher in year 0,
    // which the voucher's opener refuses as another year's.
    RowTarget Target(int row) const override;
    CellStyle RowStyle(int row) const override;
    CellStyle Style(int row, int cell) const override;

private:
    const StatementLine* Line(int row) const;
    const ReportRow* Other(int row) const;

    std::vector<ReportRow> head_;
    std::vector<StatementLine> lines_;
    std::vector<ReportRow> tail_;
};

struct AccountStatementRequest {
    int Fyear = 0; // the session's current year
    int Code = 0;
    StatementDates Dates;
};

// Builds the statement of the account (whose type gives the year rule: "PL" counts the current
// year only, every other type every year) into the report: columns, the opening row when rows
// before From count, the lines in date, voucher and line order, the closing rows and the totals.
// Subject is the account's name. Progress goes as the share of lines done.
void BuildAccountStatement(const QSqlDatabase& db, const AccountStatementRequest& request,
                           Report& report, const ReportProgress& progress = {});

// The print on "AcLedger1": the opening row and the lines (up to the rule before the totals),
// cells 1 to 7, the amounts as numbers, the footer's sums and the header's office, account and
// period.
ReportPrintRecipe StatementPrintRecipe(const QString& officeName, const QString& accountName,
                                       const StatementDates& dates);

// The number of bills in a bill-number text of ranges "first M last" joined by "÷", followed by
// " yfg ljn"; "" for "0". The cancelled bills are not counted.
QString GetBillCount(const QString& billNo, const QString& cancelledBills);
