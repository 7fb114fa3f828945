// The disbursement and collection report ("LoanDR"): for a date range, the loans paid out in
// it with what has come back on them, and the loans collected in full (receipts in the range,
// a balance of 0 in whole rupees at its end), by sub-ledger; its print on "LoanDrR".
#pragma once

#include "core/InputCheck.h"
#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

inline const QString kLoanDRDateOrderMessage =
    QStringLiteral("Intial date must be smaller than ending date.");

// The order check of the two dates (equal dates pass), after each box held a date.
InputCheck CheckLoanDRDates(const QString& from, const QString& to);

std::vector<ReportColumn> LoanDRColumns();

// Builds the report from one grouped query of every loan account's figures up to the end
// date: the disbursement heading, each sub-ledger's group row and its accounts paid out in the
// range (by name), the closing rows; the collection heading, each sub-ledger's settled
// accounts, the closing rows; the difference row and a rule. A group row covers the accounts
// listed under it.
struct LoanDRRequest {
    QString From;
    QString To;
};
void BuildLoanDR(const QSqlDatabase& db, const LoanDRRequest& request, Report& report,
                 const ReportProgress& progress = {});

// The print: every row, its five cells under the captions of the account number, the account,
// the loan amount, the payment and the balance; the two other columns stay empty.
ReportPrintRecipe LoanDRPrintRecipe(const QString& from, const QString& to,
                                    const QString& officePhone);
