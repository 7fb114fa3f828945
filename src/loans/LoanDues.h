// What the loan receipt window shows of a loan once its name box is left: the dues (amount
// taken, repaid, outstanding, the scheduled instalment, the overdue principal, the interest and
// penalty due), the split it proposes, and the repayment schedule marked paid, overdue or still
// payable on the receipt date.
#pragma once

#include "money/Money.h"
#include "vouchers/VoucherMode.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Session;

struct LoanDues {
    QString LastPaidDate; // TxtLastPaidDate: the interest paid-up-to date, NoDate when none
    Money TotalLoan;      // every debit of the current loan
    QString LoanDate;     // the current loan's start
    Money Paid;           // every credit of the current loan, a credit carried into it included
    Money Due;            // TotalLoan - Paid
    QString Instalment;   // the scheduled payment in whole rupees ("0.00"); "" when not set up
    Money Ageing;         // the overdue principal on the receipt date
    Money InterestDue;    // New: whole rupees; 0 when nothing is owed up to the interest-up-to date
    Money PenaltyDue;     // no penalty is computed: 0
    int InterestDays = 0; // the days of that interest (0 when none is owed)
    // What the loan's own schedule counts as repaid (Paid, or of a loan rescheduled while it
    // runs its credits from the set-up's start); none when the loan has no set-up of its own.
    std::optional<Money> OnSchedule;
    // The split proposed in New mode: the overdue principal, the interest and penalty due.
    Money Principal() const { return Ageing; }
    Money ProposedTotal() const { return Ageing + InterestDue + PenaltyDue; }
};

// The dues of the loan, as leaving the name box computes them, from the loan's figures read
// once over every line (ReadLoanFigure): the paid-up-to date, the overdue principal on the
// receipt date, and the interest owed up to interestUpTo (LoanFigures::InterestOwed, as in every
// loan view): in New mode rounded to whole rupees (halves to even), in Edit mode not rounded. A
// loan without a set-up row has no instalment and no overdue principal; the rest is computed all
// the same.
LoanDues ComputeDues(const Session& session, int code, const QString& receiptDate,
                     const QString& interestUpTo, VoucherMode mode);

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
// The schedule list of the loan whose dues these are, marked by what its schedule counts as
// repaid; a loan with no set-up of its own shows the one line of a loan without a schedule.
std::vector<ScheduleLine> LoadSchedule(const QSqlDatabase& db, int code, const QString& receiptDate,
                                       const LoanDues& dues);
