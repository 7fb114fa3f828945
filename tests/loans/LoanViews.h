// Every view of one member loan on a date, as text: what the receipt window proposes, the
// interest due and the ageing, the loan ageing report in its all and running modes, the loan
// dues' row and the dues of a click on it, and the overdue list in both modes with and without
// an ageing limit. The cells that name the account (its code, name, member number, serial and
// telephone) are left out, so that two accounts holding the same loan read the same. And the
// views of the loan's schedule alone (ScheduleViews).
#pragma once

#include "db/Session.h"
#include "layout/ReportTable.h"
#include "loans/AmortReport.h"
#include "loans/DueLoans.h"
#include "loans/InterestDue.h"
#include "loans/LoanAgeing.h"
#include "loans/LoanAgeingReport.h"
#include "loans/LoanBook.h"
#include "loans/LoanDisbursementReport.h"
#include "loans/LoanDues.h"
#include "loans/LoanLookups.h"
#include "loans/LoanRefused.h"
#include "loans/LoanSetup.h"
#include "loans/LoanState.h"
#include "loans/LoanStatement.h"
#include "loans/OverdueLoans.h"
#include "loans/ScheduleAgeing.h"
#include "support/LayoutCheck.h"

#include <QStringList>

#include <string>

// The cells of the loan's line in a report, or none when it is not listed.
inline QStringList LineOf(const Report& report, int code)
{
    for (int r = 0; r < report.RowCount(); ++r)
        if (report.RowsOrNone().Cell(r, 0) == QString::number(code))
            return report.RowsOrNone().Cells(r);
    return {};
}

// The loan's line in the ageing report of the mode (built for that account), or none.
inline QStringList AgeingReportLine(const Session& s, int code, const QString& asOf,
                                    AgeingMode mode)
{
    Report report;
    BuildLoanAgeingReport(s.MainConnection(),
                          {.AsOf = asOf,
                           .Mode = mode,
                           .Code = code,
                           .WorkingDate = s.WorkingDate,
                           .DaysInYear = s.DaysInYear},
                          report);
    return LineOf(report, code);
}

// The loan's line in the overdue list of the mode and ageing limit, or none.
inline QStringList OverdueLine(const Session& s, int code, const QString& asOf, bool periodic,
                               int limit)
{
    Report report;
    BuildOverdueLoans(s.MainConnection(),
                      {asOf, periodic, limit, false, s.DaysInYear, s.WorkingDate}, report);
    return LineOf(report, code);
}

// The penalty rates the views' loan dues take: 12 % a year on every overdue instalment.
inline constexpr std::array<double, 4> kViewPenaltyRates{12, 12, 12, 12};

// The views, one line each; `ageingLimit` is the overdue list's limit besides 0. Without the
// lists, only the views of the one loan: the receipt's proposal, the interest due, the ageing
// and the loan's dues.
inline QStringList EveryLoanView(const Session& s, int code, const QString& asOf,
                                 int ageingLimit = 30, bool withLists = true)
{
    const QSqlDatabase db = s.MainConnection();
    const auto money = [](Money m) { return m.ToText("0.00"); };
    const auto cells = [](const QStringList& line, qsizetype from, qsizetype count) {
        return line.isEmpty() ? QStringLiteral("(not listed)") : line.mid(from, count).join('|');
    };
    QStringList views;
    const LoanDues proposal = ComputeDues(s, code, asOf, asOf, VoucherMode::New);
    views << QString("receipt's proposal: %1 days, interest %2, overdue %3, paid up to %4, loan "
                     "date %5, taken %6, paid %7, due %8")
                 .arg(proposal.InterestDays)
                 .arg(money(proposal.InterestDue), money(proposal.Ageing), proposal.LastPaidDate,
                      proposal.LoanDate, money(proposal.TotalLoan), money(proposal.Paid),
                      money(proposal.Due));
    const double rate = GetLoanRate(db, code);
    LoanState state{"", 0};
    const double interest = GetInterestDue(s, code, asOf, rate, state);
    views << QString("interest due: %1, %2 days after %3")
                 .arg(interest, 0, 'f', 6)
                 .arg(state.LoanInterestDays)
                 .arg(state.LoanPaidUpto);
    state = {"", 0};
    const Money overdue = GetAgeingLoan(s, code, asOf, rate, state);
    views << QString("ageing: %1, %2 days after %3")
                 .arg(money(overdue))
                 .arg(state.LoanInterestDays)
                 .arg(state.LoanPaidUpto);
    const DueLoansRequest request{asOf, false, s.WorkingDate};
    if (withLists) {
        for (const AgeingMode mode : {AgeingMode::All, AgeingMode::Running})
            views
                << QString("ageing report, %1: ").arg(mode == AgeingMode::All ? "all" : "running") +
                       cells(AgeingReportLine(s, code, asOf, mode), 2, 12);
        Report list;
        BuildDueLoans(db, request, list);
        views << "loan dues: " + cells(LineOf(list, code), 4, 9);
    }
    if (const std::optional<DueLoan> due = ReadDueLoan(db, code, request)) {
        const LoanDueFigures dues = ReadLoanDues(
            db, {.Loan = *due, .Date = asOf, .PenaltyRates = kViewPenaltyRates, .DaysInYear = 365});
        QString text = QString("the loan's dues: overdue %1, interest %2, penalty %3;")
                           .arg(money(dues.Overdue), money(dues.Interest), money(dues.Penalty));
        for (const OverdueInstalment& instalment : dues.Instalments)
            text += " " + instalment.Date + " " + money(instalment.Amount);
        views << text;
    }
    for (const bool periodic : {false, true})
        for (const int limit : {0, ageingLimit}) {
            if (!withLists)
                break;
            const QStringList line = OverdueLine(s, code, asOf, periodic, limit);
            views << QString("overdue list, %1, %2 days or more: ")
                             .arg(periodic ? "periodic" : "all")
                             .arg(limit) +
                         cells(line, 3, line.size() - 5);
        }
    return views;
}

// The loan's reports over a range, as text: the statement's lines dated from the From date on
// (without the voucher numbers, which differ between two accounts) and its closing balance, and
// the loan's lines in the disbursement and collection report, in the order of its sections
// (without the account's code and name).
inline QStringList LoanReportViews(const Session& s, int code, const QString& from,
                                   const QString& to)
{
    const QSqlDatabase db = s.MainConnection();
    QStringList views;
    Report statement;
    BuildLoanStatement(db, {.Code = code, .Dates = {from, to}}, statement);
    const ReportRows& lines = statement.RowsOrNone();
    for (int r = 0; r < statement.LineCount; ++r)
        if (lines.Cell(r, 1) >= from)
            views << "statement: " + lines.Cell(r, 1) + "|" + lines.Cells(r).mid(3).join('|');
    views << "statement's closing balance: " + lines.Cell(statement.LineCount + 1, 9);
    Report report;
    BuildLoanDR(db, {from, to}, report);
    for (int r = 0; r < report.RowCount(); ++r)
        if (report.RowsOrNone().Cell(r, 0) == QString::number(code))
            views << "disbursement and collection: " +
                         report.RowsOrNone().Cells(r).mid(2).join('|');
    return views;
}

// What the loan's own schedule shows on a date, in every view that reads it: the receipt
// window's proposed principal, instalment and schedule marks, the ageing, the set-up window's
// ageing details of the stored terms (the overdue box, each row's state, the date payments
// stopped) and their print, the ageing report's receivable, the loan dues' payable with the
// loan's overdue instalments and penalty, and both overdue lists' overdue principal. Neither
// interest nor the dates of the loan's own lines: two loans on one schedule read the same.
inline QStringList ScheduleViews(const Session& s, int code, const QString& asOf)
{
    const QSqlDatabase db = s.MainConnection();
    const auto money = [](Money m) { return m.ToText("0.00"); };
    QStringList views;
    const LoanDues dues = ComputeDues(s, code, asOf, asOf, VoucherMode::New);
    views << "receipt's proposal: principal " + money(dues.Principal()) + ", instalment " +
                 dues.Instalment;
    QStringList marks;
    for (const ScheduleLine& line : LoadSchedule(db, code, asOf, dues))
        marks << line.Cells.join('|') + (line.State == InstalmentState::Paid      ? " paid"
                                         : line.State == InstalmentState::Overdue ? " overdue"
                                                                                  : "");
    views << "receipt's schedule: " + marks.join("; ");
    LoanState state;
    views << "ageing: " + money(GetAgeingLoan(s, code, asOf, GetLoanRate(db, code), state));
    const LoanSetupTerms terms = LoadLData(s, code, {}).Terms;
    try {
        const ScheduleAgeing a =
            AgeSchedule(s, code, SetupSchedule(terms, ListedScheduleType(terms.LoanType)), asOf);
        QStringList states;
        for (const InstalmentAgeing state : a.States)
            states << QString::number(int(state));
        views << "set-up's ageing: box " + (a.Overdue ? money(*a.Overdue) : "(empty)") +
                     ", stopped " + a.Discontinued + ", rows " + states.join(',');
        const AmortPrint print = BuildAmortPrint(s, terms, a);
        const PagedReport paged = PageAsPrinted(print.Layout, print.Records, {});
        views << "set-up's print: " + PlacedText(paged, "LblTPaid") + "; " +
                     PlacedText(paged, "LblAgLoan");
    } catch (const LoanRefused& e) {
        views << "set-up's ageing refused: " + e.Message();
    }
    views << "ageing report's receivable: " +
                 AgeingReportLine(s, code, asOf, AgeingMode::All).value(6, "(not listed)");
    Report list;
    const DueLoansRequest request{asOf, false, s.WorkingDate};
    BuildDueLoans(db, request, list);
    views << "loan dues' payable: " + LineOf(list, code).value(11, "(not listed)");
    if (const std::optional<DueLoan> due = ReadDueLoan(db, code, request)) {
        const LoanDueFigures figures = ReadLoanDues(
            db, {.Loan = *due, .Date = asOf, .PenaltyRates = kViewPenaltyRates, .DaysInYear = 365});
        QString text = "the loan's dues: overdue " + money(figures.Overdue) + ", penalty " +
                       money(figures.Penalty) + ";";
        for (const OverdueInstalment& instalment : figures.Instalments)
            text += " " + instalment.Date + " " + money(instalment.Amount);
        views << text;
    }
    for (const bool periodic : {false, true})
        views << QString("overdue list, %1: ").arg(periodic ? "periodic" : "all") +
                     OverdueLine(s, code, asOf, periodic, 0).value(6, "(not listed)");
    return views;
}

// The views as one text, a line each, for a readable difference.
inline std::string ViewsText(const QStringList& views)
{
    return views.join('\n').toStdString();
}
