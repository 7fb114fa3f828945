// The source statement of one account.
#include "reports/SourceStatement.h"

#include "accounts/AccountLookups.h"
#include "accounts/OpeningBalances.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"

#include <memory>

namespace {

const CellStyle kBold{.Bold = true};

QString Amount(Money amount)
{
    return AmountText(amount, kAmountMask);
}

struct SourceLine {
    int VoucherNo;
    int Code;
    QString VoucherRef;
    QString Date;
    QString Name;
    Money Debit;
    Money Credit;
};

} // namespace

std::vector<ReportColumn> SourceStatementColumns()
{
    const auto amount = [](const QString& heading) {
        return ReportColumn{.Heading = heading, .WidthTwips = 1600, .Align = LayoutAlign::Right};
    };
    return {{.Heading = "ef}=g+=", .WidthTwips = 800, .Script = TextScript::Latin},
            {.Heading = "ldlt", .WidthTwips = 1500},
            {.Heading = "ljj/)f", .WidthTwips = 4200},
            amount("*]lj^"),
            amount("qm]l*^"),
            amount("af+sL /sd"),
            {.Heading = "s}=", .WidthTwips = 600}};
}

StatementYears SourceOpeningYears(const QString& acType)
{
    return acType == QStringLiteral("BS") ? StatementYears::Every : StatementYears::CurrentOnly;
}

void BuildSourceStatement(const QSqlDatabase& db, const SourceStatementRequest& request,
                          Report& report, const ReportProgress& progress)
{
    const int fyear = request.Fyear;
    const int code = request.Code;
    const StatementDates& dates = request.Dates;
    report.Columns = SourceStatementColumns();
    const auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;

    Money dr;
    Money cr;
    // The opening voucher's rows are of no year, so the lines never show them: they are brought
    // forward whatever their date.
    SqlParams params{code, dates.From, kOpeningFyear};
    QString opening = "SELECT sum(Master.Debit), sum(Master.Credit) FROM Master JOIN Acc ON "
                      "Acc.Accode = Master.Code JOIN SubLedger ON SubLedger.SubCode = Acc.SubCode "
                      "WHERE Master.Code = ? AND (Master.Date < ? OR Master.Fyear = ?)";
    if (SourceOpeningYears(GetAcType(db, code)) == StatementYears::CurrentOnly) {
        opening += " AND Master.Fyear = ?";
        params << fyear;
    }
    const SqlRow sums = RowsSql(db, opening, params).at(0);
    if (!sums.at(0).isNull()) {
        const Money before = AmountOf(sums.at(0)) - AmountOf(sums.at(1));
        const bool debit = before > Money();
        (debit ? dr : cr) += before.Abs();
        rows->Add(
            {.Cells = {kBlankCell, dates.From, QStringLiteral("df}bft ;f/]sf]"),
                       Amount(debit ? before : Money()), Amount(debit ? Money() : before.Abs()),
                       Amount(before.Abs()), debit ? kDebitMarker : kCreditMarker},
             .Style = kBold});
    }

    // Every line of the current-year vouchers that hold a line of the account in the range.
    const std::vector<SqlRow> read = RowsSql(
        db,
        "SELECT Master.Voucher_No, Master.Code, Master.VC, Master.Vno, Master.Date, Acc.Name, "
        "Master.Debit, Master.Credit FROM Master JOIN Acc ON Acc.Accode = Master.Code JOIN "
        "SubLedger ON SubLedger.SubCode = Acc.SubCode WHERE Master.Fyear = ? AND Master.Date >= "
        "? AND Master.Date <= ? AND Master.Voucher_No IN (SELECT Voucher_No FROM Master WHERE "
        "Code = ? AND Date >= ? AND Date <= ? AND coalesce(Debit, 0) + coalesce(Credit, 0) > 0 "
        "AND Fyear = ?) ORDER BY Master.Date, Master.Voucher_No, Master.Index_Rec",
        {fyear, dates.From, dates.To, code, dates.From, dates.To, fyear});
    const auto count = static_cast<long long>(read.size());
    ShareProgress share(progress, count);
    int voucher = -1;
    for (long long n = 0; n < count; ++n) {
        share.Done(n + 1);
        const SqlRow& r = read[size_t(n)];
        const SourceLine line{
            r.at(0).toInt(),    r.at(1).toInt(),    r.at(2).toString() + r.at(3).toString(),
            r.at(4).toString(), r.at(5).toString(), AmountOf(r.at(6)),
            AmountOf(r.at(7))};
        if (n == 0 || line.VoucherNo != voucher)
            rows->Add({.Cells = QStringList(7, kBlankCell), .Kind = ReportRowKind::Blank});
        voucher = line.VoucherNo;
        QStringList cells = {line.VoucherRef,     line.Date,  line.Name, Amount(line.Debit),
                             Amount(line.Credit), kBlankCell, kBlankCell};
        if (line.Code == code) {
            dr += line.Debit;
            cr += line.Credit;
            cells[5] = Amount((dr - cr).Abs());
            cells[6] = RunningSide(dr, cr);
        }
        rows->Add({.Cells = cells, .Kind = ReportRowKind::VoucherLine});
    }

    const ReportRow rule = RuleRow({6, 14, 49, 20, 20, 20, 20});
    rows->Add(rule);
    rows->Add({.Cells = {kBlankCell, kBlankCell, QStringLiteral("       hDdf"), Amount(dr),
                         Amount(cr), Amount((dr - cr).Abs()), TotalSide(dr, cr)},
               .Kind = ReportRowKind::Total,
               .Style = kBold});
    rows->Add(rule);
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
