// The small look-ups of a member loan: whether an account is a loan, its terms as set up, its
// start date, balances and totals, and the latest interest paid-up-to date. One query each, or
// the loan's figures over every line (ReadLoanFigure) for its start, debits, balance, totals and
// greatest paid-up-to date (sums made in SQL over every fiscal year, amounts read as Money). A
// missing row gives the fixed empty result named below; database errors go to the caller.
#pragma once

#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

struct Session;

// The account lies under the loans-given sub-ledger (exact name).
bool IsLoanAccount(const QSqlDatabase& db, int code);

// The annual interest rate in percent of the loan's set-up row; 0 without a row.
double GetLoanRate(const QSqlDatabase& db, int code);
// The due date of the loan's last instalment; "" without a row or when it is Null.
QString GetLoanExpiry(const QSqlDatabase& db, int code);
// The fixed amount of the set-up row, to the paisa; none without a row or when its rate (or
// the amount) is Null.
std::optional<Money> ScheduledPayment(const QSqlDatabase& db, int code);
// The same as a text ("0.00"); "" where there is none.
QString GetScheduledPayment(const QSqlDatabase& db, int code);

// The current loan's start (LoanFigures::Start): its latest disbursement or opening-balance
// line with a debit above 0 before which the account owed nothing; the session's working date
// when it has none.
QString GetLoanStartDate(const Session& session, int code);

// The greatest PaidUpto of the current loan's own lines that date it (the loan's figures over
// every line; Nulls count below every date); NoDate when every line's is Null, "" when the
// account has no line.
QString GetMaxPaidUpto(const QSqlDatabase& db, int code);

// The sum of the current loan's debits (0 without lines).
Money GetAccountDebitTotal(const QSqlDatabase& db, int code);
// Credit minus debit over every line of the account: negative while a loan is owed (0 without
// lines).
Money GetAccountBalance(const QSqlDatabase& db, int code);
// Debit minus credit of the account's lines up to and including the date, leaving out the one
// voucher (its number in its fiscal year); empty when the account has no such line.
std::optional<Money> GetBalanceBeforeVoucher(const QSqlDatabase& db, int code, const QString& date,
                                             int voucherNo, int fyear);
// The account's balance up to and including the date as "0.00" with " Dr" or " Cr": " Dr"
// when the debits are greater, " Cr" otherwise; "0.00 Dr" when it has no line up to the date.
QString GetBalanceText(const QSqlDatabase& db, int code, const QString& date);

// A loan's totals over every fiscal year: Repaid every credit of the current loan (a credit
// balance carried into it included), Disbursed the debits of its disbursement, opening-balance
// and payment-voucher lines (0 when none).
struct LoanTotals {
    Money Disbursed;
    Money Repaid;
};
LoanTotals LoadLoanTotals(const QSqlDatabase& db, int code);

// A number stored in a loan's set-up row. A Null there cannot be taken for any number: it
// fails with "94: Invalid use of Null", which the calling window shows.
double StoredLoanNumber(const QVariant& value);
