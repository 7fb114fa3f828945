// A member loan's figures as every loan view reads them: its debits, credits and pay-outs, its
// first and last lines, its start, its interest paid-up-to date, its last payment, its
// scheduled principal, its rate and expiry, and the principal owed on each day of interest,
// for one loan or every loan account: one query over the lines (every loan's, in order), one
// over the instalments, one over the set-up rows (and one more for the loans whose paid-up-to
// date stands on an interest line only, one for the receipts that took interest and carry no
// paid-up-to date, and one for the few loans with instalments dated before their current loan's
// pay-out). Which lines count is the caller's named choice (those up to the date asked for, every
// line, or those saved before a voucher); the views compute from what is read with pure rules,
// the days of interest with CountInterestDays.
//
// What was lent and what was repaid has one rule: a debit above 0 to the loan account by a
// disbursement, an opening balance or any journal voucher pays the loan out; a credit above 0
// repays it. An account may have lent several loans in turn: the figures are those of its
// current loan, the run of lines from its latest pay-out before which the account owed nothing
// (a credit balance carried in counts as repaid in it). The lines are in date order and, on one
// day, in the order their vouchers were first saved (year and voucher number, which an edit
// keeps). A line dates the loan (its paid-up-to date, last line and last payment) when it holds
// an amount, or when it is the loan line of a receipt whose voucher still holds an amount (an
// interest-only receipt): a cancelled voucher, all of whose lines are 0, dates nothing.
#pragma once

#include "loans/InterestDays.h"
#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

// The lines of a loan a view reads.
enum class LoanLines : std::uint8_t {
    UpToDate,    // those dated on or before the date asked for
    Every,       // every line, whatever its date
    SavedBefore, // those of the vouchers saved before a voucher (of earlier years, or numbered
                 // before it in its year), whatever their dates: what its proposal read
};

// A voucher: its number in its fiscal year. Ordered as saved: by year, then by number (the
// opening balances' voucher, of year 0, first).
struct VoucherKey {
    int Fyear = 0;
    int VoucherNo = 0;

    friend auto operator<=>(const VoucherKey&, const VoucherKey&) = default;
};

struct LoanFiguresRequest {
    LoanLines Lines = LoanLines::Every;
    // The date asked for: the last of the lines read up to it, of the scheduled principal and
    // of the last payment.
    QString Date = {};
    // One account (any account, a loan or not); none: every account under the loans-given
    // sub-ledger.
    std::optional<int> Code = {};
    // A loan's start when it has no pay-out read.
    QString WorkingDate = {};
    // SavedBefore: the voucher.
    VoucherKey Before = {};
};

// Who wrote a loan's line, as its status and voucher type tell.
enum class LoanLineSource : std::uint8_t {
    Other,        // a journal or any other voucher
    Disbursement, // the disbursement window (status Loan)
    Opening,      // the opening balances' voucher
    Receipt,      // the loan receipt window (status LoanR)
};

// A line of a loan account, in the order of the lines (by date, then as their vouchers were
// saved).
struct LoanLine {
    QString Date;
    qint64 IndexRec = 0;
    VoucherKey Voucher; // its voucher (none read as year and number 0)
    LoanLineSource Source = LoanLineSource::Other;
    Money Debit;
    Money Credit;
    Money Change;         // its debit less its credit
    bool PayOut = false;  // a debit above 0 by a disbursement, the opening or a journal voucher
    bool Dates = false;   // it dates the loan
    bool Repays = false;  // a credit above 0, or the loan line of a receipt still standing
    bool MayDate = false; // of the kinds the paid-up-to search walks (receipts, pay-outs...)
    // The date up to which it settled the interest: as stored ("" for a Null); for a loan whose
    // own lines carry none, its voucher's interest line's; for a receipt that took interest and
    // carries none anywhere (books of older copies), its own date.
    QString PaidUpto;
};

// A stretch of the days of interest on which the principal owed stays the same.
struct InterestSpan {
    QString After; // the day before its first day
    Money Owed;    // the principal owed on each of its days (debit less credit)
    int Days = 0;
};

struct LoanFigures {
    int Code = 0;
    Money Debits;      // every debit of the current loan's lines read
    Money Repaid;      // every credit of them, with the credit balance carried in
    Money PaidOut;     // the debits of its lines that pay out
    QString FirstLine; // the earliest date of the account's lines read; "" when none was read
    QString LastLine;  // the latest date of the current loan's lines that date it; "" for none
    // The current loan's start: its latest pay-out before which the account owed nothing (an
    // opening line with no amount, written for every account the opening balances were applied
    // over, neither starts nor dates a loan); else the earliest pay-out; else the working date.
    QString Start;
    // The latest date up to the date asked for of the current loan's lines that repay; the
    // start when none does; "" when the start is after the date.
    QString LastPayment;
    // The greatest PaidUpto of the current loan's lines that date it; when none holds a date,
    // the greatest of the interest-income lines of the loan's vouchers ("Interest from Loan
    // A/C"), with an amount, among the lines read. Never before the start. "" for a Null;
    // NoDate when that is all there is.
    QString PaidUpto;
    QString OwnPaidUpto; // the greatest PaidUpto of the loan's own lines that date it; "" for
                         // a Null
    // The principal due up to the date (PrincipalDue): the stored instalments' principal due
    // from the start, or everything lent after the loan's last instalment; none without a
    // stored instalment.
    std::optional<Money> Scheduled;
    std::optional<QString> LastInstalment; // the latest stored instalment's date, whatever the
                                           // date asked for; none without one
    bool SetUp = false;                    // the loan has a set-up row
    QVariant Rate;                         // its rate as stored; Null without a row
    QString Expiry; // its last instalment's date as set up (LDate); "" without

    // The latest date of the account's lines, with an amount, before the current loan's ("" for
    // none: the current loan is the account's first).
    QString EarlierLoanEnd;
    // The start of the current loan's own set-up: the set-up row's start (the first by SN) when
    // it is on or after EarlierLoanEnd; none when the account has no set-up or only an earlier
    // loan's, whose instalments are not the current loan's (Scheduled and LastInstalment then
    // none). A start after the loan's start, while the loan still owed something, is a loan
    // rescheduled while it runs: its schedule counts only the lines dated from that start
    // (RepaidOnSchedule, LentOnSchedule).
    std::optional<QString> SetUpStart;

    Money Carried;             // the balance carried into the current loan (0 or a credit)
    std::vector<LoanLine> Run; // the current loan's lines read, in order

    // The annual rate in percent (GetLoanRate): 0 without a set-up row; a Null rate in the row
    // fails as GetLoanRate fails.
    double AnnualRate() const;

    Money Balance() const { return Debits - Repaid; }
    // The days of interest owed up to the date: the one rule of every loan view.
    InterestDays DaysOwed(const QString& upTo) const
    {
        return CountInterestDays(PaidUpto, Start, upTo);
    }
    // The principal owed on the days of interest up to the date: the days owed, each with the
    // balance of the current loan's lines dated before it (a line counts from the day after its
    // date); before them, each pay-out dated before the paid-up-to date, for the days after its
    // own date up to that date (or upTo, when earlier) that no receipt saved after it settled
    // (a receipt settles up to its paid-up-to date the pay-outs saved before it): the interest
    // paid ahead before it was paid out did not cover it, whatever its date.
    std::vector<InterestSpan> InterestSpans(const QString& upTo) const;
    // The sum over those days of the principal owed, in rupee-days: days owing 0 or less count
    // nothing.
    double OwedRupeeDays(const QString& upTo) const;
    // The interest of the days owed up to the date (InterestOn of OwedRupeeDays), not rounded.
    double InterestOwed(const QString& upTo, double rate, int daysInYear) const;

    // The principal due on asOf of a schedule whose principal due by then (from the start) is
    // `scheduled` and whose last instalment is dated lastInstalment: after the last instalment
    // of the current loan (one dated on or after its start), what its schedule counts as repaid
    // and all it still owes, so that all it still owes is overdue; else `scheduled`.
    Money PrincipalDue(Money scheduled, const QString& lastInstalment, const QString& asOf) const;
    // What the loan's own schedule counts: the repayments made under it (Repaid, or for a loan
    // rescheduled the credits of its lines dated from the set-up's start), and what it lends
    // (PaidOut, or for a loan rescheduled the balance owed before that start and the pay-outs
    // from it).
    bool Rescheduled() const;
    Money RepaidOnSchedule() const;
    Money LentOnSchedule() const;
};

// Whether asOf is after the last instalment (lastInstalment, dated on or after the loan's start)
// of a loan: then all it still owes is overdue.
bool AfterLastInstalment(const QString& lastInstalment, const QString& start, const QString& asOf);

// The figures of the loan or of every loan account (in no order), each over the lines chosen.
std::unordered_map<int, LoanFigures> ReadLoanFigures(const QSqlDatabase& db,
                                                     const LoanFiguresRequest& request);
// The figures of one account (no line read when it has none).
LoanFigures ReadLoanFigure(const QSqlDatabase& db, const LoanFiguresRequest& request);

// The condition that a Master line of the alias pays a loan out (a debit above 0 by a
// disbursement, the opening balances or a journal voucher), its values appended to params: the
// reader's rule, for a view that sums the pay-outs in the engine.
QString PayOutCondition(const char* alias, QVariantList& params);

// Where one loan of an account begins among its lines, and the balance carried into it (0, or a
// credit left over from the loan before).
struct LoanRunBegin {
    size_t Line = 0;
    Money Carried;
};

// Every line of a loan account read, in order, with each loan lent among them: the first begins
// at the first line, each later one at a pay-out before which the account owed nothing (the
// last is the current loan of LoanFigures).
struct LoanHistory {
    int Code = 0;
    std::vector<LoanLine> Lines;
    std::vector<LoanRunBegin> Runs; // none without lines
    // The lines of the run, from its begin up to the next one's.
    std::span<const LoanLine> RunLines(size_t run) const;
};

// The histories of the loan or of every loan account (in no order), over the lines chosen.
std::unordered_map<int, LoanHistory> ReadLoanHistories(const QSqlDatabase& db,
                                                       const LoanFiguresRequest& request);
