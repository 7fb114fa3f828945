// The books agree with themselves. Every report and view of the books that lived (A) reads as
// the same books entered once in their final form (B), for each year made current and the dates
// that matter to each report; every registered window is in the list of reports or among its
// exclusions; and the reports of A agree with each other where they show one figure.
#include "compare/EveryReport.h"
#include "compare/LivedBooks.h"

#include "db/Sql.h"
#include "loans/InterestDue.h"
#include "loans/LoanLookups.h"
#include "loans/LoanState.h"
#include "reports/PeriodicBudget.h"
#include "shell/AppWindows.h"
#include "text/BsCalendar.h"
#include "widgets/WindowRegistry.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <cstdlib>

using namespace everyreport;
using namespace lived;

namespace {

Occasion OccasionOf(int fyear, const Books& books)
{
    Occasion o;
    o.Fyear = fyear;
    const int first = fyear == kYear1 ? 2081 : 2082;
    o.From = Day(first, 4, 1);
    o.To = MonthEnd(first + 1, 3);
    for (int m = 0; m < 12; ++m) {
        const int year = m < 9 ? first : first + 1;
        const int month = (m + 3) % 12 + 1;
        o.Months << Day(year, month, 1).left(7);
        o.MonthEnds << MonthEnd(year, month);
    }
    o.SpanFrom = Day(first - 1, 12, 1);
    o.SpanTo = MonthEnd(first, 5);
    QSet<QString> days;
    for (const OfficeFixture* office : {books.A.get(), books.B.get()})
        for (const SqlRow& row :
             RowsSql(office->Db(), "SELECT DISTINCT Date FROM Master WHERE Fyear = ?", {fyear}))
            days.insert(row.at(0).toString());
    o.Days = days.values();
    o.Days.sort();
    return o;
}

// A's row of a cancelled voucher: it opens that voucher, or shows its number or serial (on its
// date, where the report shows dates or is about one day).
bool IsCancelledLine(const Shown& shown, const ShownRow& row,
                     const std::vector<CancelledVoucher>& cancelled)
{
    for (const CancelledVoucher& c : cancelled) {
        const RowTarget& t = row.Target;
        if ((t.Kind == TargetKind::Voucher || t.Kind == TargetKind::LoanReceipt ||
             t.Kind == TargetKind::LoanPayout) &&
            t.Code == c.VoucherNo && t.Fyear == c.Fyear)
            return true;
        if (shown.VoucherCells.empty())
            continue;
        bool named = false;
        for (const int cell : shown.VoucherCells) {
            const QString text = row.Cells.value(cell).trimmed();
            named = named || (!text.isEmpty() && (text == c.Vno || text.endsWith(c.Vno) ||
                                                  text == QString::number(c.VoucherNo)));
        }
        const QString day = shown.DateCell >= 0 ? row.Cells.value(shown.DateCell) : shown.Day;
        QString slashed = c.Date;
        slashed.replace(QChar(0x00F7), '/');
        if (named && (day == c.Date || day == slashed))
            return true;
    }
    return false;
}

QStringList Lines(const Shown& shown, const std::vector<CancelledVoucher>* cancelled,
                  bool blank = true)
{
    QStringList lines;
    bool inCancelled = false;
    for (const ShownRow& row : shown.Rows) {
        if (cancelled) {
            static const QRegularExpression digit("\\d");
            const bool namesVoucher = !shown.VoucherCells.empty() &&
                                      row.Cells.value(shown.VoucherCells.front()).contains(digit);
            if (!shown.VoucherBlocks || namesVoucher)
                inCancelled = IsCancelledLine(shown, row, *cancelled);
            if (inCancelled)
                continue;
        }
        QStringList cells = row.Cells;
        for (const int cell : shown.VoucherCells)
            if (blank && cell < cells.size())
                cells[cell] = "#";
        QString line = cells.join(" | ");
        for (const QString& pattern : shown.VoucherPatterns) {
            const QRegularExpression numbers(pattern);
            for (auto match = numbers.match(line); blank && match.hasMatch();
                 match = numbers.match(line, match.capturedStart(1) + 1))
                line.replace(match.capturedStart(1), match.capturedLength(1), "#");
        }
        lines << line;
    }
    return lines;
}

// "" when the lines agree; otherwise the first differing line of each and how many differ.
QString Difference(const QStringList& a, const QStringList& b)
{
    const qsizetype n = std::max(a.size(), b.size());
    qsizetype first = -1, count = 0;
    for (qsizetype i = 0; i < n; ++i)
        if (a.value(i, "(none)") != b.value(i, "(none)")) {
            if (first < 0)
                first = i;
            ++count;
        }
    if (first < 0)
        return {};
    return QString("%1 lines differ, the first line %2:\n    A: %3\n    B: %4")
        .arg(count)
        .arg(first + 1)
        .arg(a.value(first, "(none)"), b.value(first, "(none)"));
}

} // namespace

// Every window the program registers is either read by the list of reports or excluded in it
// with its reason, and the list names no window that is not registered.
TEST(BooksAgree, EveryWindowIsListedOrExcluded)
{
    RegisterProgram();
    QSet<QString> registered;
    for (const WindowEntry& entry : RegisteredWindows())
        registered.insert(entry.ObjectName);
    QSet<QString> named;
    for (const ListedReport& report : EveryReport())
        for (const QString& window : report.Windows)
            named.insert(window);
    for (const Exclusion& excluded : Exclusions()) {
        EXPECT_FALSE(named.contains(excluded.Window)) << excluded.Window.toStdString();
        EXPECT_FALSE(excluded.Why.isEmpty());
        named.insert(excluded.Window);
    }
    for (const QString& window : registered)
        EXPECT_TRUE(named.contains(window))
            << window.toStdString() << " is neither in the list of reports nor excluded";
    for (const QString& window : named)
        EXPECT_TRUE(registered.contains(window))
            << window.toStdString() << " is named but not registered";
}

// Every report of A, read as B's: each year made current, each report and choice of the list.
TEST(BooksAgree, EveryReportOfTheBooksThatLivedReadsAsTheBooksEnteredOnce)
{
    Books& books = TheBooks();
    // COMPARE_DUMP=1 prints every report of A as it stands, to read a difference by.
    const char* dump = std::getenv("COMPARE_DUMP");
    int built = 0;
    for (const int fyear : {kYear1, kYear2}) {
        MakeCurrent(*books.A, fyear);
        MakeCurrent(*books.B, fyear);
        const Occasion o = OccasionOf(fyear, books);
        for (const ListedReport& report : EveryReport()) {
            report.Choices(o, [&](const QString& choice, const Build& build) {
                ++built;
                const QStringList a = Lines(build(*books.A), &books.Cancelled);
                const QStringList b = Lines(build(*books.B), nullptr);
                if (dump)
                    qInfo().noquote()
                        << "==" << report.Name << "|" << fyear << "|" << choice << "\n"
                        << Lines(build(*books.A), nullptr, false).join('\n');
                const QString difference = Difference(a, b);
                EXPECT_TRUE(difference.isEmpty())
                    << report.Name.toStdString() << ", year " << fyear << ", "
                    << choice.toStdString() << ": " << difference.toStdString();
            });
        }
    }
    RecordProperty("reports built", built);
}

namespace {

using namespace everyreport::figures;

std::string Text(Money m)
{
    return m.ToText("0.00").toStdString();
}

bool IsBalanceSheetAccount(const OfficeFixture& office, int code)
{
    return ScalarSql(office.Db(), "SELECT ACTYPE FROM Acc WHERE Accode = ?", {code}).toString() ==
           "BS";
}

Money Of(const Balances& lines, int code)
{
    const auto found = lines.find(code);
    return found == lines.end() ? Money{} : found->second;
}

// The loan's interest day by day: its balance after each of its dated lines (the account
// statement's running balance), at its rate, over the days to the date.
double InterestAccrued(OfficeFixture& office, int code, const QString& to)
{
    const QSqlDatabase db = office.Db();
    const double rate = GetLoanRate(db, code);
    double balance = 0, interest = 0;
    QString since;
    for (const SqlRow& row : RowsSql(db,
                                     "SELECT Date, sum(Debit) - sum(Credit) FROM Master WHERE "
                                     "Code = ? AND Date <= ? GROUP BY Date ORDER BY Date",
                                     {code, to})) {
        QString day = row.at(0).toString();
        if (!since.isEmpty())
            interest += balance * CountBsDays(since, day) * rate / 100 / 365;
        balance += row.at(1).toDouble();
        since = day;
    }
    if (!since.isEmpty()) {
        QString end = to;
        interest += balance * CountBsDays(since, end) * rate / 100 / 365;
    }
    return interest;
}

} // namespace

// The reports of the books that lived agree with each other where they show one figure.
TEST(BooksAgree, TheReportsOfTheBooksThatLivedAgreeWithEachOther)
{
    Books& books = TheBooks();
    OfficeFixture& a = *books.A;
    const QString booksStart = Day(2081, 4, 1);
    for (const int fyear : {kYear1, kYear2}) {
        MakeCurrent(a, fyear);
        const Occasion o = OccasionOf(fyear, books);
        SCOPED_TRACE("year " + std::to_string(fyear));

        // An account's statement closes on its trial-balance line, its period trial balance's
        // closing and its balance-sheet line; the cash and bank balance on the trial balance's.
        for (const QString& end : o.MonthEnds) {
            const Balances trial = TrialBalanceLines(a, end);
            const Balances sheet = BalanceSheetLines(a, end);
            const auto period = PeriodTrialLines(a, fyear, o.From, end);
            const Balances cash = CashBankLines(a, end);
            for (const int code : Accounts()) {
                const Money closing = StatementClosing(a, fyear, code, o.From, end);
                const std::string at = std::to_string(code) + " up to " + end.toStdString();
                EXPECT_EQ(Text(Of(trial, code)), Text(closing)) << "trial balance, " << at;
                EXPECT_EQ(Text(period.contains(code) ? period.at(code).Closing : Money{}),
                          Text(closing))
                    << "period trial balance, " << at;
                if (IsBalanceSheetAccount(a, code)) {
                    EXPECT_EQ(Text(Of(sheet, code)), Text(closing)) << "balance sheet, " << at;
                }
                if (code == kCash || code == kBank) {
                    EXPECT_EQ(Text(Of(cash, code)), Text(closing)) << "cash and bank, " << at;
                }
            }
        }

        // The periodic, source and multi-account statements close where the account statement
        // does over the same range inside the year (over a range that begins before the year,
        // the source statement brings every earlier line forward where the account statement
        // counts an income or expense account's lines of the year only).
        const QString inside = o.Months[2] + QString::fromUtf8("\u00F701");
        for (const auto& [from, to] :
             {std::pair{o.From, o.To}, std::pair{inside, o.MonthEnds[8]}}) {
            const Balances multi = MultiAccountClosings(a, fyear, from, to);
            for (const int code : Accounts()) {
                const Money closing = StatementClosing(a, fyear, code, from, to);
                const std::string range = std::to_string(code) + " from " + from.toStdString() +
                                          " to " + to.toStdString();
                EXPECT_EQ(Text(PeriodicClosing(a, code, from, to)), Text(closing))
                    << "periodic statement, " << range;
                EXPECT_EQ(Text(SourceClosing(a, fyear, code, from, to, o.From)), Text(closing))
                    << "source statement, " << range;
                EXPECT_EQ(Text(Of(multi, code)), Text(closing))
                    << "multi-account statement, " << range;
            }
        }

        // A year is the sum of its months, and each month opens where the one before closed:
        // the period trial balance, the store report and the stock position.
        const auto chain = [&](const std::string& what, const auto& year, const auto& months,
                               const auto& field) {
            for (const auto& [code, line] : year) {
                Money debit, credit;
                std::optional<Money> closed;
                for (size_t m = 0; m < months.size(); ++m) {
                    const auto found = months[m].find(code);
                    const auto month =
                        found == months[m].end() ? std::decay_t<decltype(line)>{} : found->second;
                    const auto [opening, in, out, closing] = field(month);
                    const Money expected = closed ? *closed : std::get<0>(field(line));
                    EXPECT_EQ(Text(opening), Text(expected))
                        << what << ", " << code << ": month " << m + 1 << "'s opening";
                    closed = closing;
                    debit += in;
                    credit += out;
                }
                const auto [opening, in, out, closing] = field(line);
                EXPECT_EQ(Text(debit), Text(in)) << what << ", " << code << ": the year's in";
                EXPECT_EQ(Text(credit), Text(out)) << what << ", " << code << ": the year's out";
                EXPECT_EQ(Text(closed.value_or(Money{})), Text(closing))
                    << what << ", " << code << ": the year's closing";
            }
        };
        const auto periodFields = [](const PeriodLine& l) {
            return std::tuple{l.Opening, l.Debit, l.Credit, l.Closing};
        };
        std::vector<std::map<int, PeriodLine>> trialMonths;
        for (int m = 0; m < o.Months.size(); ++m)
            trialMonths.push_back(PeriodTrialLines(
                a, fyear, o.Months[m] + QString::fromUtf8("\u00F701"), o.MonthEnds[m]));
        chain("period trial balance", PeriodTrialLines(a, fyear, o.From, o.To), trialMonths,
              periodFields);
        for (const QString method : {"CV", "CMV"}) {
            std::vector<std::map<int, PeriodLine>> storeMonths;
            std::vector<std::map<int, StockLine>> stockMonths;
            for (int m = 0; m < o.Months.size(); ++m) {
                storeMonths.push_back(StoreLines(
                    a, fyear, o.Months[m] + QString::fromUtf8("\u00F701"), o.MonthEnds[m], method));
                stockMonths.push_back(PositionLines(a, fyear, o.Months[m], o.To, method));
            }
            chain("store report, " + method.toStdString(),
                  StoreLines(a, fyear, o.From, o.To, method), storeMonths, periodFields);
            chain("stock position values, " + method.toStdString(),
                  PositionLines(a, fyear, {}, o.To, method), stockMonths, [](const StockLine& l) {
                      return std::tuple{l.OpeningValue, l.InValue, l.OutValue, l.ClosingValue};
                  });
            chain("stock position quantities, " + method.toStdString(),
                  PositionLines(a, fyear, {}, o.To, method), stockMonths, [](const StockLine& l) {
                      const auto q = [](double qty) { return Money::FromRupeesChecked(qty); };
                      return std::tuple{q(l.OpeningQty), q(l.InQty), q(l.OutQty), q(l.ClosingQty)};
                  });

            // The store report, the item statements and the stock summary close where the
            // stock position does, and the stock position where the final reports' closing
            // stock does.
            for (int m = 0; m < o.Months.size(); ++m) {
                const std::string at = method.toStdString() + " " + o.Months[m].toStdString();
                Money held;
                const auto summary = SummaryLines(a, fyear, o.Months[m]);
                for (const auto& [code, line] : stockMonths[m]) {
                    held += line.ClosingValue;
                    const auto store = storeMonths[m].find(code);
                    EXPECT_EQ(Text(store == storeMonths[m].end() ? Money{} : store->second.Closing),
                              Text(line.ClosingValue))
                        << "store report against the stock position, " << code << ", " << at;
                    const StockLine item =
                        ItemStatementClosing(a, code, o.From, o.MonthEnds[m], method);
                    EXPECT_EQ(item.ClosingQty, line.ClosingQty)
                        << "item statement against the stock position, " << code << ", " << at;
                    EXPECT_EQ(Text(item.ClosingValue), Text(line.ClosingValue))
                        << "item statement against the stock position, " << code << ", " << at;
                    if (method == "CMV") {
                        const StockLine sum =
                            summary.contains(code) ? summary.at(code) : StockLine{};
                        EXPECT_EQ(sum.ClosingQty, line.ClosingQty)
                            << "stock summary against the stock position, " << code << ", " << at;
                        EXPECT_EQ(Text(sum.ClosingValue), Text(line.ClosingValue))
                            << "stock summary against the stock position, " << code << ", " << at;
                    }
                }
                EXPECT_EQ(Text(ClosingStock(a, fyear, o.MonthEnds[m], method)), Text(held))
                    << "the final reports' closing stock against the stock position, " << at;
            }
        }

        // The stock-out list's rate is what left at what it was worth: each item's amount over
        // its quantity, over the year and each month.
        std::vector<std::pair<QString, QString>> stockOutSpans{{o.From, o.To}};
        for (int m = 0; m < o.Months.size(); ++m)
            stockOutSpans.push_back({o.Months[m] + QString::fromUtf8("\u00F701"), o.MonthEnds[m]});
        for (const auto& [from, to] : stockOutSpans)
            for (const StockOutLine& line : StockOutLines(a, fyear, from, to))
                EXPECT_EQ(
                    Text(line.Rate),
                    Text(line.Qty == 0
                             ? Money{}
                             : Money::FromRupeesChecked(
                                   std::round(line.Amount.ToRupees() / line.Qty * 100) / 100)))
                    << "stock-out rate against its amount over its quantity, " << line.Code
                    << " from " << from.toStdString() << " to " << to.toStdString();

        // The budgets: each period type's periods add up to its total, which is the monthly
        // report's.
        for (const bool income : {true, false}) {
            const auto monthly =
                BudgetLines(a, fyear, o.From, int(BudgetPeriodType::Monthly), income);
            for (const BudgetPeriodType type :
                 {BudgetPeriodType::Monthly, BudgetPeriodType::Quarterly,
                  BudgetPeriodType::FourMonthly, BudgetPeriodType::HalfYearly,
                  BudgetPeriodType::Yearly})
                for (const auto& [code, line] : BudgetLines(a, fyear, o.From, int(type), income)) {
                    Money sum;
                    for (const Money m : line.Periods)
                        sum += m;
                    if (type != BudgetPeriodType::Yearly) {
                        EXPECT_EQ(Text(sum), Text(line.Total))
                            << "periodic budget " << int(type) << ", " << code;
                    }
                    EXPECT_EQ(Text(line.Total), Text(monthly.at(code).Total))
                        << "periodic budget " << int(type) << " against the monthly, " << code;
                }
        }

        // The day books: the branches sum to the merged one, which closes on the cash and
        // bank balance's cash; every day in detail, each month's end in every mode.
        QStringList days = o.Days;
        days += o.MonthEnds;
        for (const QString& day : days) {
            const Money cash = Of(CashBankLines(a, day), kCash);
            for (const int mode : {0, 1, 2}) {
                if (mode != 0 && !o.MonthEnds.contains(day))
                    continue;
                const std::string at = day.toStdString() + ", mode " + std::to_string(mode);
                const Money merged = DayBookClosing(a, day, 0, mode);
                EXPECT_EQ(Text(merged), Text(cash))
                    << "the merged day book against the cash in hand, " << at;
                EXPECT_EQ(
                    Text(DayBookClosing(a, day, kHead, mode) + DayBookClosing(a, day, kWard, mode)),
                    Text(merged))
                    << "the branches' day books against the merged one, " << at;
            }
        }

        // A loan's statement closes on its account's balance, which every loan view shows; the
        // disbursement and collection report leaves what the loans owe; the interest taken and
        // still due is the interest of the balance day by day, the receipts having taken what
        // the receipt window proposed (to the rupee).
        // The loan views read a loan as its lines stand, whatever the date asked (the receipt
        // window's dues, the ageing report's balance, the interest up to the last paid-up-to
        // date): they are read on the dates after the loan's last line. The statement lists
        // the first pay-out whatever its date: it is read from that day on.
        for (const QString& end : o.MonthEnds)
            for (const int code : Loans()) {
                if (ScalarSql(a.Db(), "SELECT max(Date) FROM Master WHERE Code = ?", {code})
                        .toString() > end)
                    continue;
                const std::string at = std::to_string(code) + " on " + end.toStdString();
                const Money balance = StatementClosing(a, fyear, code, o.From, end);
                EXPECT_EQ(Text(LoanStatementBalance(a, code, booksStart, end)), Text(balance))
                    << "loan statement, " << at;
                for (const QString& view : LoanViewBalances(a, code, end))
                    EXPECT_EQ(view.section(": ", 1).toStdString(), Text(balance))
                        << view.toStdString() << ", " << at;
                LoanState state;
                const double due =
                    GetInterestDue(a.session(), code, end, GetLoanRate(a.Db(), code), state);
                const double taken =
                    ScalarSql(a.Db(),
                              "SELECT coalesce(sum(i.Credit), 0) FROM Master i JOIN Master l ON "
                              "l.Fyear = i.Fyear AND l.Voucher_No = i.Voucher_No WHERE l.Code = ? "
                              "AND l.Status = 'LoanR' AND i.Code = ? AND i.Date <= ?",
                              {code, InterestIncome(a.Db()), end})
                        .toDouble();
                const int receipts =
                    ScalarSql(
                        a.Db(),
                        "SELECT count(DISTINCT Fyear * 100000 + Voucher_No) FROM Master WHERE "
                        "Code = ? AND Status = 'LoanR' AND Date <= ?",
                        {code, end})
                        .toInt();
                EXPECT_NEAR(taken + due, InterestAccrued(a, code, end), 0.5 * receipts + 0.01)
                    << "interest taken " << taken << " and due " << due << ", " << at;
            }
        // Over the year, across its start and over each month (a month that lends a loan again
        // after it was repaid in full reads that loan's run alone).
        std::vector<std::pair<QString, QString>> spans{{o.From, o.To}, {o.SpanFrom, o.SpanTo}};
        for (int m = 0; m < o.Months.size(); ++m)
            spans.push_back({o.Months[m] + QString::fromUtf8("\u00F701"), o.MonthEnds[m]});
        for (const auto& [from, to] : spans) {
            const Disbursements d = DisbursementFigures(a, from, to);
            for (const auto& [code, remaining] : d.Remaining)
                EXPECT_EQ(Text(remaining), Text(StatementClosing(a, fyear, code, o.From, to)))
                    << "disbursement and collection, " << code << " up to " << to.toStdString();
        }

        // The bills: a counter's Not Received bills are those issued to it less those its
        // receipts took, over the years up to the date; no bill stands in two registrations.
        const QString before = Day(2080, 1, 1);
        for (const QString& end : o.MonthEnds)
            for (const int counter : {kFront, kBack}) {
                int received = 0;
                for (int year = kYear1; year <= fyear; ++year)
                    received += ReceivedBills(a, year, counter, before, end);
                EXPECT_EQ(NotReceivedBills(a, fyear, counter, before, end),
                          IssuedBills(a, fyear, counter, before, end) - received)
                    << "bills not received at counter " << counter << " on " << end.toStdString();
            }
    }
    const std::vector<std::pair<int, int>> pads = RegisteredRanges(a);
    for (size_t i = 0; i < pads.size(); ++i)
        for (size_t j = i + 1; j < pads.size(); ++j)
            EXPECT_TRUE(pads[i].second < pads[j].first || pads[j].second < pads[i].first)
                << "bills " << pads[i].first << "-" << pads[i].second << " and " << pads[j].first
                << "-" << pads[j].second << " are registered twice";

    // The second year opens where the first closed, an income or expense account at nothing.
    const Occasion first = OccasionOf(kYear1, books), second = OccasionOf(kYear2, books);
    MakeCurrent(a, kYear2);
    const auto period = PeriodTrialLines(a, kYear2, second.From, second.To);
    for (const int code : Accounts()) {
        MakeCurrent(a, kYear1);
        const Money closed = IsBalanceSheetAccount(a, code)
                                 ? StatementClosing(a, kYear1, code, first.From, first.To)
                                 : Money{};
        MakeCurrent(a, kYear2);
        const std::string at = std::to_string(code);
        EXPECT_EQ(Text(StatementOpening(a, kYear2, code, second.From, second.To)), Text(closed))
            << "account statement's second year, " << at;
        EXPECT_EQ(Text(period.contains(code) ? period.at(code).Opening : Money{}), Text(closed))
            << "period trial balance's second year, " << at;
        EXPECT_EQ(Text(PeriodicOpening(a, code, second.From, second.To)), Text(closed))
            << "periodic statement's second year, " << at;
    }
}
