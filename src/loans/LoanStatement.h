// The statement of one member loan ("LoanStatement"): the line on which the loan was paid out,
// then every loan receipt up to an ending date, split into the cash received, the days since
// the previous line, interest, penalty and principal, with the principal balance running down;
// the print of it and what a double click on a line opens.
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

// The voucher behind a row of the statement; VoucherNo 0 for the rule and total rows.
struct LoanStatementVoucher {
    int VoucherNo = 0;
    int Fyear = 0;
    QString Status;
    bool Opening = false; // the opening-balance line
};

// What Show built besides the rows: the voucher of each row (by row), how many statement lines
// there are before the closing rows, and the name the print's header gives the account.
struct LoanStatementRun {
    std::vector<LoanStatementVoucher> Vouchers;
    int LineCount = 0;
    QString AccountName;
};

// Builds the statement of the loan account: the disbursement line (the earliest line with
// status "Loan" or of the opening-balance voucher that pays out, whatever its date; bold),
// then one line per receipt voucher dated up to the To date, oldest first, each voucher's
// figures summed in one grouped query, then a rule, the totals and a rule. The first day count
// runs from the disbursement line, or from the From date when the loan has none. Progress goes
// as the share of receipts done.
LoanStatementRun BuildLoanStatement(const QSqlDatabase& db, int code, const StatementDates& dates,
                                    Report& report, const ReportProgress& progress = {});

// What a double click on a row does after the question: nothing for a row of no voucher; the
// opening-balance line and a line of another fiscal year are refused with the voucher
// opener's messages; a receipt opens in the loan receipt window, a disbursement is only
// announced, any other voucher goes to the voucher opener.
enum class LoanDrillDown {
    Nothing,
    OpeningRefused,
    OtherYearRefused,
    Receipt,
    Disbursement,
    Voucher
};
LoanDrillDown LoanStatementDrillDown(const LoanStatementVoucher& voucher, int currentFyear);

inline const QString kLoanVoucherMessage = QStringLiteral("Loan Voucher will be displayed.");

// The print on "LoanState": the statement lines up to the first rule (no totals), the ten
// fields, and the header's account, number and rate, and period lines.
ReportPrintRecipe LoanStatementPrintRecipe(const QString& accountName, int code, double rate,
                                           const StatementDates& dates);
