// The receipts-and-payments account from a From date to a To date of the current fiscal year:
// the cash and bank brought forward, every ledger credited in the range (receipts), every
// ledger debited in it (payments) and the cash and bank carried forward. The cash and bank are
// the sub-ledgers "a}+s vftf" and "gub vftf", whose own movements are left out of the receipts
// and payments; the brought-forward balance takes their rows of every year up to the current
// one dated before the From date, the carried-forward balance those dated up to the To date,
// and both take the opening-balance voucher's rows whatever their date (those rows are of no
// year, so the year's receipts and payments never take them: on the office's first day, with
// the opening balances dated on the From date, its cash and bank are brought forward).
// Receipts and payments are gross sums of the current year's rows, so a ledger both credited
// and debited shows on both sides, and the two totals agree when every voucher balances and
// every row in the range belongs to the current year. The result does not depend on the period
// flag. Ledgers and sub-ledgers come in the order of their codes.
//
// The older form (BuildRP) and the ledger balance GetlBalRP are kept; nothing calls them. A
// database error throws DbError.
#pragma once

#include "layout/ReportTable.h"
#include "money/Money.h"
#include "reports/FinalRequest.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The sub-ledgers of cash and bank that the older form leaves out.
inline const QString BankCurrentSubLedgerName = QStringLiteral("a}+s rNtL lx;fa vftf");
inline const QString CashAccountsSubLedgerName = QStringLiteral("gub lx;fa vftf");

// ShowRP1 for the period's fiscal year from the From date to the To date: TotalDr is the
// receipts' total, TotalCr the payments'.
void BuildRP1(const QSqlDatabase& db, const FinalRequest& request, Report& report,
              const ReportProgress& progress = {});

// ShowRP, the older form: five cells a row (code, the ledger's or sub-ledger's number, name,
// amount, total), the sub-ledgers "a}+s rNtL lx;fa vftf", "a}+s art vftf" and
// "gub lx;fa vftf" as cash and bank, no fiscal year compared, net amounts (receipts Cr - Dr,
// payments Dr - Cr), and, without the period flag, every row from the From date on. Having no
// year, it counts the opening-balance voucher by its date, among the receipts and payments
// when it is dated in the range.
void BuildRP(const QSqlDatabase& db, const FinalRequest& request, Report& report,
             const ReportProgress& progress = {});

// Cr - Dr of the ledger's rows outside those three sub-ledgers, dated from the From date (and
// up to the To date when periodic), of every fiscal year; nothing found when there is no row.
std::optional<Money> GetlBalRP(const QSqlDatabase& db, int lcode, bool periodic,
                               const QString& toDate, const QString& fromDate);
