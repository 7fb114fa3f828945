// The disbursement and collection report.
#include "loans/LoanDisbursementReport.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"
#include "loans/LoanFigures.h"
#include "loans/LoanReportFigures.h"
#include "money/DecimalRounding.h"
#include "reports/FinalRows.h"

#include <map>

namespace {

// Heading rows are drawn bold in this colour and sub-ledger group rows bold in magenta; account
// rows and totals pass no style of their own.
constexpr QRgb kBlueColour = 0xFF0000FF;
const CellStyle kHeadingLine{true, kBlueColour};
const CellStyle kGroupLine{true, kMagentaColour};

// One loan of an account: paid out and received in the range, its pay-out lines there (a
// cancelled one, of no amount, is none), what remains of it at the end date, and whether that
// is 0 in whole rupees.
struct ReportedLoan {
    int Code = 0;
    QString Name;
    Money PaidOut;
    // The number of pay-out lines dated in the range, not a count of loans; the group row adds
    // these up.
    int PayoutLines = 0;
    Money Received;
    Money Remaining;
    // Remaining is rounded to whole rupees, halves to even: 0.50 rounds to 0 and counts as
    // settled, while 1.50 rounds to 2 and does not.
    bool Settled = false;
};

struct SubLedgerFigures {
    QString Name;
    // Rows arrive ordered by sub-ledger code, account name and account code, and each account's
    // runs are pushed in order, so the loans keep that order.
    std::vector<ReportedLoan> Loans; // by account name, each account's loans in turn
};

// The loan of the run: its lines dated from `from` on (those read end at the end date).
ReportedLoan RunFigures(const LoanHistory& history, size_t run, const QString& from)
{
    ReportedLoan loan;
    const std::span<const LoanLine> lines = history.RunLines(run);
    // Only the last run is the account's current loan.
    const bool current = run + 1 == history.Runs.size();
    // The balance starts from what was carried in, which can be an overpayment below 0, and every
    // line's change is added, including lines before `from`, so the result is the balance at the
    // end date.
    Money balance = history.Runs[run].Carried;
    for (const LoanLine& line : lines) {
        balance += line.Change;
        // Lines before the range still move the balance but count neither as paid out nor as
        // received.
        if (line.Date < from)
            continue;
        if (line.PayOut) {
            loan.PaidOut += line.Debit;
            ++loan.PayoutLines;
        }
        // Every positive credit in the range counts as received. For example, with 200 carried
        // overpaid, 10,000 paid out before the range and 3,000 credited in it, this gives PaidOut
        // 0, Received 3,000 and balance 6,800.
        if (line.Credit > Money())
            loan.Received += line.Credit;
    }
    // A loan followed by another was repaid: what it was overpaid is the next one's.
    loan.Remaining = current ? balance : Money();
    loan.Settled = RoundHalfEven(loan.Remaining.ToRupees(), 0) == 0;
    return loan;
}

std::map<int, SubLedgerFigures> ReadReportedLoans(const QSqlDatabase& db, const QString& from,
                                                  const QString& to)
{
    // Only lines dated up to `to` are read, so nothing after the end date affects any figure.
    const std::unordered_map<int, LoanHistory> histories =
        ReadLoanHistories(db, {.Lines = LoanLines::UpToDate, .Date = to});
    std::map<int, SubLedgerFigures> subLedgers;
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT SubLedger.SubCode, SubLedger.Name, Acc.Accode, Acc.Name "
                 "FROM SubLedger INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode "
                 "WHERE SubLedger.Name = ? ORDER BY SubLedger.SubCode, Acc.Name, Acc.Accode",
                 {LoansGivenSubLedgerName})) {
        const auto history = histories.find(r.at(2).toInt());
        // An account with no lines has no runs, so it adds no loans, although the lookup still
        // finds it.
        if (history == histories.end())
            continue;
        // The map creates a group the first time a sub-ledger code appears; keying by code orders
        // the report's groups by sub-ledger code.
        SubLedgerFigures& sub = subLedgers[r.at(0).toInt()];
        sub.Name = r.at(1).toString();
        // Every run is kept, even one wholly before the range; BuildLoanDR picks the loans through
        // PaidOut and Received.
        for (size_t run = 0; run < history->second.Runs.size(); ++run) {
            ReportedLoan loan = RunFigures(history->second, run, from);
            loan.Code = r.at(2).toInt();
            loan.Name = r.at(3).toString();
            sub.Loans.push_back(std::move(loan));
        }
    }
    return subLedgers;
}

ReportRow Heading(const QString& text)
{
    return FinalRow({" ", text, " ", " ", " "}, ReportRowKind::Plain, 0, kHeadingLine);
}

ReportRow GroupRow(const QString& name, int count, Money a, Money b, Money c)
{
    // The count is appended to the sub-ledger name after " -", and the three amounts fill the
    // figure columns.
    return FinalRow({"ÞÞ", name + " -" + QString::number(count) + " hgf_", AmountText(a),
                     AmountText(b), AmountText(c)},
                    ReportRowKind::SubLedger, 0, kGroupLine);
}

ReportRow LoanRow(const ReportedLoan& loan, Money a, Money b, Money c)
{
    return FinalRow(
        {QString::number(loan.Code), loan.Name, AmountText(a), AmountText(b), AmountText(c)},
        ReportRowKind::Account, loan.Code);
}

ReportRow Rule()
{
    // Five widths, one for each report column.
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
    const std::map<int, SubLedgerFigures> subLedgers = ReadReportedLoans(db, from, to);

    rows->Add(Heading("C)F k|jfx u/]sf] ljj/)F"));
    Money paidOut, received, remaining;
    for (const auto& [subCode, sub] : subLedgers) {
        Money groupPaid, groupReceived, groupRemaining;
        int lines = 0;
        // Group totals cover only loans with a pay-out in the range. The line count adds
        // PayoutLines, so an account with two pay-outs in the range counts 2.
        for (const ReportedLoan& loan : sub.Loans)
            if (loan.PaidOut > Money()) {
                groupPaid += loan.PaidOut;
                groupReceived += loan.Received;
                groupRemaining += loan.Remaining;
                lines += loan.PayoutLines;
            }
        // A sub-ledger with nothing paid out in the range gets no group row and no loan rows. The
        // grand totals use the same test, so the closing row equals the sum of the group rows.
        if (groupPaid <= Money())
            continue;
        rows->Add(BlankRow(5));
        rows->Add(GroupRow(sub.Name, lines, groupPaid, groupReceived, groupRemaining));
        for (const ReportedLoan& loan : sub.Loans) {
            if (loan.PaidOut <= Money())
                continue;
            rows->Add(LoanRow(loan, loan.PaidOut, loan.Received, loan.Remaining));
            paidOut += loan.PaidOut;
            received += loan.Received;
            remaining += loan.Remaining;
        }
    }
    AddClosing(*rows, paidOut, received, remaining);

    rows->Add(BlankRow(5));
    rows->Add(Heading("C)F ;+sng ljj/)F"));
    Money collected;
    for (const auto& [subCode, sub] : subLedgers) {
        int settled = 0;
        Money groupCollected;
        for (const ReportedLoan& loan : sub.Loans)
            if (loan.Received > Money() && loan.Settled) {
                ++settled;
                groupCollected += loan.Received;
            }
        if (settled == 0)
            continue;
        rows->Add(BlankRow(5));
        // Each group row counts settled loans and shows the collected sum in the first two figure
        // columns and 0 in the third.
        rows->Add(GroupRow(sub.Name, settled, groupCollected, groupCollected, Money()));
        for (const ReportedLoan& loan : sub.Loans)
            if (loan.Received > Money() && loan.Settled) {
                rows->Add(LoanRow(loan, loan.Received, loan.Received, Money()));
                collected += loan.Received;
            }
    }
    AddClosing(*rows, collected, collected, Money());
    // Trace: 10,000 paid out in the range with 4,000 received on it, and another loan collected
    // with 5,000, gives 5,000 (10,000 − 5,000) in the first column and 9,000 (5,000 + 4,000) in
    // the second.
    rows->Add(FinalRow({" ", "km/s -nufgL==;+sng_", AmountText(paidOut - collected),
                        AmountText(collected + received), AmountText(Money())}));
    rows->Add(Rule());
}

ReportPrintRecipe LoanDRPrintRecipe(const QString& from, const QString& to,
                                    const QString& officePhone)
{
    // There are seven print fields. F1 and F2 take cells 0 and 1, F3 to F5 take the three figures,
    // and F6 and F7 get no cell.
    return {
        .Fields = {"F1", "F6", "F2", "F7", "F3", "F4", "F5"},
        .Cells = {{0}, {}, {1}, {}, {2}, {3}, {4}},
        .HeaderLabels = {{"lbldate", "ldltM " + from + " b]lv " + to + " ;Dd"},
                         {"lblfund", "kmf]gM " + officePhone}},
    };
}
