// The statement of one member loan.
#include "loans/LoanStatement.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "layout/CommonRows.h"
#include "layout/ReportTexts.h"
#include "text/BsCalendar.h"
#include "vouchers/VoucherKinds.h"

namespace {

// The narration of a line: its text, then the voucher number, which the legacy font draws in
// parentheses.
QString Narration(const QString& text, int voucherNo)
{
    return text + " -/=g+= " + QString::number(voucherNo) + "_";
}

const std::vector<int> kRuleLengths = {7, 14, 32, 14, 14, 5, 11, 11, 11, 11};

} // namespace

std::vector<AccountChoice> ReadLoanAccountChoices(const QSqlDatabase& db)
{
    std::vector<AccountChoice> accounts;
    for (const SqlRow& row :
         RowsSql(db,
                 "SELECT Acc.Accode, Acc.Name FROM SubLedger INNER JOIN Acc ON "
                 "SubLedger.SubCode = Acc.SubCode WHERE SubLedger.Name = ? ORDER BY Acc.Accode",
                 {LoansGivenSubLedgerName}))
        accounts.push_back({row.at(1).toString(), row.at(0).toInt()});
    return accounts;
}

std::vector<ReportColumn> LoanStatementColumns()
{
    const auto left = LayoutAlign::Left;
    const auto right = LayoutAlign::Right;
    const auto latin = TextScript::Latin;
    const auto figure = ColumnKind::Figure;
    return {
        {"ef}=g+=", 700, left, false, ColumnKind::Code, latin},
        {"ldlt", 1200, left, false, ColumnKind::Date, latin},
        {"ljj/)f", 2600, left},
        {"C)f lbPsf]", 1500, right, false, figure, latin},
        {"eÚQmfgL", 1500, right, false, figure, latin},
        {"lbg", 600, right, false, figure, latin},
        {"Aofh", 1200, right, false, figure, latin},
        {"xh{gf", 1200, right, false, figure, latin},
        {";fjf+", 1500, right, false, figure, latin},
        {";fjf+ af+sL", 1600, right, false, figure, latin},
    };
}

void BuildLoanStatement(const QSqlDatabase& db, const LoanStatementRequest& request, Report& report,
                        const ReportProgress& progress)
{
    const int code = request.Code;
    const StatementDates& dates = request.Dates;
    report.Columns = LoanStatementColumns();
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    report.Subject = ScalarSql(db, "SELECT Name FROM Acc WHERE Accode = ?", {code}).toString();

    // Every pay-out (a disbursement, the opening balance or a payment voucher, with an amount):
    // the first whatever its date, the later ones (a top-up, or a loan lent again) up to the To
    // date.
    const std::vector<SqlRow> payouts =
        RowsSql(db,
                "SELECT Date, Debit, Credit, Voucher_No, Fyear, Remarks, Vtype, Index_Rec, Status "
                "FROM Master WHERE Code = ? AND (Status = ? OR Vtype IN (?, ?)) AND Debit > 0 "
                "ORDER BY Date, Fyear, Voucher_No, Index_Rec",
                {code, kLoanStatus, kOpeningBalanceType, kPaymentType});
    // Every receipt voucher with a line on the loan, and its figures from all its lines; in the
    // order its loan line was saved among the pay-outs of its date. A cancelled one (every amount
    // 0) is none: it neither shows nor dates the next receipt's days.
    const std::vector<SqlRow> receipts = RowsSql(
        db,
        "SELECT r.Date, r.Voucher_No, r.Fyear, r.Vtype, "
        "sum(CASE WHEN Acc.Name = ? THEN m.Debit ELSE 0 END), "
        "sum(CASE WHEN Acc.Name = ? THEN m.Credit ELSE 0 END), "
        "sum(CASE WHEN Acc.Name = ? THEN m.Credit ELSE 0 END), "
        "sum(CASE WHEN m.Code = ? THEN m.Credit ELSE 0 END), r.Saved "
        "FROM (SELECT Date, Voucher_No, Fyear, Vtype, min(Index_Rec) AS Saved FROM Master "
        "WHERE Code = ? AND Date <= ? AND Status = 'LoanR' GROUP BY Date, Voucher_No, Fyear, "
        "Vtype) r "
        "INNER JOIN Master m ON m.Fyear = r.Fyear AND m.Voucher_No = r.Voucher_No "
        "AND m.Date = r.Date "
        "INNER JOIN Acc ON Acc.Accode = m.Code "
        "GROUP BY r.Date, r.Voucher_No, r.Fyear, r.Vtype, r.Saved "
        "HAVING sum(CASE WHEN m.Debit <> 0 OR m.Credit <> 0 THEN 1 ELSE 0 END) > 0 "
        "ORDER BY r.Date, r.Voucher_No, r.Fyear",
        {CashSubLedgerName, InterestIncomeName, PenaltyIncomeName, code, code, dates.To});
    ShareProgress share(progress, qint64(receipts.size()));

    Money disbursed, cash, interest, penalty, repaid;
    QString previous = dates.From;
    const auto payOut = [&](const SqlRow& line) {
        const int voucherNo = line.at(3).toInt();
        const bool opening = line.at(6).toString() == kOpeningBalanceType;
        // A disbursement opens as the loan's; a payment voucher in the journal window.
        const TargetKind kind = opening                                ? TargetKind::OpeningVoucher
                                : line.at(8).toString() == kLoanStatus ? TargetKind::LoanPayout
                                                                       : TargetKind::Voucher;
        const Money amount = AmountOf(line.at(1)) - AmountOf(line.at(2));
        disbursed += amount;
        previous = line.at(0).toString();
        rows->Add(
            {.Cells = {CodeText(voucherNo, 4), previous,
                       Narration(line.at(5).toString(), voucherNo), AmountText(amount, kAmountMask),
                       " ", " ", " ", " ", " ", AmountText(disbursed - repaid, kAmountMask)},
             .Kind = ReportRowKind::VoucherLine,
             .Target = {kind, voucherNo, line.at(4).toInt()},
             .Style = {.Bold = true}});
    };
    const auto receive = [&](const SqlRow& r) {
        QString date = r.at(0).toString();
        const int voucherNo = r.at(1).toInt();
        const Money lineCash = AmountOf(r.at(4));
        const Money lineInterest = AmountOf(r.at(5));
        const Money linePenalty = AmountOf(r.at(6));
        const Money linePrincipal = AmountOf(r.at(7));
        QString from = previous;
        QString to = date;
        const int days = CountBsDays(from, to);
        cash += lineCash;
        interest += lineInterest;
        penalty += linePenalty;
        repaid += linePrincipal;
        rows->Add(
            {.Cells = {CodeText(voucherNo, 4), date, Narration(r.at(3).toString(), voucherNo), " ",
                       AmountText(lineCash, kAmountMask), QString::number(days),
                       AmountText(lineInterest, kAmountMask), AmountText(linePenalty, kAmountMask),
                       AmountText(linePrincipal, kAmountMask),
                       AmountText(disbursed - repaid, kAmountMask)},
             .Kind = ReportRowKind::VoucherLine,
             .Target = {TargetKind::LoanReceipt, voucherNo, r.at(2).toInt()}});
        previous = date;
    };
    // A line's place: its date, then the order it was saved in.
    const auto before = [](const SqlRow& a, int aSaved, const SqlRow& b, int bSaved) {
        const QString aDate = a.at(0).toString(), bDate = b.at(0).toString();
        return aDate != bDate ? aDate < bDate
                              : a.at(aSaved).toLongLong() < b.at(bSaved).toLongLong();
    };
    size_t p = 0;
    if (!payouts.empty())
        payOut(payouts[p++]);
    for (size_t n = 0; n < receipts.size(); ++n) {
        share.Done(qint64(n + 1));
        for (; p < payouts.size() && before(payouts[p], 7, receipts[n], 8); ++p)
            payOut(payouts[p]);
        receive(receipts[n]);
    }
    for (; p < payouts.size() && payouts[p].at(0).toString() <= dates.To; ++p)
        payOut(payouts[p]);
    report.LineCount = rows->RowCount();

    rows->Add(RuleRow(kRuleLengths));
    rows->Add({.Cells = {" ", " ", kLoanStatementTotalText, AmountText(disbursed, kAmountMask),
                         AmountText(cash, kAmountMask), " ", AmountText(interest, kAmountMask),
                         AmountText(penalty, kAmountMask), AmountText(repaid, kAmountMask),
                         AmountText(disbursed - repaid, kAmountMask)},
               .Kind = ReportRowKind::Total});
    rows->Add(RuleRow(kRuleLengths));
}

ReportPrintRecipe LoanStatementPrintRecipe(const QString& accountName, int code, double rate,
                                           const StatementDates& dates)
{
    return {
        .Fields = {"Vno", "Date", "Particulars", "LoanIssued", "Payment", "NOD", "Interest",
                   "Penal", "Principal", "PrincipalDue"},
        .StopAtRule = true,
        .HeaderLabels = {{"lblacname", "vftfM " + accountName},
                         {"LblCode", "vftf g+= " + CodeText(code, 3) + "÷ Aofhb/ " +
                                         QString::number(rate, 'f', 2) + " k|ltzt"},
                         {"lbldate", "ldltM " + dates.From + "b]lv " + dates.To + " ;Dd"}},
        .EmptyMessage = kStatementNotFound,
    };
}
