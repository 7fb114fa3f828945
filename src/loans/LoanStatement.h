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

// Builds the statement of the loan account: the disbursement line (the earliest line with
// status "Loan" or of the opening-balance voucher that pays out, whatever its date; bold),
// then one line per receipt voucher and per later pay-out (a top-up, or a loan lent again after
// the first was repaid; bold) dated up to the To date, by date and then in the order they were
// saved, each voucher's figures summed in one grouped query, then a rule, the totals and a
// rule. A receipt's day count runs from the line before it, or from the From date when the
// loan has none. Each line
// opens its voucher: the disbursement (or the opening balances' voucher) and the receipts.
// The report's Subject is the account's name (the print's header), its LineCount the lines
// before the closing rows. Progress goes as the share of receipts done.
void BuildLoanStatement(const QSqlDatabase& db, const LoanStatementRequest& request, Report& report,
                        const ReportProgress& progress = {});

// What opening a disbursement says: nothing opens.
inline const QString kLoanVoucherMessage = QStringLiteral("Loan Voucher will be displayed.");

// The print on "LoanState": the statement lines up to the first rule (no totals), the ten
// fields, and the header's account, number and rate, and period lines.
ReportPrintRecipe LoanStatementPrintRecipe(const QString& accountName, int code, double rate,
                                           const StatementDates& dates);
