// The disbursement and collection report ("LoanDR"): for a date range, the loans paid out in
// it with what has come back on them, and the loans collected in full (receipts in the range,
// a balance of 0 in whole rupees at its end), by sub-ledger; its print on "LoanDrR". It reads
// each loan an account lent (LoanHistory's runs): an account repaid and lent again shows each
// loan apart.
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

// Builds the report from the loan accounts' lines up to the end date (ReadLoanHistories), loan by
// loan: what a loan paid out and received are its pay-outs and repayments dated in the range,
// what remains its balance at the range's end (a loan repaid and followed by another: 0, its
// overpayment carried into the next). The disbursement heading, each sub-ledger's group row
// (counting the pay-outs) and its loans paid out in the range (by account name), the closing
// rows; the collection heading, each sub-ledger's loans with repayments in the range that
// remain 0 in whole rupees (a loan repaid in full before the account lent again among them), the
// closing rows; the difference row and a rule. A group row covers the loans listed under it.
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
