// The loan ageing report.
#include "loans/LoanAgeingReport.h"

#include "layout/ReportTexts.h"
#include "loans/LoanFigures.h"
#include "loans/LoanReportFigures.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "money/DecimalRounding.h"
#include "reports/StatementFamily.h"
#include "text/BsCalendar.h"
#include "text/BsDate.h"

#include <array>

namespace {

// Each line has this many cells: the code, name, date and days texts, ten amount columns (4 to 13)
// and the phone.
constexpr int kColumns = 15;
// The index of the first ageing column; AgeingBucket adds 0 to 4 to it.
constexpr int kFirstBucket = 9;

} // namespace

std::vector<ReportColumn> LoanAgeingColumns(AgeingMode mode)
{
    // Only the captions of the second and third columns depend on the mode; Expired and All share
    // theirs.
    const bool running = mode == AgeingMode::Running;
    const auto left = LayoutAlign::Left;
    const auto right = LayoutAlign::Right;
    const auto latin = TextScript::Latin;
    const auto code = ColumnKind::Code;
    const auto text = ColumnKind::Text;
    const auto figure = ColumnKind::Figure;
    // The dates of the third column stand in a legacy text ("lgM2081÷08÷10"), as do the days
    // of the fourth ("20-20_").
    return {
        {"sf]*", 1000, left, false, code, latin},
        {running ? "C)fLsf] gfd" : "C)lLsf] gfd", 3600, left},
        {running ? "b]lv af+sL" : "b]lv gf#]sf]", 2100, left},
        {"gf=lbg", 1000, left, false, text},
        {"nufgL ?=", 1500, right, false, figure, latin},
        {"af+sL C)f", 1400, right, false, figure, latin},
        {"p&\\gÚ kg{]", 1600, right, false, figure, latin},
        {"Aofh", 1400, right, false, figure, latin},
        {"lgoldt", 1400, right, false, figure, latin},
        {"0M3 d=", 1400, right, false, figure, latin},
        {"3M6 d=", 1400, right, false, figure, latin},
        {"6M9 d=", 1400, right, false, figure, latin},
        {"9M12 d=", 1400, right, false, figure, latin},
        {"1 jif{ dfyL", 1400, right, false, figure, latin},
        {";Dk{s", 1800, left, false, code, latin}, // a telephone number
    };
}

// For example, 200 days is above 180 and not above 270, so it goes to column 11; 0 or fewer days
// go to column 9.
int AgeingBucket(int days)
{
    if (days <= 90)
        return kFirstBucket;
    if (days <= 180)
        return kFirstBucket + 1;
    if (days <= 270)
        return kFirstBucket + 2;
    return days <= 360 ? kFirstBucket + 3 : kFirstBucket + 4;
}

QString ShownLoanName(const QString& name, const QVariant& memberId)
{
    qsizetype digits = 0;
    while (digits < name.size() && name[digits].isDigit())
        ++digits;
    if (name.left(digits).toLongLong() <= 0)
        return name;
    // The cut uses the length of the member number's text, not the count of digits. "12 Ram" with
    // member 12 loses "12" and then the leading blank, giving "Ram".
    const QString member = memberId.isNull() ? QStringLiteral("0") : memberId.toString();
    return WithoutLeadingBlanks(name.mid(member.size()));
}

QString RecordsText(int count)
{
    return QString::number(count) + " Record(s).";
}

void BuildLoanAgeingReport(const QSqlDatabase& db, const LoanAgeingRequest& request, Report& report,
                           const ReportProgress& progress)
{
    const QString& asOf = request.AsOf;
    report.Columns = LoanAgeingColumns(request.Mode);
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;

    // Placeholders and parameters are appended in the same order: the sub-ledger name, then asOf
    // for Expired, then the account code.
    SqlParams params{LoansGivenSubLedgerName};
    QString where = "SubLedger.Name = ?";
    if (request.Mode == AgeingMode::Expired) {
        where += " AND EXISTS (SELECT 1 FROM Amortization am WHERE am.Accode = Acc.Accode AND "
                 "am.LDate <= ?)";
        params << asOf;
    }
    if (request.Code != 0) {
        where += " AND Acc.Accode = ?";
        params << request.Code;
    }
    // The loan accounts with their member data (in the expired mode those with a set-up row
    // ended by the date); their figures from every line, with whether they have a set-up row
    // and its expiry.
    const std::vector<SqlRow> accounts =
        RowsSql(db,
                "SELECT Acc.Accode, Acc.Name, Acc.Phone, Acc.MemID FROM SubLedger INNER JOIN Acc "
                "ON SubLedger.SubCode = Acc.SubCode WHERE " +
                    where + " ORDER BY Acc.Accode",
                params);
    // Without a code, the figures of every loan account are read in one call, keyed by account
    // code.
    LoanFiguresRequest chosen{
        .Lines = LoanLines::Every, .Date = asOf, .WorkingDate = request.WorkingDate};
    if (request.Code != 0)
        chosen.Code = request.Code;
    const std::unordered_map<int, LoanFigures> figures = ReadLoanFigures(db, chosen);

    std::array<Money, kColumns> totals{};
    int count = 0;
    for (const SqlRow& a : accounts) {
        // at() needs figures for each account the query returned; a missing one throws
        // std::out_of_range.
        const LoanFigures& f = figures.at(a.at(0).toInt());
        if (!f.SetUpStart || f.Balance().IsZero())
            continue; // no set-up of its own (none, or an earlier loan's), or no balance
        const Money dr = f.Debits;
        const Money cr = f.Repaid;
        const Money balance = f.Balance();
        const QString lastLine = f.LastLine;
        const double rate = f.Rate.toDouble();
        const QString expiry = f.Expiry;
        // The scheduled principal less the repayments against it. It can be negative, and it is 0
        // when the figures hold no scheduled amount.
        const Money receivable = f.Scheduled ? *f.Scheduled - f.RepaidOnSchedule() : Money();
        const QString mDate = f.LastPayment;
        const QString payout = f.Start;

        const InterestDays counted = f.DaysOwed(asOf);
        const int interestDays = counted.Days;
        // The interest owed up to asOf at the account's rate, rounded to whole rupees with halves
        // to even.
        const Money interest = Money::FromRupeesChecked(
            RoundHalfEven(f.InterestOwed(asOf, rate, request.DaysInYear), 0));
        // When there is no line date (empty or NoDate), the pay-out date is used instead.
        const QString lastDate = lastLine.isEmpty() || lastLine == NoDate ? payout : lastLine;
        // Dates compare as text, so an empty expiry never counts as running.
        const bool running = expiry > asOf;
        // This is written before the mode filters, so it ends holding the last account that had a
        // set-up and a balance, whether listed or not.
        if (request.Working) {
            *request.Working = {.Disbursed = dr, .Repaid = cr, .PaidUpto = counted.PaidUpTo};
        }

        // Running lists only unexpired loans whose asOf is after their last line date. Expired
        // drops the unexpired ones, and All lists every account left.
        if (request.Mode == AgeingMode::Running && !(running && asOf > lastDate))
            continue;
        if (request.Mode == AgeingMode::Expired && running)
            continue;
        ++count;
        if (progress)
            progress("Searching... " + QString::number(count));

        // The days between asOf and the expiry, or 0 when there is no expiry; it picks the ageing
        // column of expired loans.
        const int sinceExpiry = expiry.isEmpty() ? 0 : DaysBetween(asOf, expiry);
        std::array<Money, kColumns> shown{};
        shown[4] = WholeRupees(dr);
        shown[5] = WholeRupees(balance);
        QString dateText, daysText;
        const Money due = WholeRupees(receivable);
        // All clips the receivable at 0 and shows interest only with a positive receivable. Its
        // expired loans age their whole balance, while the other modes age the receivable.
        if (request.Mode == AgeingMode::All) {
            const Money positive = due > Money() ? due : Money();
            shown[6] = positive;
            shown[7] = due > Money() ? interest : Money();
            // Running loans age from the last payment (0 without one); expired loans age from the
            // expiry.
            const int ageing =
                running ? (mDate.isEmpty() ? 0 : DaysBetween(mDate, asOf)) : sinceExpiry;
            // For example, an ageing of 40 with 25 interest days gives "40-25_".
            daysText = QString::number(ageing) + "-" + QString::number(interestDays) + "_";
            if (running) {
                dateText = "lgM" + mDate;
                shown[8] = due;
            } else {
                dateText = "gfM" + expiry + " -" + QString::number(rate) + "_";
                const Money owed = WholeRupees(balance);
                shown[size_t(AgeingBucket(sinceExpiry))] = owed > Money() ? owed : Money();
            }
        } else {
            // Here the receivable is shown as it is, negative values included.
            shown[6] = due;
            shown[7] = interest;
            daysText = QString::number(interestDays);
            if (request.Mode == AgeingMode::Running) {
                dateText = "lgM" + mDate;
                shown[8] = due;
            } else {
                dateText = "gfM" + expiry;
                shown[size_t(AgeingBucket(sinceExpiry))] = due > Money() ? due : Money();
            }
        }
        ReportRow line{.Kind = ReportRowKind::Account, .Target = AccountTarget(a.at(0).toInt())};
        // The name is cut by the member number (the fourth query column), and the phone (the
        // third) goes last.
        line.Cells << a.at(0).toString() << ShownLoanName(a.at(1).toString(), a.at(3)) << dateText
                   << daysText;
        // Only columns 4 to 13 hold amounts and are totalled, and the totals add the rounded
        // figures shown.
        for (int c = 4; c < 14; ++c) {
            line.Cells << AmountText(shown[size_t(c)]);
            totals[size_t(c)] += shown[size_t(c)];
        }
        line.Cells << a.at(2).toString();
        rows->Add(std::move(line));
    }

    // Fourteen widths plus one blank cell make the rule fifteen cells wide.
    ReportRow rule = RuleRow({8, 54, 10, 10, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18});
    rule.Cells << " ";
    rows->Add(rule);
    ReportRow total{.Cells = {" ", "hDdf ?=", " ", " "}, .Kind = ReportRowKind::Total};
    for (int c = 4; c < 14; ++c)
        total.Cells << AmountText(totals[size_t(c)]);
    total.Cells << " ";
    rows->Add(std::move(total));
    rows->Add(rule);
    // Counts only the accounts listed, not those skipped for their balance or mode.
    report.LineCount = count;
}
