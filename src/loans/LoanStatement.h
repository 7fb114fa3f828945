// The statement of one member loan ("LoanStatement"): the lines on which the loan was paid out,
// with every loan receipt up to an ending date, split into the cash received, the days since
// the previous line, interest, penalty and principal, with the principal balance running down;
// the print of it.
#pragma once

#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"
#include "reports/StatementAccounts.h"
#include "reports/StatementFamily.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

// The loan accounts (those under the loans-given sub-ledger) by code, read once per window;
// the name boxes filter them with AccountsBeginning.
std::vector<AccountChoice> ReadLoanAccountChoices(const QSqlDatabase& db);

// The ten columns of the statement.
std::vector<ReportColumn> LoanStatementColumns();

inline const QString kLoanStatementTotalText = QStringLiteral("  hDdfM");

struct LoanStatementRequest {
    int Code = 0; // the loan account
    StatementDates Dates;
};

// Builds the statement of the loan account from its lines as every loan view reads them
// (ReadLoanHistories, every line, in order): the first pay-out (a debit above 0 by a
// disbursement, the opening balances or a journal voucher), whatever its date, bold; then, up to
// the To date, one line per voucher that repays (a credit above 0, or a receipt still standing:
// of the receipt window or of the journal), with its cash, interest and penalty summed in one
// grouped query and its principal what it credited the loan, and each later line that changes
// what is owed (a top-up, or a loan lent again after the first was repaid; bold), by date and
// then in the order their vouchers were saved; then a rule, the totals and a rule. So the
// closing balance is the account's. A receipt's day count runs from the line before it, or from
// the From date when the loan has none. Each line opens its voucher: a disbursement or receipt
// in its loan window, the opening balances' voucher, any other in the journal window. The
// report's Subject is the account's name (the print's header), its LineCount the lines before
// the closing rows. Progress goes as the share of receipts done.
void BuildLoanStatement(const QSqlDatabase& db, const LoanStatementRequest& request, Report& report,
                        const ReportProgress& progress = {});

// What opening a disbursement says: nothing opens.
inline const QString kLoanVoucherMessage = QStringLiteral("Loan Voucher will be displayed.");

// The print on "LoanState": the statement lines up to the first rule (no totals), the ten
// fields, and the header's account, number and rate, and period lines.
ReportPrintRecipe LoanStatementPrintRecipe(const QString& accountName, int code, double rate,
                                           const StatementDates& dates);
