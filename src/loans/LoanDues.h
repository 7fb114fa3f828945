// What the loan receipt window shows of a loan once its name box is left: the dues (amount
// taken, repaid, outstanding, the scheduled instalment, the overdue principal, the interest and
// penalty due), the split it proposes, and the repayment schedule marked paid, overdue or still
// payable on the receipt date.
#pragma once

#include "loans/LoanState.h"
#include "money/Money.h"
#include "vouchers/VoucherMode.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

struct Session;

struct LoanDues {
    QString LastPaidDate; // TxtLastPaidDate: the interest paid-up-to date found first
    Money TotalLoan;      // every debit of the account
    QString LoanDate;     // the loan's start
    Money Paid;           // every credit of the account
    Money Due;            // TotalLoan - Paid
    QString Instalment;   // the scheduled payment in whole rupees ("0.00"); "" when not set up
    Money Ageing;         // the overdue principal on the receipt date
    Money InterestDue;    // New: whole rupees, 0 unless the interest-up-to date is later
    Money PenaltyDue;     // no penalty is computed: 0
    int InterestDays = 0; // New: the days of that interest (0 when none is due)
    // The split proposed in New mode: the overdue principal, the interest and penalty due.
    Money Principal() const { return Ageing; }
    Money ProposedTotal() const { return Ageing + InterestDue + PenaltyDue; }
};

// The dues of the loan, as leaving the name box computes them: the
// paid-up-to date first, then the overdue principal on the receipt date, then the interest up
// to interestUpTo: in New mode only when that date is later than the paid-up-to date, rounded
// to whole rupees (halves to even), with its days; in Edit mode always, not rounded. The days
// are those of CountInterestDays, as in every loan view. A loan without a set-up
// row has no instalment and no overdue principal; the rest is computed all the same.
LoanDues ComputeDues(const Session& session, int code, const QString& receiptDate,
                     const QString& interestUpTo, VoucherMode mode, LoanState& state);

// "Aofh nfu]sf] lbg" and the interest days as the window writes them (two spaces before the
// number) and " lbg".
QString InterestDaysText(int days);

// The schedule list: SN ("00"), the due date with "/" for "÷", the hidden instalment's opening
// balance and closing balance, and the principal payable; each line paid (its closing balance
// covers what is outstanding), overdue or payable on the receipt date. A loan with no stored
// schedule (or a "Daily" loan) shows one line "XX" / "Daily Loan".
enum class InstalmentState { Paid, Overdue, Payable };
struct ScheduleLine {
    QStringList Cells; // SN, Scheduled Date, LoanDue, Balance, Payable
    InstalmentState State = InstalmentState::Payable;
};
inline const QStringList kScheduleLineColumns = {"SN", "Scheduled Date", "LoanDue", "Balance",
                                                 "Payable"};
std::vector<ScheduleLine> LoadSchedule(const QSqlDatabase& db, int code, const QString& receiptDate,
                                       Money repaid);
