// The ageing of a member loan: its overdue principal on a date, the principal its schedule has
// made due by then less everything credited to the loan account.
#pragma once

#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>

struct LoanFigures;
struct LoanState;
struct Session;

// The overdue principal (0 or more) of the loan on the date asOf. The schedule is rebuilt from
// the loan's set-up row (not from its stored instalments), without interest when rate is 0
// (callers pass GetLoanRate), and its principal due on or before asOf (and not before the
// current loan's start; after its last instalment, all the loan still owes: PrincipalDue) is
// compared with every credit of the current loan (the credit balance carried into it included;
// of a loan rescheduled, the credits dated from its set-up's start), from the loan's figures over
// every line (ReadLoanFigure); a set-up of an earlier loan of the account makes nothing due. Then
// it
// sets, in state: LoanPaidUpto the figures' paid-up-to date (the date FindLastPaidUpto finds),
// else the loan's start date, and when that is later than asOf, asOf itself; LoanInterestDays
// the days of interest owed up to asOf (CountInterestDays: 0 when paid up to asOf or beyond). A
// loan without a set-up row gives 0 and changes nothing. Errors of the schedule (LoanRefused,
// BsCalendarError) and of the books go to the caller.
Money GetAgeingLoan(const Session& session, int code, const QString& asOf, double rate,
                    LoanState& state);

// The overdue principal on asOf of the loan whose figures (of every line) these are, as
// GetAgeingLoan computes it; 0 without a set-up row.
Money OverduePrincipal(const QSqlDatabase& db, const LoanFigures& loan, const QString& asOf,
                       double rate);
