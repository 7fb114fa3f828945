// The accounts of one sub-ledger with their opening balances, debits, credits, balances and
// sides, printed straight on the layout Ac_Balance; and two more layouts of that family,
// MainReport and Accounts_Balance, to which nothing binds data. Nothing offers the report: it
// is kept for a later window. Its columns follow the one year rule of the final reports'
// accounts summary (reports/BalanceQueries.h): the opening is what each account brings into
// the current year, the debits and credits are the year's (up to the end date when periodic).
// A database error throws DbError.
#pragma once

#include "layout/ReportLayout.h"
#include "money/Money.h"
#include "reports/PreparedPrint.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The only tag the report takes.
inline const QString kLedgerTag = QStringLiteral("Ledger");
inline const QString kNoRecordsFound = QStringLiteral("No record(s) found.");

// One run of the report: its print and its own totals.
struct AccountBalanceRun {
    PreparedPrint Print;
    Money TotalDr;    // the accounts' debits, what they bring forward included
    Money TotalCr;    // their credits
    Money OpeningSum; // what they bring forward, Cr - Dr
};

// The fields of Ac_Balance's record set, for its boxes Text1 to Text7.
inline const QStringList kAccountBalanceFields = {"AcNo",   "Name",    "Opening", "Debit",
                                                  "Credit", "Balance", "Status"};

// ShowReport: the accounts of the sub-ledger whose balance in the year `fyear` is not zero, by
// name, each with what it brings into the year, the year's debits and credits and its balance;
// the footer's balance, side and opening sum. "No record(s) found." for a tag other than
// "Ledger", "Record not found." without accounts.
AccountBalanceRun ShowReport(const QSqlDatabase& db, const QString& tag, int subCode, int fyear,
                             bool periodic, const QString& endDate, const QString& workingDate);

// The three layouts, A4 portrait, hiding the main menus while their previews are open; the
// office's name, address and telephone in their headings. Ac_Balance and Accounts_Balance
// open their previews maximised; Accounts_Balance shows "ldltM " + the working date at the
// foot of its pages.
ReportLayout AcBalanceLayout();
ReportLayout MainReportLayout();
ReportLayout AccountsBalanceLayout(const QString& workingDate);
