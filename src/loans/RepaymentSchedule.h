// Repayment schedules: the instalments that a loan's terms give, built in memory. The
// equal-principal schedule repays the same principal each time, with the period's interest on
// top; the equal-instalment schedule pays the same amount each time, its principal part
// growing as the interest falls. Each figure is rounded where the schedule's rules round it,
// halves to the even neighbour on the decimal value (RoundHalfEven), and becomes Money only
// after that rounding.
#pragma once

#include "money/Money.h"

#include <QString>

#include <vector>

// Schedule types: a "Monthly" loan's period counts months (it is stored with one instalment a
// year, so it has 12 periods a year); a "Yearly" loan has NOP instalments a year.
inline constexpr int kMonthlySchedule = 1;
inline constexpr int kYearlySchedule = 2;
inline const QString kMonthlyLoanType = QStringLiteral("Monthly");
inline const QString kYearlyLoanType = QStringLiteral("Yearly");
// Amortization.FixedBy: which amount the terms fix.
inline const QString kFixedByInstalment = QStringLiteral("Kista");
inline const QString kFixedByPrincipal = QStringLiteral("Principal");

// The schedule type of a stored LoanType: 1 for "Monthly", 2 for "Yearly", 0 for any other
// text (which the generators refuse).
int ScheduleTypeOf(const QString& loanType);

// What the generators read of a loan's terms. The loan's period is not among them: the
// number of rows follows from the amounts alone.
struct LoanTerms {
    double Loan = 0;  // the amount lent, rupees
    double Rate = 0;  // annual interest in percent (0: a schedule without interest)
    int Nop = 1;      // instalments per year (1 for a monthly loan)
    QString Start;    // the BsDate the loan starts on; row 1 is due one step later
    double Fixed = 0; // the principal of each instalment, or the instalment
    int Type = kMonthlySchedule;
};

// One instalment; every amount whole rupees.
struct ScheduleRow {
    long long SN = 0; // from 1
    QString tDate;    // the due date
    Money BegBalance;
    Money Installment;
    Money Principal;
    Money Interest;
    Money EndingBalance;
    friend bool operator==(const ScheduleRow&, const ScheduleRow&) = default;
};

// Due dates step one month for a monthly loan and 12 / NOP months for a yearly one, keeping
// the start's day number (31 or 32 stays). Both generators refuse (LoanRefused) a type other
// than 1 or 2, fewer than one instalment a year, and terms that would give more than
// kMaxScheduleRows rows; a date the calendar cannot read fails with BsCalendarError.
inline constexpr int kMaxScheduleRows = 1200;

// Every instalment repays Fixed (a last, smaller one the rest of the balance), plus the
// period's interest. It ends at the row whose ending balance, in whole rupees, is 0; a Fixed
// of 0 or less is refused.
std::vector<ScheduleRow> BuildPrincipalSchedule(const LoanTerms& terms);

// Every instalment is Fixed (a last one the rest of the balance with its interest); the
// principal part is what the period's interest leaves of it. An instalment that does not
// exceed a period's interest ends the schedule before that row, so one that does not exceed
// the first interest gives no row.
std::vector<ScheduleRow> BuildInstalmentSchedule(const LoanTerms& terms);

inline const QString kLoanTypeMessage =
    QStringLiteral("No schedule is made for this loan type: it must be Monthly or Yearly.");
inline const QString kInstalmentsPerYearMessage =
    QStringLiteral("The number of instalments per year must be 1 or more.");
inline const QString kFixedPrincipalMessage =
    QStringLiteral("The principal of each instalment must be more than 0.");
inline const QString kTooManyInstalmentsMessage =
    QStringLiteral("These terms give more than %1 instalments: change the fixed amount.");
