// The disbursement and collection report.
#include "loans/LoanDisbursementReport.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"
#include "loans/LoanReportFigures.h"
#include "money/DecimalRounding.h"
#include "reports/FinalRows.h"

#include <map>

namespace {

constexpr QRgb kBlueColour = 0xFF0000FF;
const CellStyle kHeadingLine{true, kBlueColour};
const CellStyle kGroupLine{true, kMagentaColour};

// One loan account's figures: paid out and received in the range, its disbursement lines
// there (a cancelled one, of no amount, is none), and whether its balance at the end date is 0
// in whole rupees.
struct LoanFigures {
    int Code = 0;
    QString Name;
    Money PaidOut;
    int PayoutLines = 0;
    Money Received;
    bool Settled = false;
};

struct SubLedgerFigures {
    QString Name;
    std::vector<LoanFigures> Loans; // by name
};

std::map<int, SubLedgerFigures> ReadLoanFigures(const QSqlDatabase& db, const QString& from,
                                                const QString& to)
{
    std::map<int, SubLedgerFigures> subLedgers;
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT SubLedger.SubCode, SubLedger.Name, Acc.Accode, Acc.Name, "
                 "sum(CASE WHEN m.Status = 'Loan' AND m.Date >= ? THEN m.Debit ELSE 0 END), "
                 "sum(CASE WHEN m.Status = 'Loan' AND m.Date >= ? AND m.Debit <> 0 THEN 1 ELSE "
                 "0 END), "
                 "sum(CASE WHEN m.Status = 'LoanR' AND m.Date >= ? THEN m.Credit ELSE 0 END), "
                 "sum(m.Debit) - sum(m.Credit) "
                 "FROM SubLedger INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode "
                 "INNER JOIN Master m ON m.Code = Acc.Accode "
                 "WHERE SubLedger.Name = ? AND m.Date <= ? "
                 "GROUP BY SubLedger.SubCode, SubLedger.Name, Acc.Accode, Acc.Name "
                 "ORDER BY SubLedger.SubCode, Acc.Name, Acc.Accode",
                 {from, from, from, LoansGivenSubLedgerName, to})) {
        SubLedgerFigures& sub = subLedgers[r.at(0).toInt()];
        sub.Name = r.at(1).toString();
        const Money balance = AmountOf(r.at(7));
        sub.Loans.push_back({r.at(2).toInt(), r.at(3).toString(), AmountOf(r.at(4)),
                             r.at(5).toInt(), AmountOf(r.at(6)),
                             RoundHalfEven(balance.ToRupees(), 0) == 0});
    }
    return subLedgers;
}

ReportRow Heading(const QString& text)
{
    return FinalRow({" ", text, " ", " ", " "}, ReportRowKind::Plain, 0, kHeadingLine);
}

ReportRow GroupRow(const QString& name, int count, Money a, Money b, Money c)
{
    return FinalRow({"ÞÞ", name + " -" + QString::number(count) + " hgf_", AmountText(a),
                     AmountText(b), AmountText(c)},
                    ReportRowKind::SubLedger, 0, kGroupLine);
}

ReportRow LoanRow(const LoanFigures& loan, Money a, Money b, Money c)
{
    return FinalRow(
        {QString::number(loan.Code), loan.Name, AmountText(a), AmountText(b), AmountText(c)},
        ReportRowKind::Account, loan.Code);
}

ReportRow Rule()
{
    return RuleRow({8, 50, 23, 23, 23});
}

void AddClosing(ReportRowList& rows, Money a, Money b, Money c)
{
    rows.Add(Rule());
    rows.Add(FinalRow({" ", "hDdf C)f k|jfx ?=", AmountText(a), AmountText(b), AmountText(c)},
                      ReportRowKind::Total));
    rows.Add(Rule());
}

} // namespace

InputCheck CheckLoanDRDates(const QString& from, const QString& to)
{
    if (from > to)
        return InputCheck::Fail(kLoanDRDateOrderMessage, "txtdateFrom", PromptIcon::Critical);
    return InputCheck::Pass();
}

std::vector<ReportColumn> LoanDRColumns()
{
    const auto latin = TextScript::Latin;
    return {
        {"vftf g+=", 800, LayoutAlign::Left, false, ColumnKind::Code, latin},
        {"gfd", 3480, LayoutAlign::Left},
        {"C)f /sd", 1600, LayoutAlign::Right, false, ColumnKind::Figure, latin},
        {"eÚQmfgL /sd", 1600, LayoutAlign::Right, false, ColumnKind::Figure, latin},
        {"af+sL", 1600, LayoutAlign::Right, false, ColumnKind::Figure, latin},
    };
}

void BuildLoanDR(const QSqlDatabase& db, const LoanDRRequest& request, Report& report,
                 [[maybe_unused]] const ReportProgress& progress)
{
    const QString& from = request.From;
    const QString& to = request.To;
    const std::shared_ptr<ReportRowList> rows = StartFinalReport(report, LoanDRColumns());
    const std::map<int, SubLedgerFigures> subLedgers = ReadLoanFigures(db, from, to);

    rows->Add(Heading("C)F k|jfx u/]sf] ljj/)F"));
    Money paidOut, received;
    for (const auto& [subCode, sub] : subLedgers) {
        Money groupPaid, groupReceived;
        int lines = 0;
        for (const LoanFigures& loan : sub.Loans)
            if (loan.PayoutLines > 0) {
                groupPaid += loan.PaidOut;
                groupReceived += loan.Received;
                lines += loan.PayoutLines;
            }
        if (groupPaid <= Money())
            continue;
        rows->Add(BlankRow(5));
        rows->Add(GroupRow(sub.Name, lines, groupPaid, groupReceived, groupPaid - groupReceived));
        for (const LoanFigures& loan : sub.Loans) {
            if (loan.PaidOut <= Money())
                continue;
            rows->Add(LoanRow(loan, loan.PaidOut, loan.Received, loan.PaidOut - loan.Received));
            paidOut += loan.PaidOut;
            received += loan.Received;
        }
    }
    AddClosing(*rows, paidOut, received, paidOut - received);

    rows->Add(BlankRow(5));
    rows->Add(Heading("C)F ;+sng ljj/)F"));
    Money collected;
    for (const auto& [subCode, sub] : subLedgers) {
        int settled = 0;
        Money groupCollected;
        for (const LoanFigures& loan : sub.Loans)
            if (loan.Received > Money() && loan.Settled) {
                ++settled;
                groupCollected += loan.Received;
            }
        if (settled == 0)
            continue;
        rows->Add(BlankRow(5));
        rows->Add(GroupRow(sub.Name, settled, groupCollected, groupCollected, Money()));
        for (const LoanFigures& loan : sub.Loans)
            if (loan.Received > Money() && loan.Settled) {
                rows->Add(LoanRow(loan, loan.Received, loan.Received, Money()));
                collected += loan.Received;
            }
    }
    AddClosing(*rows, collected, collected, Money());
    rows->Add(FinalRow({" ", "km/s -nufgL==;+sng_", AmountText(paidOut - collected),
                        AmountText(collected + received), AmountText(Money())}));
    rows->Add(Rule());
}

ReportPrintRecipe LoanDRPrintRecipe(const QString& from, const QString& to,
                                    const QString& officePhone)
{
    return {
        .Fields = {"F1", "F6", "F2", "F7", "F3", "F4", "F5"},
        .Cells = {{0}, {}, {1}, {}, {2}, {3}, {4}},
        .HeaderLabels = {{"lbldate", "ldltM " + from + " b]lv " + to + " ;Dd"},
                         {"lblfund", "kmf]gM " + officePhone}},
    };
}
