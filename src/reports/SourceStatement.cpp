// The source statement of one account.
#include "reports/SourceStatement.h"

#include "accounts/AccountLookups.h"
#include "db/BulkRows.h"
#include "db/CodeRuns.h"
#include "db/Sql.h"
#include "layout/LineRows.h"
#include "layout/ReportTexts.h"
#include "reports/BalanceQueries.h"
#include "reports/StatementOrder.h"

#include <QHash>
#include <QSet>

#include <deque>
#include <memory>

namespace {

const CellStyle kBold{.Bold = true};

QString Amount(Money amount)
{
    return AmountText(amount, kAmountMask);
}

constexpr int kCells = 7;

// One row of the vouchers' part: the blank row before a voucher, or one of its lines, whose
// texts are made only when shown (a busy account's vouchers hold tens of thousands of lines).
struct SourceRow {
    bool Blank = false;
    bool Counted = false;    // a line of the account: it shows the running balance and its side
    QString VoucherRef = {}; // class letter and serial
    QString Date = {};
    QString Name = {};
    Money Debit = {};
    Money Credit = {};
    Money Balance = {};
    QString Side = {};

    int CellCount() const { return kCells; }
    ReportRowKind Kind() const { return Blank ? ReportRowKind::Blank : ReportRowKind::VoucherLine; }
    QString Cell(int cell) const
    {
        if (Blank)
            return cell < kCells ? kBlankCell : QString();
        switch (cell) {
        case 0:
            return VoucherRef;
        case 1:
            return Date;
        case 2:
            return Name;
        case 3:
            return Amount(Debit);
        case 4:
            return Amount(Credit);
        case 5:
            return Counted ? Amount(Balance) : kBlankCell;
        case 6:
            return Counted ? Side : kBlankCell;
        default:
            return {};
        }
    }
};

using SourceStatementRows = LineRows<SourceRow>;

// A line as read, with its voucher number (Null read as 0) and its account.
struct ReadLine {
    int VoucherNo;
    int Code;
    SourceRow Row;
};

// The lines as read and their statement's order.
struct ReadLines {
    std::deque<ReadLine> Lines;
    std::vector<size_t> Order; // the lines' numbers in the statement's order
};

// The names of the accounts of these codes that stand under a sub-ledger, by code: an account
// without one shows no lines. The CROSS JOIN keeps the embedded engine's loop over the
// accounts: it would otherwise walk the sub-ledgers and look up every code under each. Read
// through the bulk reader, in one round trip: the text changes with the number of codes, so a
// kept prepared statement would serve no other run.
QHash<int, QString> ShownAccountNames(const QSqlDatabase& db, const QSet<int>& codes)
{
    QHash<int, QString> names;
    ForCodeRuns(std::vector<int>(codes.begin(), codes.end()), [&](std::span<const int> run) {
        SqlParams params;
        BulkRows q(db,
                   "SELECT Acc.Accode, Acc.Name FROM Acc CROSS JOIN SubLedger WHERE "
                   "SubLedger.SubCode = Acc.SubCode AND Acc.Accode IN (" +
                       BindList(params, run) + ")",
                   params);
        while (q.Next())
            names.insert(int(q.Int(0)), q.Text(1));
    });
    return names;
}

// Every line of the current-year vouchers that hold a line of the account from `from` to To, and
// the statement's order of them: thousands of vouchers on a busy account, read past the
// driver's conversions. The accounts' names are read apart, once per account: joined to
// every line, they made the server probe the chart line by line and send each name again.
ReadLines ReadStatementLines(const QSqlDatabase& db, const SourceStatementRequest& request,
                             const QString& from)
{
    const StatementDates& dates = request.Dates;
    const int fyear = request.Fyear;
    StatementOrder order(db);
    QSet<int> codes;
    ReadLines read;
    BulkRows q(db,
               "SELECT Voucher_No, Code, VC, Vno, Date, Debit, Credit, Index_Rec FROM Master "
               "WHERE Fyear = ? AND Date >= ? AND Date <= ? AND Voucher_No IN (SELECT "
               "Voucher_No FROM Master WHERE Code = ? AND Date >= ? AND Date <= ? AND "
               "coalesce(Debit, 0) + coalesce(Credit, 0) > 0 AND Fyear = ?)",
               {fyear, from, dates.To, request.Code, from, dates.To, fyear});
    while (q.Next()) {
        const int code = int(q.Int(1));
        codes.insert(code);
        read.Lines.push_back({int(q.Int(0)),
                              code,
                              {.VoucherRef = VoucherRefText(q.Bytes(2), q.Bytes(3)),
                               .Date = order.Add(q.Bytes(4), q.IsNull(0), q.Int(0), q.Int(7)),
                               .Debit = q.Amount(5),
                               .Credit = q.Amount(6)}});
    }
    const QHash<int, QString> names = ShownAccountNames(db, codes);
    for (const size_t n : order.Sorted()) {
        ReadLine& line = read.Lines[n];
        const auto name = names.constFind(line.Code);
        if (name == names.cend())
            continue;
        line.Row.Name = name.value();
        read.Order.push_back(n);
    }
    return read;
}

} // namespace

std::vector<ReportColumn> SourceStatementColumns()
{
    const auto amount = [](const QString& heading) {
        return ReportColumn{.Heading = heading,
                            .WidthTwips = 1600,
                            .Align = LayoutAlign::Right,
                            .Kind = ColumnKind::Figure};
    };
    return {{.Heading = "ef}=g+=",
             .WidthTwips = 800,
             .Kind = ColumnKind::Code,
             .Script = TextScript::Latin},
            {.Heading = "ldlt", .WidthTwips = 1500, .Kind = ColumnKind::Date},
            {.Heading = "ljj/)f", .WidthTwips = 4200},
            amount("*]lj^"),
            amount("qm]l*^"),
            amount("af+sL /sd"),
            {.Heading = "s}=", .WidthTwips = 600}};
}

void BuildSourceStatement(const QSqlDatabase& db, const SourceStatementRequest& request,
                          Report& report, const ReportProgress& progress)
{
    const int fyear = request.Fyear;
    const int code = request.Code;
    const StatementDates& dates = request.Dates;
    report.Columns = SourceStatementColumns();
    const auto rows = std::make_shared<SourceStatementRows>();
    report.Rows = rows;

    Money dr;
    Money cr;
    // The one year rule: from before the year's first day, what lies before that day, of this
    // year and the years before, is brought forward, and the lines start there. The opening
    // voucher's rows are of no year, so the lines never show them: they are brought forward
    // whatever their date.
    const YearRangeRows years = YearRangeRowsOf({fyear, request.FyearFrom, dates.From, dates.To},
                                                TakesCurrentYear(GetAcType(db, code)));
    const bool beforeYear = !request.FyearFrom.isEmpty() && dates.From < request.FyearFrom;
    const QString from = beforeYear ? request.FyearFrom : dates.From;
    SqlParams params{code};
    params << years.BroughtForward.Params;
    const QString opening = "SELECT sum(Master.Debit), sum(Master.Credit) FROM Master JOIN Acc ON "
                            "Acc.Accode = Master.Code JOIN SubLedger ON SubLedger.SubCode = "
                            "Acc.SubCode WHERE Master.Code = ? AND " +
                            years.BroughtForward.Sql;
    const SqlRow sums = RowsSql(db, opening, params).at(0);
    if (!sums.at(0).isNull()) {
        const Money before = AmountOf(sums.at(0)) - AmountOf(sums.at(1));
        const bool debit = before > Money();
        (debit ? dr : cr) += before.Abs();
        rows->AddHead(
            {.Cells = {kBlankCell, dates.From, QStringLiteral("df}bft ;f/]sf]"),
                       Amount(debit ? before : Money()), Amount(debit ? Money() : before.Abs()),
                       Amount(before.Abs()), debit ? kDebitMarker : kCreditMarker},
             .Style = kBold});
    }

    ReadLines read = ReadStatementLines(db, request, from);
    const auto count = static_cast<long long>(read.Order.size());
    ShareProgress share(progress, count);
    int voucher = -1;
    for (long long n = 0; n < count; ++n) {
        share.Done(n + 1);
        ReadLine& line = read.Lines[read.Order[size_t(n)]];
        if (n == 0 || line.VoucherNo != voucher)
            rows->AddLine({.Blank = true});
        voucher = line.VoucherNo;
        if (line.Code == code) {
            dr += line.Row.Debit;
            cr += line.Row.Credit;
            line.Row.Counted = true;
            line.Row.Balance = (dr - cr).Abs();
            line.Row.Side = RunningSide(dr, cr);
        }
        rows->AddLine(std::move(line.Row));
    }

    const ReportRow rule = RuleRow({6, 14, 49, 20, 20, 20, 20});
    rows->AddTail(rule);
    rows->AddTail({.Cells = {kBlankCell, kBlankCell, QStringLiteral("       hDdf"), Amount(dr),
                             Amount(cr), Amount((dr - cr).Abs()), TotalSide(dr, cr)},
                   .Kind = ReportRowKind::Total,
                   .Style = kBold});
    rows->AddTail(rule);
    report.TotalDr = dr;
    report.TotalCr = cr;
}

ReportPrintRecipe SourceStatementPrintRecipe(const QString& officeName,
                                             const QString& officeAddress, const QString& nameText,
                                             const StatementDates& dates, Money totalDr,
                                             Money totalCr)
{
    const QString dr = Amount(totalDr);
    const QString cr = Amount(totalCr);
    return {.Fields = {"VNO", "Date", "Remarks", "Debit", "Credit", "Balance", "Status"},
            .StopAtRule = true,
            .HeaderLabels = {{"lblcomname", officeName},
                             {"LblComm", officeAddress},
                             {"lblacname", "vftfsf] gfdM " + nameText},
                             {"lbldate", "ldltM" + dates.From + " b]lv " + dates.To + " ;Dd"},
                             {"DTotal", dr},
                             {"CTotal", cr},
                             {"Balance", Amount((totalDr - totalCr).Abs())},
                             {"Status", QStringLiteral("af+sL /sd") +
                                            (totalDr > totalCr ? " (Dr)" : " (Cr)") + ":"},
                             {"LblDebit", dr},
                             {"LblCredit", cr}},
            .EmptyMessage = kStatementNotFound};
}
