// The terms of a member loan as its set-up window keeps them.
#include "loans/LoanSetup.h"

#include "core/NumberedError.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Transaction.h"
#include "layout/FormatMask.h"
#include "layout/ReportTexts.h"
#include "loans/LoanFigures.h"
#include "loans/LoanLookups.h"
#include "loans/LoanRefused.h"
#include "money/DecimalRounding.h"
#include "text/BsDate.h"
#include "vouchers/VoucherKinds.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds with RoundHalfEven to no decimals, then converts to int; every whole-number term
// (payments per year, period) passes through this.
int Whole(double value)
{
    return int(RoundHalfEven(value, 0));
}

// Drops the last two characters of the loan type. QString::left returns the whole string for a
// negative count, so a one-character type comes back unchanged, while a two-character type gives
// empty text.
QString TypeWord(const QString& loanType)
{
    return loanType.left(loanType.size() - 2);
}

// Field order matches LoanTerms as StoredSchedule also builds it: amount, rate, payments per year,
// start, payment, schedule type.
LoanTerms GeneratorTerms(const LoanSetupTerms& t, int scheduleType)
{
    return {t.Loan.ToRupees(), t.Rate, Whole(t.Nop), t.Start, t.Payment.ToRupees(), scheduleType};
}

// The schedule stored for the account in place of the old one, and its expiry; inside the
// caller's transaction.
void WriteSchedule(const QSqlDatabase& db, int code, const std::vector<ScheduleRow>& rows)
{
    // The old rows are deleted first, so a rebuild replaces them; with no dated rows the account
    // is left with no schedule and its LDate is not touched.
    RunSql(db, "DELETE FROM AmDetails WHERE Accode = ?", {code});
    std::vector<SqlRow> values;
    QString last;
    for (const ScheduleRow& r : rows) {
        // Rows without a date are neither stored nor counted toward the expiry date.
        if (r.tDate.isEmpty())
            continue;
        values.push_back({code, r.SN, r.tDate, r.BegBalance.ToRupees(), r.Installment.ToRupees(),
                          r.Principal.ToRupees(), r.Interest.ToRupees(),
                          r.EndingBalance.ToRupees()});
        // Rows come in schedule order, so the last dated row's date becomes the expiry written to
        // LDate.
        last = r.tDate;
    }
    if (values.empty())
        return;
    SqlParams params;
    // ValuesTableSql fills params and names the columns column1…column8, in the order each row was
    // pushed above.
    const QString table = ValuesTableSql(values, params);
    RunSql(db,
           "INSERT INTO AmDetails (Accode, SN, tDate, LoanAmt, Installment, Principal, Interest, "
           "Balance) SELECT r.column1, r.column2, r.column3, r.column4, r.column5, r.column6, "
           "r.column7, r.column8 FROM " +
               table + " AS r",
           params);
    RunSql(db, "UPDATE Amortization SET LDate = ? WHERE Accode = ?", {last, code});
}

// The number of payments that Process proposes: the payments a year, rounded, times the period.
double PaymentCount(const LoanSetupTerms& t)
{
    // For example, Nop 12 and Period 1.5 give 18 payments; Nop is made whole before the
    // multiplication.
    return RoundHalfEven(Whole(t.Nop) * t.Period, 0);
}

// The terms that Process and Save both refuse, with Process's messages.
InputCheck CheckScheduleTerms(const LoanSetupTerms& t)
{
    // The rate must be above zero and at most kHighestLoanRate; a negative rate is refused here
    // with the same message as zero.
    if (t.Rate <= 0 || t.Rate > kHighestLoanRate)
        return InputCheck::Fail("Enter valid interest rate for the loan.", "txtRate");
    if (t.Period <= 0)
        return InputCheck::Fail("Enter Loan Payment period.", "txtYear");
    if (t.Nop <= 0)
        return InputCheck::Fail("Select number of payment per year.", "txtNOPPY");
    // Keeps the count within what the whole-number column holds and what int(n) in ProposePayment
    // can take.
    if (PaymentCount(t) > double(kIntColumnMost))
        return InputCheck::Fail(kTooManyPaymentsMessage, "txtYear");
    return InputCheck::Pass();
}

// Rebuilds from the stored terms, including the stored payment, so a rebuild keeps the instalment
// already fixed rather than proposing a new one.
std::vector<ScheduleRow> StoredSchedule(const SqlRow& r)
{
    // Accode, Loan, Interest, NOP, tDate, Payment, LoanType, FixedBy
    const LoanTerms terms{StoredLoanNumber(r.at(1)),        StoredLoanNumber(r.at(2)),
                          Whole(StoredLoanNumber(r.at(3))), r.at(4).toString(),
                          StoredLoanNumber(r.at(5)),        ScheduleTypeOf(r.at(6).toString())};
    // Any FixedBy other than the instalment option, including an empty one, builds a
    // principal-fixed schedule.
    return r.at(7).toString() == kFixedByInstalment ? BuildInstalmentSchedule(terms)
                                                    : BuildPrincipalSchedule(terms);
}

} // namespace

// Starts from the terms on screen, so fields not read here (such as the name) keep their shown
// values; a stored Amortization row then overrides the terms and returns at once.
LoadedLoanSetup LoadLData(const Session& session, int code, const LoanSetupTerms& shown)
{
    const QSqlDatabase& db = session.MainConnection();
    LoadedLoanSetup loaded;
    LoanSetupTerms& t = loaded.Terms;
    t = shown;
    t.Code = code;
    const auto stored = RowsSql(db,
                                "SELECT Loan, Interest, Payment, TotalInt, Period, NOP, FixedBy, "
                                "LoanType, tDate, TNOP FROM Amortization WHERE Accode = ?",
                                {code});
    if (!stored.empty()) {
        const SqlRow& r = stored.front();
        t.Loan = Money::FromRupeesChecked(StoredLoanNumber(r.at(0)));
        t.Rate = StoredLoanNumber(r.at(1));
        t.Payment = Money::FromRupeesChecked(StoredLoanNumber(r.at(2)));
        t.TotalInterest = Money::FromRupeesChecked(StoredLoanNumber(r.at(3)));
        t.Period = StoredLoanNumber(r.at(4));
        t.Nop = StoredLoanNumber(r.at(5));
        t.FixedBy = r.at(6).toString();
        t.LoanType = r.at(7).toString();
        t.Start = r.at(8).toString();
        // Converted without rounding, unlike the Whole terms.
        t.Count = int(StoredLoanNumber(r.at(9)));
        loaded.Stored = true;
        return loaded;
    }
    // The account's opening-balance line, found by its type or status, when its debit brings a
    // loan forward: a line with no amount proposes nothing.
    const auto opening = RowsSql(db,
                                 "SELECT Date, Debit FROM Master WHERE Code = ? AND (Vtype = ? OR "
                                 "Status = ?) AND Debit > 0 ORDER BY Index_Rec LIMIT 1",
                                 {code, kOpeningBalanceType, kOpeningStatus});
    // With no opening line, Loan and Start keep their shown values while the terms below are still
    // reset.
    if (!opening.empty()) {
        const SqlRow& r = opening.front();
        // Both branches test the date: a line with a null date gives a zero loan and the working
        // date as start, whatever its debit.
        t.Loan = r.at(0).isNull() ? Money() : AmountOf(r.at(1));
        t.Start = r.at(0).isNull() ? session.WorkingDate : r.at(0).toString();
    }
    t.Rate = 0;
    t.Period = 0;
    // As leaving the type box sets a monthly loan's: the box shows no number that it refuses.
    t.Nop = kMonthlyPaymentsPerYear;
    t.FixedBy = kFixedByPrincipal;
    t.LoanType = kMonthlyLoanType;
    t.Payment = Money();
    t.Count = 0;
    t.TotalInterest = Money();
    return loaded;
}

// Matches exact numeric equality against each allowed text; a value equal to none of them shows
// "12".
QString LeftPaymentsPerYear(double perYear)
{
    for (const QString& allowed : kPaymentsPerYear)
        if (perYear == allowed.toDouble())
            return allowed;
    return QStringLiteral("12");
}

std::optional<double> RateIn(const HeldFigure& held)
{
    return NumberIn(held, kLoanRateBox, 2);
}

LeftRateBox LeftRate(double rate)
{
    // An out-of-range rate shows 0.00 and sets the second field; a rate in range shows itself with
    // two decimals.
    if (rate < 0 || rate > kHighestLoanRate)
        return {TwoDecimals(0), true};
    return {TwoDecimals(rate), false};
}

QString LeftPeriod(double period)
{
    return GeneralNumber(period);
}

QString PeriodCaption(const QString& loanType)
{
    return "Loan Period in " + TypeWord(loanType);
}

QString PaymentsCaption(const QString& loanType)
{
    return "NOP Per " + TypeWord(loanType);
}

InputCheck CheckProcess(const LoanSetupTerms& t)
{
    if (t.Name.trimmed().isEmpty())
        return InputCheck::Fail("Select Account Name from the list.", "TxtName");
    if (t.Loan.IsZero())
        return InputCheck::Fail("Enter Loan amount.", "txtLoan");
    return CheckScheduleTerms(t);
}

// Equal principal pays amount / n. A fixed instalment uses the annuity formula: a monthly loan of
// 12000 at 12% over 12 payments gives r = 0.01 and 120 / (1 − 1.01^−12) ≈ 1066.19, which rounds to
// 1066.
PaymentProposal ProposePayment(const LoanSetupTerms& t)
{
    PaymentProposal p;
    p.LoanType = t.LoanType.isEmpty() ? kMonthlyLoanType : t.LoanType;
    const double n = PaymentCount(t);
    const double amount = t.Loan.ToRupees();
    double payment = amount / n;
    if (t.FixedBy == kFixedByInstalment) {
        // A monthly loan always compounds 12 times a year, whatever Nop holds; other types use the
        // rounded Nop.
        const double c = p.LoanType == kMonthlyLoanType ? 12 : Whole(t.Nop);
        const double r = t.Rate / 100 / c;
        payment = amount * r / (1 - std::pow(1 + r, -n));
    }
    // The proposal is whole rupees; p.Count is n truncated, and n is already whole.
    p.Payment = Money::FromRupeesChecked(RoundHalfEven(payment, 0));
    p.Count = int(n);
    return p;
}

int ListedScheduleType(const QString& loanType)
{
    return ScheduleTypeOf(loanType);
}

InputCheck CheckShow(const LoanSetupTerms& t)
{
    // Either the blank mask or NoDate counts as no start date.
    if (t.Start == BlankDateMask || t.Start == NoDate)
        return InputCheck::Fail("Enter Loan Starting Date.", "txtDate");
    if (t.Payment.IsZero())
        return InputCheck::Fail("Click 'Process' or Enter Kista amount.", "txtKista");
    if (t.FixedBy != kFixedByPrincipal && t.FixedBy != kFixedByInstalment)
        return InputCheck::Fail("Select option for fixing Kista.", "cmbFixed");
    return InputCheck::Pass();
}

std::vector<ScheduleRow> SetupSchedule(const LoanSetupTerms& t, int scheduleType)
{
    const LoanTerms terms = GeneratorTerms(t, scheduleType);
    return t.FixedBy == kFixedByInstalment ? BuildInstalmentSchedule(terms)
                                           : BuildPrincipalSchedule(terms);
}

const std::vector<ListingColumn> kScheduleListingColumns = {
    {"l;=g+=", 800},     {"ldlt ", 1600},    {"C)F /sd", 1700},  {"lgoldt ls:tf", 1500},
    {";f+jf /sd", 1500}, {"Aofh /sd", 1400}, {"af+sL /sd", 1600}};

// One listed line per row with two-decimal figures, followed by a rule, a totals line
// (instalments, principal and interest only) and another rule.
std::vector<QStringList> ScheduleListingRows(const std::vector<ScheduleRow>& rows)
{
    std::vector<QStringList> listed;
    Money instalments, principal, interest;
    for (const ScheduleRow& r : rows) {
        listed.push_back({QString::number(r.SN), r.tDate, r.BegBalance.ToText("0.00"),
                          r.Installment.ToText("0.00"), r.Principal.ToText("0.00"),
                          r.Interest.ToText("0.00"), r.EndingBalance.ToText("0.00")});
        instalments += r.Installment;
        principal += r.Principal;
        interest += r.Interest;
    }
    const QString wide = QStringLiteral("===================");
    const QStringList rule = {"=========", wide, "======================", wide, wide, wide, wide};
    // The sums are of whole rupees already; rounded as the listing rounds them.
    const auto whole = [](Money m) {
        return Money::FromRupeesChecked(RoundHalfEven(m.ToRupees(), 0)).ToText("0.00");
    };
    listed.push_back(rule);
    listed.push_back(
        {" ", " ", "    hDdfM", whole(instalments), whole(principal), whole(interest), " "});
    listed.push_back(rule);
    return listed;
}

// Sums every row's interest, including rows without a date that WriteSchedule does not store.
Money TotalInterest(const std::vector<ScheduleRow>& rows)
{
    Money total;
    for (const ScheduleRow& r : rows)
        total += r.Interest;
    return total;
}

// The checks of its own run first, so a zero rate or period gets these messages; only values they
// pass, such as a negative rate, reach the shared checks and Process's messages.
InputCheck CheckSetupSave(const LoanSetupTerms& t)
{
    if (t.Code == 0)
        return InputCheck::Fail("Select Account Name from the list.", "TxtName");
    if (t.Loan.IsZero())
        return InputCheck::Fail("Enter Loan Amount.", "txtLoan");
    if (t.Rate == 0)
        return InputCheck::Fail("Enter Enterest rate per annum.", "txtRate");
    if (t.Period == 0)
        return InputCheck::Fail("Enter Loan.", "txtYear");
    if (t.Nop == 0)
        return InputCheck::Fail("Enter number of payment.", "txtNOPPY", PromptIcon::None);
    if (const InputCheck terms = CheckScheduleTerms(t); !terms.Passed())
        return terms;
    if (t.LoanType.trimmed().isEmpty())
        return InputCheck::Fail("Select Payment type from the list.", "cmbLT");
    if (t.FixedBy.trimmed().isEmpty())
        return InputCheck::Fail("Select Payment option.", "cmbFixed");
    return InputCheck::Pass();
}

// Refuses terms that fail the save checks, and refuses a schedule with no dated row, since nothing
// would then be stored.
std::vector<ScheduleRow> ScheduleToSave(const LoanSetupTerms& t)
{
    if (const InputCheck check = CheckSetupSave(t); !check.Passed())
        throw LoanRefused(check.Message);
    std::vector<ScheduleRow> rows = SetupSchedule(t, ScheduleTypeOf(t.LoanType));
    if (std::ranges::none_of(rows, [](const ScheduleRow& r) { return !r.tDate.isEmpty(); }))
        throw LoanRefused(kNoInstalmentMessage);
    return rows;
}

// Compares the terms that shape the schedule; Nop and Period are compared after rounding with
// Whole, the rate exactly, and the name, Count and TotalInterest not at all.
bool SameStoredTerms(const LoanSetupTerms& a, const LoanSetupTerms& b)
{
    return a.Code == b.Code && a.Start == b.Start && a.Loan == b.Loan && a.Rate == b.Rate &&
           Whole(a.Nop) == Whole(b.Nop) && a.LoanType == b.LoanType &&
           Whole(a.Period) == Whole(b.Period) && a.FixedBy == b.FixedBy && a.Payment == b.Payment;
}

InputCheck CheckSetupStart(const QSqlDatabase& db, const LoanSetupTerms& t)
{
    const LoanFigures loan = ReadLoanFigure(db, {.Lines = LoanLines::Every, .Code = t.Code});
    // Refuses only while the loan still has a positive balance and a known earlier end; the start
    // and the end are compared as text.
    if (loan.Balance() > Money() && !loan.EarlierLoanEnd.isEmpty() && t.Start < loan.EarlierLoanEnd)
        return InputCheck::Fail(
            kStartBeforeEarlierLoanMessage.arg(t.Start, loan.EarlierLoanEnd, loan.Start),
            "txtDate");
    return InputCheck::Pass();
}

void SaveLoanSetup(const QSqlDatabase& db, const LoanSetupTerms& t)
{
    // Both refusals come before the transaction opens, so a refused save writes nothing.
    const std::vector<ScheduleRow> rows = ScheduleToSave(t);
    if (const InputCheck start = CheckSetupStart(db, t); !start.Passed())
        throw LoanRefused(start.Message);
    Transaction tx(db);
    WriteLoanSetup(db, t, rows);
    tx.Commit();
}

// Runs inside the caller's transaction; it updates the Amortization row when the account has one,
// or else inserts one, then replaces the schedule rows.
void WriteLoanSetup(const QSqlDatabase& db, const LoanSetupTerms& t,
                    const std::vector<ScheduleRow>& rows)
{
    // Whole numbers go into the whole-number columns, rounded as the schedule rounds them.
    const SqlParams terms{t.Start,
                          t.Loan.ToRupees(),
                          t.Rate,
                          Whole(t.Nop),
                          t.LoanType,
                          Whole(t.Period),
                          t.FixedBy,
                          t.Count,
                          t.TotalInterest.ToRupees(),
                          t.Payment.ToRupees(),
                          t.Code};
    if (IsValueExist(db, "Amortization", "Accode", QString::number(t.Code), true))
        RunSql(db,
               "UPDATE Amortization SET tDate = ?, Loan = ?, Interest = ?, NOP = ?, LoanType = ?, "
               "Period = ?, FixedBy = ?, TNOP = ?, TotalInt = ?, Payment = ? WHERE Accode = ?",
               terms);
    else
        RunSql(db,
               "INSERT INTO Amortization (tDate, Loan, Interest, NOP, LoanType, Period, FixedBy, "
               "TNOP, TotalInt, Payment, Accode, SN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               SqlParams(terms) << GetNextId(db, "Amortization", "SN"));
    WriteSchedule(db, t.Code, rows);
}

// Each loan is rebuilt in its own transaction in account order; the first failure stops the loop
// and reports that account, while loans rebuilt before it stay rebuilt.
std::optional<RebuildFailure> RebuildAllSchedules(const QSqlDatabase& db)
{
    const auto loans = RowsSql(db, "SELECT Accode, Loan, Interest, NOP, tDate, Payment, "
                                   "LoanType, FixedBy FROM Amortization ORDER BY Accode");
    for (const SqlRow& loan : loans) {
        const int code = loan.at(0).toInt();
        try {
            const std::vector<ScheduleRow> rows = StoredSchedule(loan);
            Transaction tx(db);
            WriteSchedule(db, code, rows);
            tx.Commit();
        } catch (const NumberedError& e) {
            return RebuildFailure{code, e.Description()};
        } catch (const std::exception& e) {
            return RebuildFailure{code, QString::fromUtf8(e.what())};
        }
    }
    return std::nullopt;
}
