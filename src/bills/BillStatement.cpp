// The bill statement.
#include "bills/BillStatement.h"

#include "bills/BillRefused.h"
#include "db/RecordHelpers.h"
#include "db/Sql.h"
#include "layout/CommonRows.h"
#include "layout/ReportTexts.h"

namespace {

const QString kRange = QStringLiteral(" b]lv ");
const QString kPads = QStringLiteral(" Kof*");

ReportRow Rule()
{
    return RuleRow({6, 50, 38, 19});
}

ReportRow TotalRow(const QString& caption, double pads)
{
    // The count sits in the last column, followed by kPads; the first and third cells stay blank.
    return {{kBlankCell, caption, kBlankCell, GeneralNumber(pads) + kPads}, ReportRowKind::Total};
}

double PadCount(qint64 from, qint64 to, double perPad)
{
    // A type with 0 bills per pad raises PadCountError instead of dividing.
    if (perPad == 0)
        throw PadCountError();
    // The range is inclusive: 51..100 with 50 per pad gives 50 / 50 = 1 pad.
    return double(to - from + 1) / perPad;
}

} // namespace

std::vector<ReportColumn> BillStatementColumns()
{
    return {{"qm=;+=", 800, LayoutAlign::Left, false, ColumnKind::Code},
            {QStringLiteral(u"ldlt\u00F7sfp)^/"), 4400, LayoutAlign::Left, false, ColumnKind::Date},
            {"ljj/)f", 3400},
            {"s}lkmot", 1400}};
}

void BuildBillStatement(const QSqlDatabase& db, const BillStatementRequest& request, Report& report,
                        [[maybe_unused]] const ReportProgress& progress)
{
    const int billId = request.BillId;
    report.Columns = BillStatementColumns();
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;

    rows->Add({{kBlankCell, "%fk]sf] -OG^«L ePsf]_ ljn ljj/)f", kBlankCell, kBlankCell},
               ReportRowKind::Group});
    rows->Add(Rule());
    double registered = 0;
    double perPad = 0;
    int k = 0;
    // One row per registration date, spanning the lowest From to the highest To of that date.
    // perPad is that date's average qty.
    for (const SqlRow& r : RowsSql(db,
                                   "SELECT date, min(\"From\"), max(\"To\"), avg(qty) FROM TblBill "
                                   "WHERE billID = ? GROUP BY date ORDER BY date",
                                   {billId})) {
        // perPad keeps the last date's value after the loop, and the issue section divides by it.
        // With no registrations it stays 0, so any issue row throws PadCountError.
        perPad = r[3].toDouble();
        const double pads = PadCount(r[1].toLongLong(), r[2].toLongLong(), perPad);
        registered += pads;
        rows->Add({{QString::number(++k), r[0].toString(),
                    r[1].toString() + kRange + r[2].toString(), GeneralNumber(pads) + kPads}});
    }
    rows->Add(Rule());
    rows->Add(TotalRow("         hDdfM", registered));

    rows->Add(BlankRow(4));
    rows->Add(
        {{kBlankCell, "hf/L ul/Psf] ljn ljj/)f", kBlankCell, kBlankCell}, ReportRowKind::Group});
    rows->Add(Rule());
    double issued = 0;
    // Starting at 0 means a first span beginning at bill 1 gets no blank row before it.
    qint64 previousEnd = 0;
    k = 0;
    // One span per date and counter: every move of that counter on that date together.
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT date, Acid, min(\"From\"), max(\"To\") FROM "
                 "TBLTRANSACTION WHERE padid IN (SELECT PADID FROM TblBill WHERE "
                 "billID = ?) GROUP BY date, Acid ORDER BY min(\"From\"), date, Acid",
                 {billId})) {
        const qint64 from = r[2].toLongLong();
        const qint64 to = r[3].toLongLong();
        // A span that does not begin right after the previous one's end gets a blank row: after a
        // span ending at 100, a span from 151 is set apart.
        if (from != previousEnd + 1)
            rows->Add(BlankRow(4));
        const double pads = PadCount(from, to, perPad);
        issued += pads;
        rows->Add(
            {{QString::number(++k),
              r[0].toString() + "M " + GetFieldValue(db, "tblCounter", "Name", "SN", r[1].toInt()),
              r[2].toString() + kRange + r[3].toString(), GeneralNumber(pads) + kPads}});
        previousEnd = to;
    }
    rows->Add(Rule());
    rows->Add(TotalRow("         hDdfM", issued));
    rows->Add(Rule());
    // The balance is the registered pads less the issued pads.
    rows->Add(TotalRow("         af+sL hDdfM", registered - issued));
}
