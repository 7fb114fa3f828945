// The statement of one account.
#include "reports/AccountStatement.h"

#include "accounts/AccountLookups.h"
#include "accounts/ChartNames.h"
#include "accounts/OpeningBalances.h"
#include "db/BulkRows.h"
#include "db/Sql.h"
#include "layout/LineRows.h"
#include "layout/ReportTexts.h"
#include "reports/StatementOrder.h"
#include "text/EmptyFieldMark.h"

#include <QStringBuilder>

#include <deque>
#include <memory>
#include <optional>

namespace {

// One per cell of a line: voucher number, date, description, voucher reference, debit, credit,
// balance size and side. These match the eight columns of StatementColumns.
constexpr int kCells = 8;
// The cells drawn bold in red on the first line of a month: voucher, amounts, balance, side.
constexpr int kFirstMonthCell = 3;
// Opening and total rows are bold without colour.
const CellStyle kBold{.Bold = true};
const CellStyle kMonthStyle{.Bold = true, .Colour = kRedColour};

QString Amount(Money amount)
{
    return AmountText(amount, kAmountMask);
}

// One line of a built statement, its texts made only when shown.
struct StatementLine {
    int VoucherNo = 0;
    int Fyear = 0; // the line's own year: the voucher it opens
    QString Date;
    QString Description;
    QString VoucherRef; // class letter and serial
    Money Debit;
    Money Credit;
    Money Running;           // the running balance: debits less credits
    bool MonthStart = false; // the first line of a month: drawn bold in red

    int CellCount() const { return kCells; }
    ReportRowKind Kind() const { return ReportRowKind::VoucherLine; }
    // Opening a line's voucher needs its own year as well as its number, because under the
    // every-year rule a statement holds lines of several years.
    RowTarget Target() const { return VoucherTarget(VoucherNo, Fyear); }
    CellStyle Style(int cell) const
    {
        // Cells 3 to 7 take the month style only on a month's first line; cells 0 to 2 always keep
        // the plain style.
        return MonthStart && cell >= kFirstMonthCell ? kMonthStyle : CellStyle{};
    }
    QString Cell(int cell) const
    {
        switch (cell) {
        case 0:
            return QString::number(VoucherNo);
        case 1:
            return Date;
        case 2:
            return Description;
        case 3:
            return VoucherRef;
        case 4:
            return Amount(Debit);
        case 5:
            return Amount(Credit);
        case 6:
            // The balance shows its size; its side comes from RunningSide comparing the running
            // balance with zero.
            return Amount(Running.Abs());
        case 7:
            return RunningSide(Running, Money());
        // Any other cell index gives empty text.
        default:
            return {};
        }
    }
};

// The opening and closing rows name no voucher in year 0, which the voucher's opener refuses
// as another year's.
const RowTarget kNoVoucher = VoucherTarget(0, 0);

// The month of a date: its characters 6 and 7.
int MonthOf(const QString& date)
{
    // For a text in the form yyyy-mm-dd the slice is mm. Qt's toInt gives 0 for a slice that is
    // not a number.
    return QStringView(date).mid(5, 2).toInt();
}

// Whether the account exists with its sub-ledger, and its name: the statement reads its rows
// through both.
std::optional<QString> ChartedAccountName(const QSqlDatabase& db, int code)
{
    const QVariant name = ScalarSql(db,
                                    "SELECT Acc.Name FROM Acc JOIN SubLedger ON SubLedger.SubCode "
                                    "= Acc.SubCode WHERE Acc.Accode = ?",
                                    {code});
    // No row from the join means the account or its sub-ledger is missing; the caller then reads
    // neither the opening nor the lines.
    if (!name.isValid())
        return std::nullopt;
    return name.toString();
}

// The year condition of a statement's rows, with its value.
QString YearCondition(StatementYears years, int fyear, SqlParams& params)
{
    // Every adds no condition and leaves params as they are. Otherwise fyear is appended after the
    // values already in params, matching the placeholder's place at the end of the query.
    if (years == StatementYears::Every)
        return {};
    params << fyear;
    return QStringLiteral(" AND Fyear = ?");
}

// The account's lines in the range in the statement's order, before their running balance (a
// long account has tens of thousands). Each is made once, where it stays.
std::deque<StatementLine> ReadLines(const QSqlDatabase& db, const AccountStatementRequest& request,
                                    StatementYears years, bool bankAccount)
{
    const StatementDates& dates = request.Dates;
    // Values are in placeholder order: account, From, To, then the year when YearCondition adds
    // one.
    SqlParams params{request.Code, dates.From, dates.To};
    const QString sql = "SELECT Voucher_No, Fyear, Date, Vtype, Particular, Remarks, ChequeNo, "
                        "PaidTo, VC, Vno, Debit, Credit, Index_Rec FROM Master WHERE Code = ? AND "
                        "Date >= ? AND Date <= ?" +
                        YearCondition(years, request.Fyear, params);
    StatementOrder order(db);
    std::deque<StatementLine> lines; // grows without moving what it holds
    StatementLineFacts facts;        // its texts' room reused from line to line
    BulkRows q(db, sql, params);
    while (q.Next()) {
        // Texts are read into facts' strings, which keep their room, and only then turned into the
        // description.
        q.TextInto(3, facts.Vtype);
        q.TextInto(4, facts.Particular);
        q.TextInto(5, facts.Remarks);
        q.TextInto(6, facts.ChequeNo);
        q.TextInto(7, facts.PaidTo);
        StatementLine& line = lines.emplace_back();
        line.VoucherNo = int(q.Int(0));
        line.Fyear = int(q.Int(1));
        // order.Add is given the row's date, whether its voucher number is null, the number and
        // Index_Rec, and returns the date text. After the loop, order.Sort(lines) puts the lines
        // in its order.
        line.Date = order.Add(q.Bytes(2), q.IsNull(0), q.Int(0), q.Int(12));
        line.Description = StatementDescription(facts, bankAccount);
        // VC and Vno make the voucher reference.
        line.VoucherRef = VoucherRefText(q.Bytes(8), q.Bytes(9));
        line.Debit = q.Amount(10);
        line.Credit = q.Amount(11);
    }
    // Running and MonthStart are still unset here; BuildAccountStatement fills them in sorted
    // order.
    order.Sort(lines);
    return lines;
}

} // namespace

std::vector<ReportColumn> StatementLoadColumns()
{
    const auto amount = [](const QString& heading) {
        return ReportColumn{.Heading = heading,
                            .WidthTwips = 1900,
                            .Align = LayoutAlign::Right,
                            .Kind = ColumnKind::Figure};
    };
    return {{.Heading = "ef}r/", .WidthTwips = 800, .Kind = ColumnKind::Code},
            {.Heading = "ldlt", .WidthTwips = 1500, .Kind = ColumnKind::Date},
            {.Heading = "ljj/)F", .WidthTwips = 4600},
            amount("*]lj^"),
            amount("qm]l*^"),
            amount("af+sL"),
            {.Heading = "s}lkm", .WidthTwips = 600}};
}

std::vector<ReportColumn> StatementColumns()
{
    std::vector<ReportColumn> columns = StatementLoadColumns();
    // Column 0, the voucher number, is hidden and the reference goes in at 3. The eight columns
    // then follow StatementLine::Cell: number, date, description, reference, debit, credit,
    // balance, side.
    columns[0].Hidden = true;
    // The voucher reference ("A0012") is Latin under its legacy heading.
    columns.insert(columns.begin() + 3, {.Heading = "ef}r/",
                                         .WidthTwips = 1200,
                                         .Kind = ColumnKind::Code,
                                         .Script = TextScript::Latin});
    return columns;
}

QString StatementDescription(const StatementLineFacts& line, bool bankAccount)
{
    // The opening check comes first, so a bank account's opening line still shows its remarks.
    if (line.Particular == kOpeningParticular)
        return line.Remarks;
    if (bankAccount)
        return line.ChequeNo % u" af^, " % line.Particular % kCellLineBreak % u'-' % line.PaidTo %
               u'_';
    if (line.Vtype == u"Journal-A")
        return line.Particular;
    // A cheque number counts only when it is longer than EmptyFieldMark; a field holding just the
    // mark takes the last form.
    if (line.ChequeNo.size() > EmptyFieldMark.size())
        return line.Particular % u", r]s g+= " % line.ChequeNo % u", " % line.PaidTo;
    return line.Particular % u", " % line.PaidTo;
}

void BuildAccountStatement(const QSqlDatabase& db, const AccountStatementRequest& request,
                           Report& report, const ReportProgress& progress)
{
    const int fyear = request.Fyear;
    // Columns and rows are set before anything is read, so an account without a name still gets
    // the eight columns, a zero total and its rules.
    report.Columns = StatementColumns();
    const auto rows = std::make_shared<LineRows<StatementLine>>();
    report.Rows = rows;
    const StatementDates& dates = request.Dates;
    const StatementYears years = StatementYearsOf(GetAcType(db, request.Code));
    const bool bank = IsBankAc(db, request.Code);
    const std::optional<QString> name = ChartedAccountName(db, request.Code);

    Money dr;
    Money cr;
    std::deque<StatementLine> lines;
    if (name) {
        SqlParams params{request.Code, dates.From};
        // The opening sums every row before From, under the same year rule as the lines.
        const QString opening =
            "SELECT count(*), sum(Debit), sum(Credit) FROM Master WHERE Code = ? AND Date < ?" +
            YearCondition(years, fyear, params);
        const SqlRow sums = RowsSql(db, opening, params).at(0);
        // count(*) is checked because sums over no rows are NULL. With rows but a net of zero, the
        // opening row still appears, on the credit side.
        if (sums.at(0).toLongLong() > 0) {
            // Example: debits of 1000 and credits of 400 before From give 600 on the debit side.
            // dr starts at 600, and the row shows 600 as both debit and balance, with the debit
            // marker.
            const Money before = AmountOf(sums.at(1)) - AmountOf(sums.at(2));
            const bool debit = before > Money();
            (debit ? dr : cr) += before.Abs();
            rows->AddHead(
                {.Cells = {kBlankCell, dates.From, kStatementOpeningText, kBlankCell,
                           Amount(debit ? before : Money()), Amount(debit ? Money() : before.Abs()),
                           Amount(before.Abs()), debit ? kDebitMarker : kCreditMarker},
                 .Target = kNoVoucher,
                 .Style = kBold});
        }

        lines = ReadLines(db, request, years, bank);
    }

    int month = 0;
    ShareProgress share(progress, static_cast<long long>(lines.size()));
    long long done = 0;
    // Each line adds to dr and cr, which already hold the opening, so balances continue from it.
    // Example: an opening of 600 debit and then a credit of 900 give dr 600, cr 900 and a Running
    // of -300.
    for (StatementLine& line : lines) {
        share.Done(++done);
        dr += line.Debit;
        cr += line.Credit;
        line.Running = dr - cr;
        const int lineMonth = MonthOf(line.Date);
        // month starts at 0, so the first line starts a month unless its month reads as 0.
        line.MonthStart = lineMonth != month;
        month = lineMonth;
    }
    // Lines move into the row list only after their balances and month marks are set.
    rows->AddLines(std::move(lines));

    // One rule goes above the total row and one below it; the print's StopAtRule ends at the
    // first.
    ReportRow rule = RuleRow({9, 16, 65, 13, 18, 18, 18, 5});
    rule.Target = kNoVoucher;
    rows->AddTail(rule);
    // The total row's amounts include the opening because dr and cr began with it; report.TotalDr
    // and TotalCr do as well.
    rows->AddTail({.Cells = {kBlankCell, kBlankCell, kStatementTotalText, kBlankCell, Amount(dr),
                             Amount(cr), Amount((dr - cr).Abs()), TotalSide(dr, cr)},
                   .Kind = ReportRowKind::Total,
                   .Target = kNoVoucher,
                   .Style = kBold});
    rows->AddTail(rule);
    report.TotalDr = dr;
    report.TotalCr = cr;
    // An account without a name leaves Subject empty.
    report.Subject = name.value_or(QString());
}

ReportPrintRecipe StatementPrintRecipe(const QString& officeName, const QString& accountName,
                                       const StatementDates& dates)
{
    // LeaveOutFirstCell drops the hidden voucher number, so the seven fields take cells 1 to 7;
    // Function1 and Function2 sum Debit and Credit.
    return {.Fields = {"Date", "Remarks", "Voucher", "Debit", "Credit", "Balance", "Status"},
            .LeaveOutFirstCell = true,
            .StopAtRule = true,
            .NumberFields = {"Debit", "Credit", "Balance"},
            .FooterSums = {{"Function1", "Debit"}, {"Function2", "Credit"}},
            .HeaderLabels = {{"lblcomname", officeName},
                             {"lblacname", "ljj/)fM " + accountName},
                             {"lbldate", "ldltM " + dates.From + " b]lv " + dates.To}},
            .EmptyMessage = kStatementNotFound};
}

// The cancelled bills were split by the old form, never counted.
QString GetBillCount(const QString& billNo, [[maybe_unused]] const QString& cancelledBills)
{
    if (billNo == QStringLiteral("0"))
        return {};
    long long count = 0;
    // Pieces are split on U+00F7 with empty ones skipped, and a piece without M counts as one
    // bill. Example: "1M10÷15" gives 10 plus 1, so 11.
    for (const QString& range : billNo.split(QChar(0x00F7), Qt::SkipEmptyParts)) {
        const QStringList ends = range.split('M');
        const long long first = ends.value(0).trimmed().toLongLong();
        const long long last = ends.size() > 1 ? ends.value(1).trimmed().toLongLong() : first;
        // A text that is not a number reads as 0 through toLongLong.
        count += last - first + 1;
    }
    return QString::number(count) + " yfg ljn";
}
