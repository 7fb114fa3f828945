// The statement of one member loan.
#include "loans/LoanStatement.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "layout/CommonRows.h"
#include "layout/ReportTexts.h"
#include "loans/LoanFigures.h"
#include "text/BsCalendar.h"
#include "vouchers/VoucherKinds.h"

#include <algorithm>
#include <array>
#include <map>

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

namespace {

// A repayment voucher's cash received, interest and penalty (the sums of its lines on the cash,
// interest income and penalty income accounts), by voucher.
std::map<VoucherKey, std::array<Money, 3>> RepaymentSums(const QSqlDatabase& db, int code,
                                                         const QString& to)
{
    std::map<VoucherKey, std::array<Money, 3>> sums;
    // The opening balances' voucher holds every account's opening: none of it is this loan's.
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT m.Fyear, m.Voucher_No, "
                 "sum(CASE WHEN Acc.Name = ? THEN m.Debit ELSE 0 END), "
                 "sum(CASE WHEN Acc.Name = ? THEN m.Credit ELSE 0 END), "
                 "sum(CASE WHEN Acc.Name = ? THEN m.Credit ELSE 0 END) "
                 "FROM (SELECT DISTINCT Fyear, Voucher_No, Date FROM Master WHERE Code = ? AND "
                 "Date <= ? AND coalesce(Vtype, '') <> ? AND (Credit > 0 OR Status = ?)) r "
                 "INNER JOIN Master m ON m.Fyear = r.Fyear AND m.Voucher_No = r.Voucher_No "
                 "AND m.Date = r.Date INNER JOIN Acc ON Acc.Accode = m.Code "
                 "GROUP BY m.Fyear, m.Voucher_No",
                 {CashSubLedgerName, InterestIncomeName, PenaltyIncomeName, code, to,
                  kOpeningBalanceType, kLoanReceiptStatus}))
        sums[{r.at(0).toInt(), r.at(1).toInt()}] = {AmountOf(r.at(2)), AmountOf(r.at(3)),
                                                    AmountOf(r.at(4))};
    return sums;
}

// The window a line's voucher opens in: a disbursement or receipt in its loan window, the
// opening balances' voucher in none, any other (a payment or receipt voucher) in the journal.
RowTarget TargetOf(const LoanLine& line)
{
    const TargetKind kind = line.Source == LoanLineSource::Opening ? TargetKind::OpeningVoucher
                            : line.Source == LoanLineSource::Disbursement ? TargetKind::LoanPayout
                            : line.Source == LoanLineSource::Receipt      ? TargetKind::LoanReceipt
                                                                          : TargetKind::Voucher;
    return {kind, line.Voucher.VoucherNo, line.Voucher.Fyear};
}

} // namespace

void BuildLoanStatement(const QSqlDatabase& db, const LoanStatementRequest& request, Report& report,
                        const ReportProgress& progress)
{
    const int code = request.Code;
    const StatementDates& dates = request.Dates;
    report.Columns = LoanStatementColumns();
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    report.Subject = ScalarSql(db, "SELECT Name FROM Acc WHERE Accode = ?", {code}).toString();

    // The loan's lines as every loan view reads them, and their texts.
    std::unordered_map<int, LoanHistory> histories =
        ReadLoanHistories(db, {.Lines = LoanLines::Every, .Code = code});
    const std::vector<LoanLine> lines =
        histories.empty() ? std::vector<LoanLine>() : std::move(histories.begin()->second.Lines);
    std::unordered_map<qint64, std::pair<QString, QString>> texts; // remarks and type by line
    for (const SqlRow& r :
         RowsSql(db, "SELECT Index_Rec, Remarks, Vtype FROM Master WHERE Code = ?", {code}))
        texts[r.at(0).toLongLong()] = {r.at(1).toString(), r.at(2).toString()};
    const std::map<VoucherKey, std::array<Money, 3>> sums = RepaymentSums(db, code, dates.To);

    // The first pay-out whatever its date; then up to the To date each later line that changes
    // what is owed (a pay-out, a top-up or a loan lent again, bold) and each voucher that repays
    // (a receipt of the receipt window or of the journal, once, with what its lines repaid).
    const size_t first =
        size_t(std::ranges::find_if(lines, [](const LoanLine& line) { return line.PayOut; }) -
               lines.begin());
    qint64 receipts = 0;
    for (const LoanLine& line : lines)
        receipts += line.Repays && line.Date <= dates.To ? 1 : 0;
    ShareProgress share(progress, receipts);

    Money disbursed, cash, interest, penalty, repaid;
    QString previous = dates.From;
    const auto payOut = [&](const LoanLine& line) {
        const int voucherNo = line.Voucher.VoucherNo;
        disbursed += line.Change;
        previous = line.Date;
        rows->Add({.Cells = {CodeText(voucherNo, 4), previous,
                             Narration(texts[line.IndexRec].first, voucherNo),
                             AmountText(line.Change, kAmountMask), " ", " ", " ", " ", " ",
                             AmountText(disbursed - repaid, kAmountMask)},
                   .Kind = ReportRowKind::VoucherLine,
                   .Target = TargetOf(line),
                   .Style = {.Bold = true}});
    };
    const auto receive = [&](const LoanLine& line, Money principal) {
        const int voucherNo = line.Voucher.VoucherNo;
        const auto found = sums.find(line.Voucher);
        const std::array<Money, 3> voucher =
            found == sums.end() ? std::array<Money, 3>{} : found->second;
        QString from = previous;
        QString to = line.Date;
        const int days = CountBsDays(from, to);
        cash += voucher[0];
        interest += voucher[1];
        penalty += voucher[2];
        repaid += principal;
        rows->Add(
            {.Cells = {CodeText(voucherNo, 4), line.Date,
                       Narration(texts[line.IndexRec].second, voucherNo), " ",
                       AmountText(voucher[0], kAmountMask), QString::number(days),
                       AmountText(voucher[1], kAmountMask), AmountText(voucher[2], kAmountMask),
                       AmountText(principal, kAmountMask),
                       AmountText(disbursed - repaid, kAmountMask)},
             .Kind = ReportRowKind::VoucherLine,
             .Target = TargetOf(line)});
        previous = line.Date;
    };
    if (first < lines.size())
        payOut(lines[first]);
    qint64 done = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const LoanLine& line = lines[i];
        if (line.Date > dates.To || i == first)
            continue;
        if (line.Repays) {
            // The voucher's other lines on the loan that lend nothing come with it: what they
            // repaid, on one line.
            Money principal = line.Credit;
            for (; i + 1 < lines.size() && lines[i + 1].Voucher == line.Voucher &&
                   lines[i + 1].Date == line.Date && lines[i + 1].Debit.IsZero();
                 ++done)
                principal += lines[++i].Credit;
            receive(line, principal);
            share.Done(++done);
        } else if (!line.Change.IsZero()) {
            payOut(line);
        }
    }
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
