// The overdue loan list.
#include "loans/OverdueLoans.h"

#include "accounts/ChartNames.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "layout/CommonRows.h"
#include "layout/ReportTexts.h"
#include "loans/LoanFigures.h"
#include "loans/LoanRefused.h"
#include "loans/LoanReportFigures.h"
#include "money/DecimalRounding.h"
#include "vouchers/VoucherKinds.h"

#include <array>

namespace {

// The index of the first ageing column in the periodic layout: the nine columns before it (0 to 8)
// run from the account code to the overdue-plus-interest total, so the ageing columns are 9 to 13.
constexpr int kFirstAge = 9;

// The name without the member number before it, "÷" and the alias, leading blanks removed.
QString MemberName(const QString& name, const QVariant& memberId, const QString& alias)
{
    // When MemID is above 0, as many leading characters are cut from the name as the MemID has
    // digits: MemID 17 and name "17 Ram" leave " Ram", which gives "Ram÷alias" once the leading
    // blanks go.
    const QString rest = memberId.toLongLong() > 0 ? name.mid(memberId.toString().size()) : name;
    return WithoutLeadingBlanks(rest + "÷" + alias);
}

// The member group's name: the first of its names in the engine's order (each group's names
// read at once, not looked up loan by loan), a Null name shown " " where the engine sorts Null
// first, or when the group has no other; nothing for a group without rows.
QString GroupName(const QVariant& firstName, qint64 members, qint64 named, bool nullFirst)
{
    // The counts come from the grouped LocalGroup subquery; a group id with no LocalGroup rows
    // gets Null counts, which read as 0 here.
    if (members == 0)
        return {};
    // Example: a group of 3 rows with 2 named shows " " on an engine that sorts Null first,
    // because min(Name) skips the Null while that engine would list the Null first.
    if (named == 0 || (nullFirst && named < members))
        return QStringLiteral(" ");
    return firstName.toString();
}

// One length per column: five fixed ones, then ten or five of 15, then 11, giving 16 lengths in
// periodic mode and 11 otherwise, to match OverdueLoanColumns.
ReportRow Rule(bool periodic)
{
    std::vector<int> lengths = {8, 12, 60, 15, 8};
    lengths.insert(lengths.end(), periodic ? 10 : 5, 15);
    lengths.push_back(11);
    return RuleRow(lengths);
}

} // namespace

std::vector<ReportColumn> OverdueLoanColumns(bool periodic)
{
    const auto left = LayoutAlign::Left;
    const auto right = LayoutAlign::Right;
    const auto latin = TextScript::Latin;
    const auto code = ColumnKind::Code;
    const auto figure = ColumnKind::Figure;
    std::vector<ReportColumn> columns = {
        {"sf]*", 1000, left, false, code, latin},
        {";b:o g+=", 1000, left, false, code, latin},
        {";b:osf] gfd", 4300, left},
        {"b]lv af+sL", 1200, left, false, ColumnKind::Date, latin},
        {"gf=lbg", 900, left, false, figure, latin},
        {"af+sL C)f", 1400, right, false, figure, latin},
        {"ltg{Úkg{] C)f", 1400, right, false, figure, latin},
        {"Aofh", 1200, right, false, figure, latin},
        {"hDdf /sd", 1400, right, false, figure, latin},
    };
    // The five ageing headings go before the group and contact columns, so those two stay last in
    // both modes.
    if (periodic)
        for (const char* heading : {"0===3 d=", "3===6 d=", "6===9 d=", "9===12 d=", "1 jif{ dfyL"})
            columns.push_back({heading, 1400, right, false, figure, latin});
    columns.push_back({";dÚx", 1200, left});
    columns.push_back({";Dks{", 1400, left, false, code, latin}); // a telephone number
    return columns;
}

// Example: 200 days is past 183 and within 274, so it goes to column 11, the 6-to-9-month bucket;
// anything over 365 goes to column 13.
int OverdueAgeColumn(int days)
{
    if (days <= 92)
        return kFirstAge;
    if (days <= 183)
        return kFirstAge + 1;
    if (days <= 274)
        return kFirstAge + 2;
    return days <= 365 ? kFirstAge + 3 : kFirstAge + 4;
}

void BuildOverdueLoans(const QSqlDatabase& db, const OverdueLoansRequest& request, Report& report,
                       [[maybe_unused]] const ReportProgress& progress)
{
    const QString& d = request.Date;
    const bool periodic = request.Periodic;
    report.Columns = OverdueLoanColumns(periodic);
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    const int cells = int(report.Columns.size());

    // Sorting by member lists accounts without a MemID first, then orders by MemID, with Accode
    // breaking ties.
    const QString order =
        request.ByMember ? "CASE WHEN Acc.MemID IS NULL THEN 0 ELSE 1 END, Acc.MemID, " : "";
    // The loan accounts with their member data and group; their figures from the lines up to
    // the date.
    const std::vector<SqlRow> loans = RowsSql(
        db,
        "SELECT Acc.Accode, Acc.Name, Acc.Phone, Acc.Alias, Acc.MemID, Acc.GroupID, "
        "g.FirstName, g.Members, g.Named "
        "FROM SubLedger INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode LEFT JOIN (SELECT "
        "LocalID, min(Name) AS FirstName, count(*) AS Members, count(Name) AS Named FROM "
        "LocalGroup GROUP BY LocalID) g ON g.LocalID = Acc.GroupID WHERE SubLedger.Name = ? "
        "ORDER BY " +
            order + "Acc.Accode",
        {LoansGivenSubLedgerName});
    const std::unordered_map<int, LoanFigures> figures = ReadLoanFigures(
        db, {.Lines = LoanLines::UpToDate, .Date = d, .WorkingDate = request.WorkingDate});

    // GroupName needs to know whether this engine sorts Null names first.
    const bool nullFirst = DialectOf(db).SortsNullFirst();
    Money totalB, totalO, totalI;
    std::array<Money, 5> ageTotals{};
    int count = 0;
    bool first = true;
    qint64 lastGroup = 0;
    for (const SqlRow& loan : loans) {
        const QString name = loan.at(1).toString();
        try {
            // at() throws for an account with no figures; the catch below turns that, and any
            // other exception for this loan, into a LoanRefused that names the account.
            const LoanFigures& f = figures.at(loan.at(0).toInt());
            if (f.FirstLine.isEmpty() || f.Balance().IsZero())
                continue; // no line up to the date, or no balance on it
            if (!f.Scheduled)
                continue; // no instalment up to the date
            // Example: scheduled 5,000, repaid on schedule 3,200 and balance 1,500 give 1,800
            // overdue; periodic mode caps that at 1,500. Loans with nothing overdue are skipped.
            const Money repaid = f.RepaidOnSchedule();
            const Money balance = WholeRupees(f.Balance());
            Money overdue = WholeRupees(*f.Scheduled) - repaid;
            if (periodic && overdue > balance)
                overdue = balance;
            if (overdue <= Money())
                continue;
            // The days of interest owed; the periodic mode lists a loan by the days since its
            // last payment instead, its age in both modes.
            const int days = f.DaysOwed(d).Days;
            const QString lastPayment = f.LastPayment;
            // A loan with no last payment has age 0, so any ageing threshold above 0 drops it in
            // periodic mode.
            const int age = lastPayment.isEmpty() ? 0 : DaysBetween(lastPayment, d);
            if ((periodic ? age : days) < request.AgeingDays)
                continue;
            const qint64 group = loan.at(5).toLongLong();
            // A blank separator row goes before the first listed loan if its group is not 0, and
            // before any loan whose group differs from the previous listed loan's. Skipped loans
            // do not change lastGroup. In periodic mode the separator carries the account code and
            // " " cells; otherwise its cells are empty.
            if (first ? group != 0 : group != lastGroup) {
                ReportRow separator{.Kind = ReportRowKind::Blank};
                separator.Cells << (periodic ? loan.at(0).toString() : QString());
                for (int c = 1; c < cells; ++c)
                    separator.Cells << (periodic ? QStringLiteral(" ") : QString());
                rows->Add(std::move(separator));
            }
            first = false;
            lastGroup = group;
            ++count;
            // The interest owed is rounded to whole rupees, with halves going to even.
            const Money interest = Money::FromRupeesChecked(
                RoundHalfEven(f.InterestOwed(d, f.Rate.toDouble(), request.DaysInYear), 0));
            ReportRow line{.Kind = ReportRowKind::Account,
                           .Target = AccountTarget(loan.at(0).toInt())};
            line.Cells << loan.at(0).toString() << QString::number(loan.at(4).toLongLong())
                       << MemberName(name, loan.at(4), loan.at(3).toString()) << lastPayment
                       << QString::number(age) << AmountText(balance) << AmountText(overdue)
                       << AmountText(interest) << AmountText(overdue + interest);
            if (periodic) {
                const int column = OverdueAgeColumn(age);
                for (int c = kFirstAge; c < kFirstAge + 5; ++c)
                    line.Cells << (c == column ? AmountText(overdue) : AmountText(Money()));
                // Each loan's overdue amount is added to exactly one bucket total, the one for its
                // age.
                ageTotals[size_t(column - kFirstAge)] += overdue;
            }
            line.Cells << GroupName(loan.at(6), loan.at(7).toLongLong(), loan.at(8).toLongLong(),
                                    nullFirst)
                       << loan.at(2).toString();
            rows->Add(std::move(line));
            totalB += balance;
            totalO += overdue;
            totalI += interest;
        } catch (const std::exception&) {
            // This rethrow discards the original exception's text and keeps only the member's
            // name.
            throw LoanRefused(kLoanProblemMessage + name);
        }
    }

    rows->Add(Rule(periodic));
    // The total row's cells match the columns: nine, then the five bucket totals in periodic mode,
    // then blanks for group and contact.
    ReportRow total{.Cells = {" ", " ", "hDdf /sd", " ", " ", AmountText(totalB),
                              AmountText(totalO), AmountText(totalI), AmountText(totalO + totalI)},
                    .Kind = ReportRowKind::Total};
    if (periodic)
        for (const Money age : ageTotals)
            total.Cells << AmountText(age);
    total.Cells << " "
                << " ";
    rows->Add(std::move(total));
    rows->Add(Rule(periodic));
    // LineCount counts the listed loans only, not the separator or closing rows.
    report.LineCount = count;
}

MobileNumbers CollectMobileNumbers(const ReportRows& rows, int contactColumn,
                                   const std::function<bool(int row)>& chosen)
{
    MobileNumbers numbers;
    QStringList kept;
    for (int r = 0; r < rows.RowCount(); ++r) {
        if (!chosen(r))
            continue;
        const QString number = rows.Cell(r, contactColumn);
        // Only ten-character numbers beginning "98" are kept, so "9841000000" is kept but a
        // landline such as "014000000" is not. Rows that are not chosen, and blank cells, are
        // skipped.
        if (number.size() == 10 && number.startsWith("98"))
            kept << number;
    }
    // The kept numbers are joined with commas in row order; any duplicates are kept.
    numbers.Text = kept.join(',');
    numbers.Count = int(kept.size());
    return numbers;
}

QString MobileNumbersCopiedText(int count)
{
    return QString::number(count) + " Mobile Number(s) copied.";
}
