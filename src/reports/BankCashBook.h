// The bank cash book ("CLedger"): every voucher of a date range on one line, with its cash and
// bank movements, the running bank balance, its expenditure heads, its advances given or settled
// and its other movements, between the bank balance brought forward and the totals. Every year
// and branch counts; a voucher is its year and number.
#pragma once

#include "layout/ExportTable.h"
#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

// The seventeen columns, the captions grouped over them and the print's fields.
std::vector<ReportColumn> CashBookColumns();
std::vector<ReportColumnGroup> CashBookColumnGroups();

// The book from `from` to `to`, compared as texts as the boxes hold them (a blank upper box
// reads "====÷==÷==", which lies above every date). Reads the accounts' places in the book,
// the opening and every voucher's sums per account in three statements, whatever the number of
// vouchers; the lines and the totals are worked out from those numbers.
struct BankCashBookRequest {
    QString From;
    QString To;
};
void BuildBankCashBook(const QSqlDatabase& db, const BankCashBookRequest& request, Report& report,
                       const ReportProgress& progress = {});

// The spreadsheet's export: the upper header row with each merged caption once, the headings,
// then the rows, the lines of a cell joined by ":".
ExportTable CashBookExport(const Report& report);

// The print on "BankCash": the seventeen fields Fld1 to Fld17 of every row, the dates with "/"
// in place of "÷"; "Record not found." (critical) for none.
ReportPrintRecipe CashBookPrintRecipe(const QString& from, const QString& to);
ReportRowList CashBookPrintRows(const ReportRows& rows);

// The colour numbers of the codes 2 to 5 (13209, 10040115, 39423, 32768), 0 for any other.
int Getcolor(int code);
