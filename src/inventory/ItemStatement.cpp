// The item statement's two forms, read in two queries and written in memory.
#include "inventory/ItemStatement.h"

#include "db/Sql.h"
#include "inventory/StockValuation.h"
#include "inventory/ValuationSetting.h"
#include "layout/FormatMask.h"
#include "layout/ReportTexts.h"
#include "money/DecimalRounding.h"
#include "text/BsDate.h"

#include <QSqlQuery>

namespace {

const QString kBroughtForward = QStringLiteral("c=Nof=");

struct StatementLine {
    QString Date;
    QString VoucherNo;
    QString Remarks;
    double In = 0;
    double Out = 0;
    double Rate = 0;
    QString Unit;
};

struct StatementSource {
    QString ItemName;
    QString BigUnit;
    double Prate = 0;
    bool HasOpening = false;
    double Opening = 0;
    std::vector<StatementLine> Lines;
};

double Number(const QVariant& value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

StatementSource ReadStatement(const QSqlDatabase& db, const ItemStatementRequest& request)
{
    StatementSource source;
    const auto item =
        RowsSql(db, "SELECT Name, Prate, BigUnit FROM Acc WHERE Accode = ?", {request.Code});
    if (!item.empty()) {
        source.ItemName = item.front().at(0).toString();
        source.Prate = Number(item.front().at(1));
        source.BigUnit = item.front().at(2).toString();
    }

    const auto opening = RowsSql(db,
                                 "SELECT count(*), coalesce(sum(Master.PQty), 0) - "
                                 "coalesce(sum(Master.SQty), 0) FROM Acc INNER JOIN Master ON "
                                 "Acc.Accode = Master.Code WHERE Acc.Stock <> 0 AND "
                                 "Master.Code = ? AND Master.Date < ?",
                                 {request.Code, request.Begin});
    source.HasOpening = opening.front().at(0).toLongLong() > 0;
    source.Opening = Number(opening.front().at(1));

    QSqlQuery q = RunSql(db,
                         "SELECT Master.Date, Master.Voucher_No, Master.Remarks, Master.PQty, "
                         "Master.SQty, Master.Rate, Master.Unit FROM Acc INNER JOIN Master ON "
                         "Acc.Accode = Master.Code WHERE Acc.Stock <> 0 AND Master.Code = ? AND "
                         "Master.Date >= ? AND Master.Date <= ? "
                         "ORDER BY Master.Date, Master.Voucher_No, Master.Index_Rec",
                         {request.Code, request.Begin, request.End});
    while (NextRow(q))
        source.Lines.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                Number(q.value(3)), Number(q.value(4)), Number(q.value(5)),
                                q.value(6).toString()});
    return source;
}

double Paisa(double value)
{
    return RoundHalfAway(value, 2);
}

void Tell(const StatementProgress& progress, const QString& voucherNo)
{
    if (progress)
        progress(voucherNo);
}

} // namespace

InputCheck CheckItemStatement(const ItemStatementRequest& request)
{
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
    if (source.HasOpening) {
        const QString balance = TwoDecimals(source.Opening);
        s.Records.AddRow({" ", " ", kBroughtForward, balance, zero, zero, "0", zero, zero, "",
                          balance, TwoDecimals(Paisa(source.Prate * source.Opening))});
        in = source.Opening;
    }
    for (const StatementLine& line : source.Lines) {
        in += line.In;
        out += line.Out;
        const double inRate = line.In != 0 ? Paisa(line.Rate) : 0.0;
        const double outRate = line.Out != 0 ? Paisa(line.Rate) : 0.0;
        s.Records.AddRow({PrintedDate(line.Date), line.VoucherNo, line.Remarks,
                          TwoDecimals(line.In), TwoDecimals(inRate),
                          TwoDecimals(Paisa(inRate * line.In)), TwoDecimals(line.Out),
                          TwoDecimals(outRate), TwoDecimals(Paisa(outRate * line.Out)), line.Unit,
                          TwoDecimals(in - out), zero});
        Tell(progress, line.VoucherNo);
    }
    s.InTotal = in;
    s.OutTotal = out;
    s.Closing = in - out;
    s.ClosingValue = Money::FromRupeesChecked(
        request.Method == kCurrentValueMethod
            ? s.Closing * source.Prate
            : GetFIFOClosingValue(db, request.End, request.Code, RoundHalfAway(s.Closing, 2)));
    return s;
}

ItemStatement BuildQuantityStatement(const QSqlDatabase& db, const ItemStatementRequest& request,
                                     const StatementProgress& progress)
{
    const StatementSource source = ReadStatement(db, request);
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
