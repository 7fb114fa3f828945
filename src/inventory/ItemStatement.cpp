// The item statement's two forms, read in two queries and written in memory.
#include "inventory/ItemStatement.h"

#include "db/Sql.h"
#include "inventory/FifoWalk.h"
#include "inventory/StockFigures.h"
#include "inventory/StockValuation.h"
#include "inventory/ValuationSetting.h"
#include "layout/FormatMask.h"
#include "layout/ReportTexts.h"
#include "money/DecimalRounding.h"
#include "text/BsDate.h"

#include <QSqlQuery>

#include <limits>
#include <optional>

namespace {

// This is the remarks text of the brought-forward row in both forms; that row's date and voucher
// boxes hold a single space.
const QString kBroughtForward = QStringLiteral("c=Nof=");

// A line with its quantities and rate in big units (UnitPair::BigQty, BigRate).
struct StatementLine {
    QString Date;
    QString VoucherNo;
    QString Remarks;
    double In = 0;
    double Out = 0;
    double Rate = 0;
    QString Unit;
    // In the small unit: the line's amount, its value as it stands.
    std::optional<double> Amount;
};

// Holds what both forms read. HasOpening decides whether a brought-forward row is printed. Opening
// is the net brought-forward quantity in big units, summed over every unit.
struct StatementSource {
    QString ItemName;
    QString BigUnit;
    bool HasOpening = false;
    double Opening = 0;
    std::vector<StatementLine> Lines;
};

// A null column, such as an empty PQty or SQty, reads as zero.
double Number(const QVariant& value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

// The statement covers the lines of every fiscal year.
constexpr int kEveryYear = std::numeric_limits<int>::max();

// The item's name and big unit stay empty when no Acc row has the code. The unit pair is read once
// and converts the quantities of both queries.
StatementSource ReadStatement(const QSqlDatabase& db, const ItemStatementRequest& request)
{
    StatementSource source;
    const auto item = RowsSql(db, "SELECT Name, BigUnit FROM Acc WHERE Accode = ?", {request.Code});
    if (!item.empty()) {
        source.ItemName = item.front().at(0).toString();
        source.BigUnit = item.front().at(1).toString();
    }
    const UnitPair pair = ReadUnitPair(db, request.Code);

    // Brought forward: the lines before the beginning date and the opening rows, whatever
    // their date; the lines listed are the others.
    const QString opening = OpeningLineSql("Master");
    // Rows are grouped by unit so that each unit's net quantity (purchases minus sales) is
    // converted to big units before the groups are added. Only accounts with a nonzero Stock flag
    // count.
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT Master.Unit, count(*), coalesce(sum(Master.PQty), 0) - "
                 "coalesce(sum(Master.SQty), 0) FROM Acc INNER JOIN Master ON "
                 "Acc.Accode = Master.Code WHERE Acc.Stock <> 0 AND Master.Code = ? AND "
                 "(Master.Date < ? OR " +
                     opening + ") GROUP BY Master.Unit",
                 {request.Code, request.Begin})) {
        // HasOpening depends on the row count, not on the net quantity. So brought-forward rows
        // that cancel out still print an opening row of 0.00.
        source.HasOpening = source.HasOpening || r.at(1).toLongLong() > 0;
        source.Opening += pair.BigQty(Number(r.at(2)), r.at(0).toString());
    }

    // Both dates are inclusive and compared as text. A row whose Fyear is 0 is left out, while a
    // null Fyear reads as -1 and is kept. Lines of one date and voucher follow Index_Rec.
    QSqlQuery q = RunSql(db,
                         "SELECT Master.Date, Master.Voucher_No, Master.Remarks, Master.PQty, "
                         "Master.SQty, Master.Rate, Master.Unit, Master.Debit, Master.Credit "
                         "FROM Acc INNER JOIN Master ON Acc.Accode = Master.Code WHERE "
                         "Acc.Stock <> 0 AND Master.Code = ? AND Master.Date >= ? AND "
                         "Master.Date <= ? AND coalesce(Master.Fyear, -1) <> 0 "
                         "ORDER BY Master.Date, Master.Voucher_No, Master.Index_Rec",
                         {request.Code, request.Begin, request.End});
    while (NextRow(q)) {
        const double in = Number(q.value(3));
        const double out = Number(q.value(4));
        const QString unit = q.value(6).toString();
        StatementLine line{q.value(0).toString(),
                           q.value(1).toString(),
                           q.value(2).toString(),
                           pair.BigQty(in, unit),
                           pair.BigQty(out, unit),
                           Number(q.value(5)),
                           unit,
                           std::nullopt};
        // A small-unit line takes its amount from Debit when it has a quantity in, and from Credit
        // otherwise. Its rate is recomputed per big unit, and it is shown under the big unit.
        if (pair.InSmallUnit(unit)) {
            const double amount = Number(q.value(in != 0 ? 7 : 8));
            line.Rate = pair.BigRate(in != 0 ? in : out, unit, line.Rate, amount);
            line.Unit = source.BigUnit;
            line.Amount = amount;
        }
        source.Lines.push_back(line);
    }
    return source;
}

// A held quantity's value by the method: at the latest rate up to the date (before it when
// `before`), or first in, first out over the batches up to it; to the paisa.
Money HeldValue(const QSqlDatabase& db, const ItemStatementRequest& request, const QString& date,
                bool before, double qty)
{
    // The current-value method prices the whole quantity at the item's latest purchase rate over
    // every fiscal year, read up to the date or strictly before it. An item without such a rate
    // gets 0 from QHash::value. Otherwise the quantity is priced first in, first out over the
    // inflow batches in the same window.
    if (request.Method == kCurrentValueMethod) {
        const std::vector<int> code{request.Code};
        const QHash<int, double> rates =
            before ? ReadLatestPurchaseRatesBefore(db, code, date, kEveryYear)
                   : ReadLatestPurchaseRatesUpTo(db, code, date, kEveryYear);
        return Money::FromRupeesChecked(LatestRateValue(rates.value(request.Code), qty));
    }
    const BatchWindow window = before ? BatchWindow::Before(date) : BatchWindow::UpTo(date);
    return Money::FromRupeesChecked(
        FifoHeldValue(ReadInflowBatches(db, window, request.Code), qty));
}

// Rounds half away from zero to two decimals; for example, 12.3456 becomes 12.35.
double Paisa(double value)
{
    return RoundHalfAway(value, 2);
}

// An empty progress function is skipped, since calling an empty std::function throws.
void Tell(const StatementProgress& progress, const QString& voucherNo)
{
    if (progress)
        progress(voucherNo);
}

} // namespace

InputCheck CheckItemStatement(const ItemStatementRequest& request)
{
    // The first failure is returned. Code 0 means no item is chosen and names no box, while each
    // date failure names its date box for the focus.
    if (request.Code == 0)
        return InputCheck::Fail("No Record Selected.");
    auto missing = [](const QString& date) { return date == BlankDateMask || date == NoDate; };
    if (missing(request.Begin))
        return InputCheck::Fail("Enter Initial Date.", "txtinidate");
    if (missing(request.End))
        return InputCheck::Fail("Enter Ending Date.", "txtenddate");
    return InputCheck::Pass();
}

ItemStatement BuildAmountStatement(const QSqlDatabase& db, const ItemStatementRequest& request,
                                   const StatementProgress& progress)
{
    const StatementSource source = ReadStatement(db, request);
    ItemStatement s{ReportRecordSet(kAmountStatementFields), source.ItemName, source.BigUnit};
    const QString zero = TwoDecimals(0);
    double in = 0, out = 0;
    // Starting in at the opening means InTotal includes what was brought forward, while out counts
    // only listed lines. The opening is valued strictly before the beginning date.
    if (source.HasOpening) {
        const QString balance = TwoDecimals(source.Opening);
        const Money value = HeldValue(db, request, request.Begin, true, source.Opening);
        s.Records.AddRow({" ", " ", kBroughtForward, balance, zero, zero, "0", zero, zero, "",
                          balance, TwoDecimals(value.ToRupees())});
        in = source.Opening;
    }
    for (const StatementLine& line : source.Lines) {
        in += line.In;
        out += line.Out;
        const double inRate = line.In != 0 ? Paisa(line.Rate) : 0.0;
        const double outRate = line.Out != 0 ? Paisa(line.Rate) : 0.0;
        // A line in the small unit is worth its amount; any other its quantity at its rate.
        const auto amount = [&](double rate, double qty) {
            // A side with no quantity shows 0 there, even with a stored amount. Otherwise a
            // small-unit line shows its stored amount, and any other line shows rate times
            // quantity to the paisa: rate 12.50 for 3 gives 37.50.
            return qty == 0 ? 0.0 : line.Amount.value_or(Paisa(rate * qty));
        };
        // The values follow kAmountStatementFields. The running stock is in minus out after this
        // line, and each listed line's last column stays 0.00.
        s.Records.AddRow({PrintedDate(line.Date), line.VoucherNo, line.Remarks,
                          TwoDecimals(line.In), TwoDecimals(inRate),
                          TwoDecimals(amount(inRate, line.In)), TwoDecimals(line.Out),
                          TwoDecimals(outRate), TwoDecimals(amount(outRate, line.Out)), line.Unit,
                          TwoDecimals(in - out), zero});
        Tell(progress, line.VoucherNo);
    }
    s.InTotal = in;
    s.OutTotal = out;
    s.Closing = in - out;
    // The closing quantity is rounded to two decimals before valuation, so it is valued as
    // printed, up to and including the ending date.
    s.ClosingValue = HeldValue(db, request, request.End, false, RoundHalfAway(s.Closing, 2));
    return s;
}

ItemStatement BuildQuantityStatement(const QSqlDatabase& db, const ItemStatementRequest& request,
                                     const StatementProgress& progress)
{
    const StatementSource source = ReadStatement(db, request);
    // Built from the same read as the amounts form but without any valuation query, so
    // ClosingValue stays at its default.
    ItemStatement s{ReportRecordSet(kQuantityStatementFields), source.ItemName, source.BigUnit};
    double in = 0, out = 0;
    if (source.HasOpening) {
        const QString balance = TwoDecimals(source.Opening);
        s.Records.AddRow(
            {" ", " ", kBroughtForward, balance, QStringLiteral(u"0\u00F70"), balance});
        in = source.Opening;
    }
    for (const StatementLine& line : source.Lines) {
        in += line.In;
        out += line.Out;
        s.Records.AddRow({PrintedDate(line.Date), line.VoucherNo, line.Remarks,
                          TwoDecimals(line.In), TwoDecimals(line.Out), TwoDecimals(in - out)});
        Tell(progress, line.VoucherNo);
    }
    s.InTotal = in;
    s.OutTotal = out;
    s.Closing = in - out;
    return s;
}
