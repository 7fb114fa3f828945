// A member loan's figures as every loan view reads them: its debits, credits and pay-outs, its
// first and last lines, its start, its interest paid-up-to date, its scheduled principal, its
// rate and expiry, for one loan or every loan account: one grouped query over the lines, one
// over the instalments, one over the set-up rows (and one more for the loans whose paid-up-to
// date stands on an interest line only). Which lines count is the caller's named choice (those
// up to the date asked for, every line, or those saved before a voucher); the views compute
// from what is read with pure rules, the days of interest with CountInterestDays.
#pragma once

#include "loans/InterestDays.h"
#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <unordered_map>

// The lines of a loan a view reads.
enum class LoanLines : std::uint8_t {
    UpToDate,    // those dated on or before the date asked for
    Every,       // every line, whatever its date
    SavedBefore, // those of the vouchers saved before a voucher (of earlier years, or numbered
                 // before it in its year), whatever their dates: what its proposal read
};

// A voucher: its number in its fiscal year.
struct VoucherKey {
    int Fyear = 0;
    int VoucherNo = 0;
};

struct LoanFiguresRequest {
    LoanLines Lines = LoanLines::Every;
    // The date asked for: the last of the lines read up to it, and of the scheduled principal.
    QString Date = {};
    // One account (any account, a loan or not); none: every account under the loans-given
    // sub-ledger.
    std::optional<int> Code = {};
    // A loan's start when it has no disbursement or opening debit read.
    QString WorkingDate = {};
    // SavedBefore: the voucher.
    VoucherKey Before = {};
};

struct LoanFigures {
    int Code = 0;
    Money Debits;      // every debit of the lines read
    Money Repaid;      // every credit of the lines read
    Money PaidOut;     // the debits of the disbursement, opening-balance and payment-voucher lines
    QString FirstLine; // the earliest line's date; "" when none was read
    QString LastLine;  // the latest line's date; "" when none was read
    // The loan's start: the earliest disbursement or opening-balance line with a debit above 0
    // (an opening line with no amount, written for every account the opening balances were
    // applied over, neither starts nor dates a loan), else the working date.
    QString Start;
    // The latest of the lines up to the date other than interest postings (LastActiveDateSql);
    // "" when their debits and credits cancel out.
    QString LastActive;
    // The greatest PaidUpto of the lines read; when none holds a date, the greatest of the
    // interest-income lines of the loan's vouchers ("Interest from Loan A/C"), with an amount,
    // among the lines read. "" for a Null; NoDate when that is all there is.
    QString PaidUpto;
    QString OwnPaidUpto; // the greatest PaidUpto of the loan's own lines read; "" for a Null
    std::optional<Money> Scheduled;        // the stored instalments' principal due up to the date;
                                           // none without one
    std::optional<QString> LastInstalment; // the latest stored instalment's date, whatever the
                                           // date asked for; none without one
    bool SetUp = false;                    // the loan has a set-up row
    QVariant Rate;                         // its rate as stored; Null without a row
    QString Expiry; // its last instalment's date as set up (LDate); "" without

    // The annual rate in percent (GetLoanRate): 0 without a set-up row; a Null rate in the row
    // fails as GetLoanRate fails.
    double AnnualRate() const;

    Money Balance() const { return Debits - Repaid; }
    // The days of interest owed up to the date: the one rule of every loan view.
    InterestDays DaysOwed(const QString& upTo) const
    {
        return CountInterestDays(PaidUpto, Start, upTo);
    }
};

// The figures of the loan or of every loan account (in no order), each over the lines chosen.
std::unordered_map<int, LoanFigures> ReadLoanFigures(const QSqlDatabase& db,
                                                     const LoanFiguresRequest& request);
// The figures of one account (no line read when it has none).
LoanFigures ReadLoanFigure(const QSqlDatabase& db, const LoanFiguresRequest& request);
