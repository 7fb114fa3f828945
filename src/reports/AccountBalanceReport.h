// The accounts of one sub-ledger with their opening balances, debits, credits, balances and
// sides, printed straight on the layout Ac_Balance; and two more layouts of that family,
// MainReport and Accounts_Balance, to which nothing binds data. Nothing offers the report: it
// is kept for a later window. Rows of every fiscal year count (up to the end date when
// periodic). A database error throws DbError.
#pragma once

#include "layout/ReportLayout.h"
#include "money/Money.h"
#include "reports/PreparedPrint.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The only tag the report takes.
inline const QString kLedgerTag = QStringLiteral("Ledger");
inline const QString kNoRecordsFound = QStringLiteral("No record(s) found.");

// Cr - Dr of the account's opening-balance rows of every fiscal year (up to the end date when
// periodic); 0 unless the tag is "Ledger".
Money GetOpeningBalance(const QSqlDatabase& db, const QString& tag, int accode, bool periodic,
                        const QString& endDate);

// The same for every account of the sub-ledger that has such rows, in one query.
QHash<int, Money> ReadOpeningBalances(const QSqlDatabase& db, int subCode, bool periodic,
                                      const QString& endDate);

// One run of the report: its print and its own totals.
struct AccountBalanceRun {
    PreparedPrint Print;
    Money TotalDr;    // the accounts' debits
    Money TotalCr;    // their credits
    Money OpeningSum; // their opening balances, Cr - Dr
};

// The fields of Ac_Balance's record set, for its boxes Text1 to Text7.
inline const QStringList kAccountBalanceFields = {"AcNo",   "Name",    "Opening", "Debit",
                                                  "Credit", "Balance", "Status"};

// ShowReport: the accounts of the sub-ledger whose debits and credits differ, by name, each
// with its opening balance apart on its own side; the footer's balance, side and opening sum.
// "No record(s) found." for a tag other than "Ledger", "Record not found." without accounts.
AccountBalanceRun ShowReport(const QSqlDatabase& db, const QString& tag, int subCode, bool periodic,
                             const QString& endDate, const QString& workingDate);

// The three layouts, A4 portrait, hiding the main menus while their previews are open; the
// office's name, address and telephone in their headings. Ac_Balance and Accounts_Balance
// open their previews maximised; Accounts_Balance shows "ldltM " + the working date at the
// foot of its pages.
ReportLayout AcBalanceLayout();
ReportLayout MainReportLayout();
ReportLayout AccountsBalanceLayout(const QString& workingDate);
