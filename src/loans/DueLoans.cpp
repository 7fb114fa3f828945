// The loan dues.
#include "loans/DueLoans.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "layout/CommonRows.h"
#include "layout/ReportTexts.h"
#include "loans/InterestDue.h"
#include "loans/LoanFigures.h"
#include "loans/LoanLookups.h"
#include "loans/LoanReportFigures.h"
#include "money/DecimalRounding.h"
#include "text/BsDate.h"
#include "vouchers/VoucherKinds.h"

namespace {

// The colour 16576 of the old forms (red 192, green 64).
constexpr QRgb kDuesHeadingColour = 0xFFC04000;

// Builds a three-cell row for the dues grid, one cell per column of DuesColumns; the kind stays
// Plain except for the grand total.
ReportRow DuesRow(const QString& a, const QString& b, const QString& c,
                  ReportRowKind kind = ReportRowKind::Plain)
{
    return {.Cells = {a, b, c}, .Kind = kind};
}

// A separator row across the three dues columns, with the cell widths 6, 22 and 22 passed to
// RuleRow.
ReportRow DuesRule()
{
    return RuleRow({6, 22, 22});
}

// The loans due on the date (with SelectedDateOnly only those with an instalment dated on it),
// or the one loan of that code: every figure of a row, its dates included, from the lines up to
// the date.
std::vector<DueLoan> ReadLoansDue(const QSqlDatabase& db, const DueLoansRequest& request,
                                  std::optional<int> code = {})
{
    const QString& date = request.Date;
    // The figures of all loans (or of the one code) are read once from the lines up to the date;
    // the query below only supplies the name, the phone and the order, and a loan with no figures
    // is skipped.
    const std::unordered_map<int, LoanFigures> figures =
        ReadLoanFigures(db, {.Lines = LoanLines::UpToDate,
                             .Date = date,
                             .Code = code,
                             .WorkingDate = request.WorkingDate});
    // Only a list of the loans with an instalment on the date counts them.
    const bool onDateOnly = request.SelectedDateOnly && !code;
    // Parameters must follow the placeholders' order in the SQL: the subquery's date first (only
    // when onDateOnly), then the sub-ledger name, then the code (only when one is given).
    SqlParams values;
    if (onDateOnly)
        values << date;
    values << LoansGivenSubLedgerName;
    if (code)
        values << *code;
    std::vector<DueLoan> loans;
    // With onDateOnly a fourth column counts the loan's AmDetails rows dated exactly on the date,
    // read below as r.at(3).
    for (const SqlRow& r : RowsSql(
             db,
             QStringLiteral("SELECT Acc.Accode, Acc.Name, Acc.Phone") +
                 (onDateOnly ? ", (SELECT count(*) FROM AmDetails t WHERE t.Accode = Acc.Accode "
                               "AND t.tDate = ?) "
                             : " ") +
                 "FROM SubLedger INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode "
                 "WHERE SubLedger.Name = ? " +
                 (code ? "AND Acc.Accode = ? " : "") +
                 "ORDER BY CASE WHEN Acc.MemID IS NULL THEN 0 ELSE 1 END, Acc.MemID, "
                 "Acc.Accode",
             values)) {
        const auto found = figures.find(r.at(0).toInt());
        if (found == figures.end())
            continue;
        const LoanFigures& f = found->second;
        const Money scheduled = f.Scheduled.value_or(Money());
        const Money onSchedule = f.RepaidOnSchedule();
        // A loan is kept only when its balance is above zero, some principal is scheduled up to
        // the date, and that principal exceeds what the schedule counts as repaid. E.g. scheduled
        // 30000 and on schedule 30000 give payable 0, so the loan is skipped.
        if (f.Balance() <= Money() || scheduled <= Money() || scheduled - onSchedule <= Money())
            continue;
        // A loan with no instalment dated on the date is left out of the date-only list.
        if (onDateOnly && r.at(3).toInt() == 0)
            continue;
        // Payable is scheduled minus onSchedule, above zero here because of the check above; a
        // Null phone becomes "0".
        DueLoan loan{.Code = f.Code,
                     .Name = r.at(1).toString(),
                     .LoanDate = f.Start,
                     .Taken = f.Debits,
                     .Paid = f.Repaid,
                     .PaidUpto = f.PaidUpto,
                     .LastPayment = f.LastPayment,
                     .Balance = f.Balance(),
                     .OnSchedule = onSchedule,
                     .Payable = scheduled - onSchedule,
                     .OwedRupeeDays = f.OwedRupeeDays(date),
                     .Expiry = f.LastInstalment.value_or(NoDate),
                     .Mobile = r.at(2).isNull() ? QStringLiteral("0") : r.at(2).toString()};
        // An empty or NoDate paid-up-to date falls back to the loan date, so the PaidUpto column
        // shows the loan's start instead.
        if (loan.PaidUpto.isEmpty() || loan.PaidUpto == NoDate)
            loan.PaidUpto = loan.LoanDate;
        loans.push_back(loan);
    }
    return loans;
}

} // namespace

std::vector<DueLoan> ReadDueLoans(const QSqlDatabase& db, const DueLoansRequest& request)
{
    return ReadLoansDue(db, request);
}

std::optional<DueLoan> ReadDueLoan(const QSqlDatabase& db, int code, const DueLoansRequest& request)
{
    // Passing a code turns off the SelectedDateOnly filter, so the loan is returned whatever its
    // instalments' dates; the query matches at most that one account.
    std::vector<DueLoan> loans = ReadLoansDue(db, request, code);
    if (loans.empty())
        return std::nullopt;
    return loans.front();
}

// BuildDueLoans adds its cells in this column order, so both must change together; column 0 holds
// the bare code and column 1 the same code as four-digit CodeText.
std::vector<ReportColumn> DueLoanColumns()
{
    const auto left = LayoutAlign::Left;
    const auto right = LayoutAlign::Right;
    const auto latin = TextScript::Latin;
    const auto code = ColumnKind::Code;
    const auto date = ColumnKind::Date;
    const auto figure = ColumnKind::Figure;
    return {
        {"sf]*", 1600, left, false, code, latin},
        {"df=sf]*", 0, left, true, code, latin},
        {"l;=g+=", 800, left, false, code, latin},
        {"gfd", 4400, left},
        {"C)f ldlt", 0, left, true, date, latin},
        {"art", 0, right, true, figure, latin},
        {"C)f lnPsf]", 1600, right, false, figure, latin},
        {"lt/]sf]", 1600, right, false, figure, latin},
        {"Aof ;Dd", 1500, left, false, date, latin},
        {"lt/]sf] ldlt", 0, left, true, date, latin},
        {"af+sL C)f", 1600, right, false, figure, latin},
        {"ltg{Úkg{] C)f", 1600, right, false, figure, latin},
        {"clGtd ldlt", 0, left, true, date, latin},
        {"df]afOn", 0, left, true, code, latin},
    };
}

void BuildDueLoans(const QSqlDatabase& db, const DueLoansRequest& request, Report& report,
                   [[maybe_unused]] const ReportProgress& progress)
{
    report.Columns = DueLoanColumns();
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    // The serial counts only the rows added, so numbers run 1, 2, 3 in the order ReadDueLoans
    // returns, not by loan code.
    int serial = 0;
    // The sixth cell is a zero amount in every row; each row targets its loan's account.
    for (const DueLoan& loan : ReadDueLoans(db, request))
        rows->Add({.Cells = {QString::number(loan.Code), CodeText(loan.Code, 4),
                             CodeText(++serial, 4), loan.Name, loan.LoanDate, AmountText(Money()),
                             AmountText(loan.Taken), AmountText(loan.Paid), loan.PaidUpto,
                             loan.LastPayment, AmountText(loan.Balance), AmountText(loan.Payable),
                             loan.Expiry, loan.Mobile},
                   .Kind = ReportRowKind::Account,
                   .Target = AccountTarget(loan.Code)});
}

// Walks the instalments between start and date in date order, adding up their principal; an
// instalment whose running sum is still covered by paid is skipped.
std::vector<OverdueInstalment> ReadOverdueInstalments(const QSqlDatabase& db, int code, Money paid,
                                                      const QString& start, const QString& date)
{
    std::vector<OverdueInstalment> overdue;
    Money running;
    for (const SqlRow& r : RowsSql(db,
                                   "SELECT tDate, Principal FROM AmDetails WHERE Accode = ? "
                                   "AND tDate >= ? AND tDate <= ? ORDER BY tDate",
                                   {code, start, date})) {
        const Money principal = AmountOf(r.at(1));
        running += principal;
        // A running sum equal to paid counts as fully covered.
        if (running <= paid)
            continue;
        // The first uncovered instalment keeps only its unpaid part and the later ones their whole
        // principal. E.g. principals 1000, 1000, 1000 with paid 1500: the first is skipped, the
        // second gives 2000 - 1500 = 500, and the third 1000.
        overdue.push_back({r.at(0).toString(), overdue.empty() ? running - paid : principal});
    }
    return overdue;
}

Money DueInterest(const DueLoan& loan, double rate, int daysInYear)
{
    // With a rate of zero or less InterestOn is never called, so a day basis of 0 only throws when
    // the rate is positive.
    if (rate <= 0)
        return {};
    return Money::FromRupeesChecked(
        RoundHalfEven(InterestOn(loan.OwedRupeeDays, rate, daysInYear), 0));
}

double DuePenalty(const std::vector<OverdueInstalment>& instalments, const QString& lastPayment,
                  const QString& date, const std::array<double, 4>& rates, int daysInYear)
{
    double penalty = 0;
    // k starts at the number of overdue instalments and drops by one per instalment, so the oldest
    // one gets the rate for the largest k. E.g. three overdue use rates[2], rates[1], rates[0],
    // and six overdue use rates[3] for the first three.
    int k = int(instalments.size());
    for (const OverdueInstalment& instalment : instalments) {
        const double rate = rates[size_t(std::clamp(k, 1, 4) - 1)];
        // Dates are compared as strings, so this expects a date format whose text order is date
        // order.
        const QString start = lastPayment >= instalment.Date ? lastPayment : instalment.Date;
        const int days = date > start ? DaysBetween(start, date) : 0;
        // E.g. 500 rupees at a rate of 12 for 73 days over 365 gives 500 x 12 / 100 x 73 / 365 =
        // 12.
        penalty += instalment.Amount.ToRupees() * rate / 100 * days / daysInYear;
        --k;
    }
    return penalty;
}

// The three columns match the three cells that DuesRow builds.
std::vector<ReportColumn> DuesColumns()
{
    // The descriptions hold the instalments' dates in the legacy font.
    return {{"l;=g+=", 600, LayoutAlign::Left, false, ColumnKind::Code, TextScript::Latin},
            {"ljj/)f", 2200, LayoutAlign::Left},
            {"/sd", 1600, LayoutAlign::Right, false, ColumnKind::Figure, TextScript::Latin}};
}

void OweAllAfterLastInstalment(std::vector<OverdueInstalment>& overdue, const DueLoan& loan,
                               const QString& date)
{
    // The list stays as it is until AfterLastInstalment finds the date past the loan's last
    // instalment.
    if (!AfterLastInstalment(loan.Expiry, loan.LoanDate, date))
        return;
    Money listed;
    for (const OverdueInstalment& instalment : overdue)
        listed += instalment.Amount;
    // rest is the balance that the listed instalments leave uncovered. E.g. balance 3000 and
    // listed 2500 add 500 to the instalment dated on the expiry, appended as a new entry when the
    // last one listed has another date.
    Money rest = loan.Balance - listed;
    if (rest > Money()) {
        if (overdue.empty() || overdue.back().Date != loan.Expiry)
            overdue.push_back({loan.Expiry, Money()});
        overdue.back().Amount += rest;
    }
    // Instalments beyond what was lent: only what is owed is overdue.
    while (rest < Money() && !overdue.empty()) {
        OverdueInstalment& last = overdue.back();
        const Money taken = std::min(last.Amount, -rest);
        last.Amount -= taken;
        rest += taken;
        if (last.Amount <= Money())
            overdue.pop_back();
    }
}

LoanDueFigures ReadLoanDues(const QSqlDatabase& db, const LoanDuesRequest& request)
{
    const DueLoan& loan = request.Loan;
    LoanDueFigures dues;
    // The schedule's principal is matched against OnSchedule, not Paid, from the loan's start up
    // to the request date.
    dues.Instalments =
        ReadOverdueInstalments(db, loan.Code, loan.OnSchedule, loan.LoanDate, request.Date);
    // This must run before Overdue is summed and the penalty computed, since both use the adjusted
    // list.
    OweAllAfterLastInstalment(dues.Instalments, loan, request.Date);
    for (const OverdueInstalment& instalment : dues.Instalments)
        dues.Overdue += instalment.Amount;
    dues.Rate = GetLoanRate(db, loan.Code);
    dues.Interest = DueInterest(loan, dues.Rate, request.DaysInYear);
    // The penalty is rounded here to whole rupees, halves to even, because DuePenalty returns it
    // unrounded.
    dues.Penalty = Money::FromRupeesChecked(
        RoundHalfEven(DuePenalty(dues.Instalments, loan.LastPayment, request.Date,
                                 request.PenaltyRates, request.DaysInYear),
                      0));
    return dues;
}

void BuildLoanDues(const QSqlDatabase& db, const LoanDuesRequest& request, Report& report,
                   [[maybe_unused]] const ReportProgress& progress)
{
    report.Columns = DuesColumns();
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    const CellStyle heading{true, kDuesHeadingColour};
    rows->Add({.Cells = {" ", "ltg{Úkg{] ls:tf", " "}, .Style = heading});
    rows->Add(DuesRule());

    const DueLoan& loan = request.Loan;
    const LoanDueFigures dues = ReadLoanDues(db, request);
    // Overdue instalments are numbered from 1 in three digits.
    int n = 0;
    for (const OverdueInstalment& instalment : dues.Instalments)
        rows->Add(DuesRow(CodeText(++n, 3), instalment.Date, AmountText(instalment.Amount)));

    rows->Add(DuesRule());
    rows->Add(DuesRow(" ", "hDdfM ", AmountText(dues.Overdue)));
    rows->Add(
        DuesRow(" ", "AofhM " + QString::number(dues.Rate) + " k|=", AmountText(dues.Interest)));
    rows->Add(DuesRow(" ", "xh{gfM ", AmountText(dues.Penalty)));
    rows->Add(DuesRule());
    // The grand total is overdue plus interest plus penalty, marked as a Total row.
    rows->Add(DuesRow(" ", "sÒn hDdfM ", AmountText(dues.Overdue + dues.Interest + dues.Penalty),
                      ReportRowKind::Total));
    rows->Add(DuesRule());
    // A first cell of "M" marks the detail rows, and LoanDueDetails skips rows by that marker, so
    // it has to stay.
    rows->Add({.Cells = {"M", "cGo hfgsf/L", " "}, .Style = heading});
    // The loan's dates stand in the amount column, drawn as the grid's other dates are.
    for (const auto& [label, date] :
         {std::pair{"C)f ldltM", loan.LoanDate}, std::pair{"lt/]sf] ldltM", loan.LastPayment},
          std::pair{"Aofh ;Ddsf]M", loan.PaidUpto}}) {
        ReportRow row = DuesRow("M", label, date);
        row.CellStyles = {{2, CellStyle{.Date = true}}};
        rows->Add(std::move(row));
    }

    // The note uses the same dues figures as the rows, so both show the same amounts; its lines
    // are joined with CR LF.
    report.Note = QStringList{"DEAR SIR/MADAM",
                              "YOU ARE REQUESTED TO PAY AMOUNT IMMEDIATELY AS ",
                              "LOAN: " + AmountText(dues.Overdue),
                              "INTEREST: " + AmountText(dues.Interest),
                              "PENALTY: " + AmountText(dues.Penalty),
                              "-"}
                      .join("\r\n");
}

ReportRow LoanDueDetails(const DueLoan& loan, const ReportRows& dues)
{
    // The name's leading digits are split off and shown as a four-digit code, and the rest,
    // without leading blanks, as the name. E.g. "0042 X" gives CodeText(42, 4) and "X"; with no
    // leading digits toLongLong of "" gives 0.
    qsizetype digits = 0;
    while (digits < loan.Name.size() && loan.Name[digits].isDigit())
        ++digits;
    // The eleven labels pair by position with the eleven values below, so adding one means
    // changing both lists.
    const QStringList labels = {";b:otf g+=M ",         ";b:osf] gfdM",      "df]afOn g+=M",
                                "hDdf lnPsf] C)fM",     "hDdf lt/]sf] C)fM", "hDdf af+sL C)fM",
                                "ltg{Úkg{] C)fM",       "C)f lnPsf] ldltM",  "Aofh lt/]sf] ldltM",
                                "clGtd sf/f]af/ ldltM", "efvf gfUg] ldltM"};
    const QStringList values = {CodeText(loan.Name.left(digits).toLongLong(), 4),
                                WithoutLeadingBlanks(loan.Name.mid(digits)),
                                loan.Mobile,
                                AmountText(loan.Taken),
                                AmountText(loan.Paid),
                                AmountText(loan.Balance),
                                AmountText(loan.Payable),
                                loan.LoanDate,
                                loan.PaidUpto,
                                loan.LastPayment,
                                loan.Expiry};
    QStringList shown;
    for (const QString& value : values)
        shown << "M " + value;
    QString texts, amounts;
    bool first = true;
    // Skips the rows marked "M" but keeps the headings and rules; the first kept row shows only
    // its text, and later ones prefix their first cell and three spaces, each on a new CR LF line.
    for (int r = 0; r < dues.RowCount(); ++r) {
        if (dues.Cell(r, 0) == "M")
            continue;
        texts += first ? dues.Cell(r, 1) : "\r\n" + dues.Cell(r, 0) + "   " + dues.Cell(r, 1);
        amounts += first ? dues.Cell(r, 2) : "\r\n" + dues.Cell(r, 2);
        first = false;
    }
    // The four cells fill Fld1 to Fld4 of LoanDuePrintRecipe, in that order.
    return {.Cells = {labels.join("\r\n"), shown.join("\r\n"), texts, amounts}};
}

ReportPrintRecipe LoanDuePrintRecipe(const QString& date)
{
    // The field names map in order to the four cells of LoanDueDetails; LblDate shows the date
    // after a fixed prefix.
    return {.Fields = {"Fld1", "Fld2", "Fld3", "Fld4"},
            .HeaderLabels = {{"LblDate", "ldltM " + date}}};
}
