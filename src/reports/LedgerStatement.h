// The multi-account statement ("GStatement"): the statements of several accounts, chosen from
// their groups, one after the other in sub-ledger and account order, each with its heading,
// its opening (unless only the period is asked for), its non-zero lines with a running balance
// and its total; printed on "GLedger" with a grand total, or sent to the spreadsheet in the
// export's own form.
#pragma once

#include "layout/ExportTable.h"
#include "layout/ReportRecordSet.h"
#include "layout/ReportTable.h"
#include "money/Money.h"
#include "reports/StatementAccounts.h"
#include "reports/StatementFamily.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The last entry of the group list: the accounts of every group.
inline const QString kAllGroupsText = QStringLiteral("dflysf ;a}");
inline const QString kUnsafeSearchMessage =
    QStringLiteral("Do not use Symbol the symbol like Single Code or [ etc.");
inline const QString kSelectAccountFromList = QStringLiteral("Select Account Name from the list.");

// The names of the sub-ledgers that hold no stock items, by name, then kAllGroupsText.
QStringList LoadGroups(const QSqlDatabase& db);
// The accounts of the group (of every group for kAllGroupsText; none for an empty group) whose
// names begin with the text (ASCII letters without case), by name.
std::vector<AccountChoice> LoadAccounts(const QSqlDatabase& db, const QString& group,
                                        const QString& text);
// An entry of the two lists: the code in four digits, two blanks and the name.
QString AccountListText(const AccountChoice& account);
// The account line of the print: each name in brackets, after a blank, joined by " , ".
QString AccountLine(const std::vector<AccountChoice>& accounts);

struct LedgerStatementRequest {
    std::vector<int> Codes;
    StatementDates Dates;
    bool WithRemarks = false;
    bool SelectedPeriodOnly = false; // no openings
};

// The print (Preview) or the spreadsheet's form (Export, "Send to Excel"): the export
// puts no rule under a heading, writes an opening also when its sums are equal, takes the
// class serial for the voucher and its own line texts, and has no grand total.
enum class LedgerStatementForm { Preview, Export };

inline const QStringList kLedgerStatementFields = {"Date",   "VNO",     "Remarks", "Debit",
                                                   "Credit", "Balance", "Status"};

struct LedgerStatement {
    // Records of the seven fields; numbers as plain text.
    std::vector<QStringList> Rows;
    Money GrandDr;
    Money GrandCr;
};

// Builds the statement of the accounts. A "PL" account counts the current year only; every
// other account every year up to the current one for its opening, every line of the range for
// its lines. Progress names the account at work.
LedgerStatement BuildLedgerStatement(const QSqlDatabase& db, int fyear,
                                     const LedgerStatementRequest& request,
                                     LedgerStatementForm form, const ReportProgress& progress);

// "Dr." when the grand debit is larger, "Cr." when smaller, "Nil" when equal.
QString LedgerGrandSide(Money dr, Money cr);
// The month's name when From and To lie in the same month, otherwise a blank.
QString LedgerMonth(const StatementDates& dates);

ReportRecordSet LedgerStatementRecords(const LedgerStatement& statement);
// The labels of "GLedger": office, account line, period, month, and the grand total.
std::vector<std::pair<QString, QString>> LedgerStatementLabels(const LedgerStatement& statement,
                                                               const QString& officeName,
                                                               const QString& accountLine,
                                                               const StatementDates& dates);
// The spreadsheet's export: the office's name, then each record's fields (an empty line when
// there is none).
ExportTable LedgerStatementExport(const QString& officeName, const LedgerStatement& statement);
