// Small facts about an account, a sub-ledger or a ledger, one query each. A missing row or a
// Null value gives the fixed empty result (0, the empty text or false); database errors go to
// the caller. Codes are 32-bit everywhere.
#pragma once

#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

QString GetAccountName(const QSqlDatabase& db, int accode);
// The sums of an account's voucher lines on each side, over every year and the opening (a
// cancelled voucher's lines count 0). A loan's balance, as the loan figures read it (every debit
// above 0 lends, every credit above 0 repays), is their difference.
struct AccountLineSums {
    Money Debit;
    Money Credit;
};
AccountLineSums ReadAccountLineSums(const QSqlDatabase& db, int accode);
int GetAccountSubcode(const QSqlDatabase& db, int accode);
QString GetAcType(const QSqlDatabase& db, int accode);
double GetBillRate(const QSqlDatabase& db, int accode);

// The account's sub-ledger is the bank sub-ledger (exact name).
bool IsBankAc(const QSqlDatabase& db, int accode);
// The account is a stock item, or its ledger is the fixed-assets ledger.
bool IsStockOrFixedAsset(const QSqlDatabase& db, int accode);
// The account has a bill rate above 0 and lies under the income group.
bool IsBillableIncomeAccount(const QSqlDatabase& db, int accode);
// The sub-ledger holds at least one account and lies under the income group.
bool IsIncomeSubLedger(const QSqlDatabase& db, int subCode);
// The sub-ledger's ledger is the stock or the fixed-assets ledger.
bool IsStockOrFixedSubLedger(const QSqlDatabase& db, int subCode);

QString GetLedgerType(const QSqlDatabase& db, int lcode);
QString GetSubLedgerType(const QSqlDatabase& db, int subCode);
QString GetSubLedgerName(const QSqlDatabase& db, int subCode);
QString GetLedgerNameByCode(const QSqlDatabase& db, int lcode);

// The name of the top group above a ledger (the empty text when none).
QString GetGroupNameOfLedger(const QSqlDatabase& db, int lcode);
// True when the ledger lies under the expenditure group.
bool IsExpAc(const QSqlDatabase& db, int lcode);

// Account names beginning with the typed text (ASCII letters without case), by code; the
// quote characters "'", "[" and "#" of the typed text are left out.
QStringList AccountNamesBeginningWith(const QSqlDatabase& db, const QString& typed);
// The type of a top group ("BS" or "PL"); "" without a row.
QString GetDefaultType(const QSqlDatabase& db, int did);
// The ledger of a sub-ledger; 0 without a row.
int GetSubLedgerLedger(const QSqlDatabase& db, int subCode);
