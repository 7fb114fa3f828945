// A member loan's figures as every loan view reads them.
#include "loans/LoanFigures.h"

#include "accounts/ChartNames.h"
#include "db/RecordHelpers.h"
#include "db/Sql.h"
#include "loans/InterestDue.h"
#include "loans/LoanLookups.h"
#include "text/BsCalendar.h"
#include "text/BsDate.h"
#include "vouchers/VoucherKinds.h"

#include <algorithm>

namespace {

// The condition on the lines a request chooses, of a Master alias, and its values.
class ChosenLines {
public:
    explicit ChosenLines(const LoanFiguresRequest& request)
    {
        if (request.Lines == LoanLines::UpToDate) {
            condition_ = QStringLiteral(" AND %1.Date <= ?");
            values_ << request.Date;
        } else if (request.Lines == LoanLines::SavedBefore) {
            condition_ =
                QStringLiteral(" AND (%1.Fyear < ? OR (%1.Fyear = ? AND %1.Voucher_No < ?))");
            values_ << request.Before.Fyear << request.Before.Fyear << request.Before.VoucherNo;
        }
    }
    // The condition on the alias (none for every line); its values go to params.
    QString On(const char* alias, SqlParams& params) const
    {
        params << values_;
        return condition_.isEmpty() ? QString() : condition_.arg(alias);
    }

private:
    QString condition_;
    SqlParams values_;
};

bool IsDate(const QString& date)
{
    return !date.isEmpty() && date != NoDate;
}

int DaysAfter(QString first, QString last)
{
    return CountBsDays(first, last);
}

// The statuses of the lines the paid-up-to search walks (of them the program writes only
// disbursements and receipts), besides the opening-balance lines with a debit.
const QStringList kPaidUptoStatuses = {kLoanReceiptStatus, kLoanStatus,  "Billing",
                                       "Journal",          "IntPosting", "DLCollection"};

// What kind of line the query says a line is: a disbursement (status Loan), an opening-balance
// line, an opening or payment-voucher line (counted with the disbursements in what was paid
// out), a line of the statuses the paid-up-to search walks, a receipt's, and a receipt's line of
// no amount whose voucher still holds one.
constexpr int kLineDisbursement = 1;
constexpr int kLineOpening = 2;
constexpr int kLinePaidOut = 4;
constexpr int kLineMayDate = 8;
constexpr int kLineReceipt = 16;
constexpr int kLineVoucherStands = 32;

// A line as read, before the current loan is found among the account's lines.
struct ReadLine {
    LoanLine Line;
    Money Debit;
    Money Credit;
    bool Disbursement = false; // a disbursement, opening-balance or payment-voucher line
};

// The figures of the account whose lines these are, in order: its current loan, the sums and
// dates of that loan, its last payment and its own paid-up-to date.
void TakeLines(LoanFigures& f, const std::vector<ReadLine>& lines,
               const LoanFiguresRequest& request)
{
    f.Start = request.WorkingDate;
    if (lines.empty())
        return;
    f.FirstLine = lines.front().Line.Date;
    // The current loan starts at the latest pay-out before which the account owed nothing;
    // without one, every line is the loan's and it starts at its first pay-out.
    std::optional<size_t> start;
    Money owed;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].Line.PayOut && owed <= Money()) {
            start = i;
            f.Carried = owed;
        }
        owed += lines[i].Line.Change;
    }
    const size_t first = start.value_or(0);
    if (start) {
        f.Start = lines[*start].Line.Date;
    } else {
        const auto payOut =
            std::ranges::find_if(lines, [](const ReadLine& r) { return r.Line.PayOut; });
        if (payOut != lines.end())
            f.Start = payOut->Line.Date;
    }
    f.Repaid = -f.Carried;
    f.Run.reserve(lines.size() - first);
    for (size_t i = first; i < lines.size(); ++i) {
        const ReadLine& r = lines[i];
        f.Debits += r.Debit;
        f.Repaid += r.Credit;
        if (r.Disbursement)
            f.PaidOut += r.Debit;
        f.Run.push_back(r.Line);
    }
    const bool capped = !request.Date.isEmpty();
    for (int i = 0; i < int(f.Run.size()); ++i) {
        const LoanLine& line = f.Run[size_t(i)];
        if (!line.Dates)
            continue;
        f.LastLine = line.Date;
        if (line.Repays && (!capped || line.Date <= request.Date))
            f.LastPayment = line.Date;
        if (!line.PaidUpto.isEmpty() && line.PaidUpto >= f.OwnPaidUpto) {
            f.OwnPaidUpto = line.PaidUpto;
            f.PaidUptoLine = IsDate(line.PaidUpto) ? i : -1;
        }
    }
    if (f.LastPayment.isEmpty() && (!capped || f.Start <= request.Date))
        f.LastPayment = f.Start;
    f.PaidUpto = f.OwnPaidUpto;
}

// A paid-up-to date dated on the interest line only, for the loans whose own lines hold none:
// the greatest PaidUpto of the interest lines (with an amount, among the lines chosen) of the
// vouchers of each current loan's lines that date it. Few loans need it in books the program
// writes, so it is asked for them only.
void TakePaidUptoFromInterestLines(const QSqlDatabase& db, const ChosenLines& chosen,
                                   std::unordered_map<int, LoanFigures>& figures)
{
    std::vector<int> codes;
    for (const auto& [code, loan] : figures)
        if (!IsDate(loan.PaidUpto) && !loan.Run.empty())
            codes.push_back(code);
    if (codes.empty())
        return;
    const int interestCode = GetCodeByNameOrAlias(db, kLoanInterestAccountName, "Acc", "Accode");
    if (interestCode == 0)
        return;
    // The interest line is looked up voucher by voucher through the index by account, year and
    // voucher: written as a join, PostgreSQL's plan for a prepared statement reused (made for
    // any interest account) read every interest line of the books instead.
    SqlParams params{interestCode};
    const QString ofVoucher =
        "(SELECT max(i.PaidUpto) FROM Master i WHERE i.Code = ? AND i.Fyear = l.Fyear AND "
        "i.Voucher_No = l.Voucher_No AND (i.Debit + i.Credit) > 0" +
        chosen.On("i", params) + ")";
    const QString sql = "SELECT Code, Index_Rec, PaidUpto FROM (SELECT l.Code, l.Index_Rec, " +
                        ofVoucher + " AS PaidUpto FROM Master l WHERE l.Code IN (" +
                        BindList(params, codes) + ")) d WHERE PaidUpto IS NOT NULL";
    std::unordered_map<qint64, QString> dated; // by the loan line
    for (const SqlRow& r : RowsSql(db, sql, params))
        dated.emplace(r.at(1).toLongLong(), r.at(2).toString());
    for (const int code : codes) {
        LoanFigures& loan = figures.at(code);
        for (int i = 0; i < int(loan.Run.size()); ++i) {
            const LoanLine& line = loan.Run[size_t(i)];
            const auto found = dated.find(line.IndexRec);
            if (!line.Dates || found == dated.end() || !IsDate(found->second))
                continue;
            if (!IsDate(loan.PaidUpto) || found->second >= loan.PaidUpto) {
                loan.PaidUpto = found->second;
                loan.PaidUptoLine = i;
            }
        }
    }
}

// The figures of the account a row names first, when they were read; none for a Null code.
LoanFigures* LoanOf(const SqlRow& row, std::unordered_map<int, LoanFigures>& figures)
{
    if (row.at(0).isNull())
        return nullptr;
    const auto found = figures.find(row.at(0).toInt());
    return found == figures.end() ? nullptr : &found->second;
}

// The condition on a table's Accode for a request of one account ("" for every one).
QString OneAccount(const LoanFiguresRequest& request, const char* keyword, SqlParams& params)
{
    if (!request.Code)
        return {};
    params << *request.Code;
    return QString(" %1 Accode = ?").arg(keyword);
}

// The stored instalments' principal due up to the date from each loan's start and the latest
// instalment's date, then the rate and expiry of each loan's first set-up row (by SN, in the
// engine's order) and whether it has one: read in a query each, not looked up account by account
// inside the query over the lines. The few loans with instalments dated before their start
// (of a loan lent before) have their instalments up to the date read again to leave those out.
void TakeSchedulesAndSetUps(const QSqlDatabase& db, const LoanFiguresRequest& request,
                            std::unordered_map<int, LoanFigures>& figures)
{
    SqlParams params{request.Date};
    const QString schedules = "SELECT Accode, sum(CASE WHEN tDate <= ? THEN Principal END), "
                              "max(tDate), min(tDate) FROM AmDetails" +
                              OneAccount(request, "WHERE", params) + " GROUP BY Accode";
    std::vector<int> earlier;
    for (const SqlRow& r : RowsSql(db, schedules, params))
        if (LoanFigures* loan = LoanOf(r, figures)) {
            if (!r.at(1).isNull())
                loan->Scheduled = AmountOf(r.at(1));
            if (!r.at(2).isNull())
                loan->LastInstalment = r.at(2).toString();
            if (loan->Scheduled && r.at(3).toString() < loan->Start)
                earlier.push_back(loan->Code);
        }
    if (!earlier.empty()) {
        for (const int code : earlier)
            figures.at(code).Scheduled.reset();
        params = {request.Date};
        const QString own = "SELECT Accode, tDate, Principal FROM AmDetails WHERE tDate <= ? AND "
                            "Accode IN (" +
                            BindList(params, earlier) + ")";
        for (const SqlRow& r : RowsSql(db, own, params))
            if (LoanFigures* loan = LoanOf(r, figures); loan && r.at(1).toString() >= loan->Start)
                loan->Scheduled = loan->Scheduled.value_or(Money()) + AmountOf(r.at(2));
    }
    params.clear();
    const QString setUps = "SELECT Accode, Interest, LDate FROM Amortization" +
                           OneAccount(request, "WHERE", params) + " ORDER BY Accode, SN";
    for (const SqlRow& r : RowsSql(db, setUps, params))
        if (LoanFigures* loan = LoanOf(r, figures); loan && !loan->SetUp) {
            loan->SetUp = true;
            loan->Rate = r.at(1);
            loan->Expiry = r.at(2).toString();
        }
}

} // namespace

std::unordered_map<int, LoanFigures> ReadLoanFigures(const QSqlDatabase& db,
                                                     const LoanFiguresRequest& request)
{
    const ChosenLines chosen(request);
    // Every line of the accounts, in order, with what kind of line it is (kLine... flags); a
    // receipt's loan line of no amount with whether its voucher still holds one.
    SqlParams params{kLoanStatus, kOpeningBalanceType, kOpeningBalanceType, kPaymentType};
    const QString mayDate = BindList(params, kPaidUptoStatuses);
    params << kLoanReceiptStatus << kLoanReceiptStatus;
    QString sql = "SELECT Acc.Accode, m.Date, m.Index_Rec, m.Debit, m.Credit, m.PaidUpto, "
                  "CASE WHEN m.Status = ? THEN 1 ELSE 0 END + "
                  "CASE WHEN m.Vtype = ? THEN 2 ELSE 0 END + "
                  "CASE WHEN m.Vtype = ? OR m.Vtype = ? THEN 4 ELSE 0 END + "
                  "CASE WHEN m.Status IN (" +
                  mayDate +
                  ") THEN 8 ELSE 0 END + "
                  "CASE WHEN m.Status = ? THEN 16 ELSE 0 END + "
                  "CASE WHEN m.Status = ? AND coalesce(m.Debit, 0) = 0 AND coalesce(m.Credit, 0) "
                  "= 0 AND EXISTS (SELECT 1 FROM Master v WHERE v.Fyear = m.Fyear AND "
                  "v.Voucher_No = m.Voucher_No AND (v.Debit <> 0 OR v.Credit <> 0)) THEN 32 "
                  "ELSE 0 END FROM ";
    sql += request.Code ? QStringLiteral("Acc")
                        : QStringLiteral("SubLedger INNER JOIN Acc ON SubLedger.SubCode = "
                                         "Acc.SubCode");
    sql += " LEFT JOIN Master m ON m.Code = Acc.Accode" + chosen.On("m", params);
    sql += request.Code ? " WHERE Acc.Accode = ?" : " WHERE SubLedger.Name = ?";
    params << (request.Code ? QVariant(*request.Code) : QVariant(LoansGivenSubLedgerName));
    sql += " ORDER BY Acc.Accode, m.Date, m.Index_Rec";

    std::unordered_map<int, LoanFigures> figures;
    std::vector<ReadLine> lines;
    LoanFigures* current = nullptr;
    const auto settle = [&] {
        if (current)
            TakeLines(*current, lines, request);
        lines.clear();
    };
    QSqlQuery q = RunSql(db, sql, params);
    while (NextRow(q)) {
        const int code = q.value(0).toInt();
        if (!current || current->Code != code) {
            settle();
            current = &figures[code];
            current->Code = code;
        }
        if (q.value(2).isNull())
            continue; // an account without lines
        ReadLine r;
        r.Debit = AmountOf(q.value(3));
        r.Credit = AmountOf(q.value(4));
        const int kind = q.value(6).toInt();
        const bool opening = (kind & kLineOpening) != 0;
        const bool amount = !r.Debit.IsZero() || !r.Credit.IsZero();
        const bool standingReceipt =
            (kind & kLineReceipt) != 0 && (amount || (kind & kLineVoucherStands) != 0);
        LoanLine& line = r.Line;
        line.Date = q.value(1).toString();
        line.IndexRec = q.value(2).toLongLong();
        line.Change = r.Debit - r.Credit;
        line.PaidUpto = q.value(5).toString();
        line.PayOut = ((kind & kLineDisbursement) != 0 || opening) && r.Debit > Money();
        line.Dates = amount || standingReceipt;
        line.Repays = r.Credit > Money() || standingReceipt;
        line.MayDate = (kind & kLineMayDate) != 0 || (opening && r.Debit > Money());
        r.Disbursement = (kind & (kLineDisbursement | kLinePaidOut)) != 0;
        lines.push_back(std::move(r));
    }
    settle();
    TakeSchedulesAndSetUps(db, request, figures);
    TakePaidUptoFromInterestLines(db, chosen, figures);
    // The current loan's interest is never paid up to a day before it was lent.
    for (auto& [code, loan] : figures)
        if (IsDate(loan.PaidUpto) && IsDate(loan.Start) && loan.PaidUpto < loan.Start)
            loan.PaidUpto = loan.Start;
    return figures;
}

LoanFigures ReadLoanFigure(const QSqlDatabase& db, const LoanFiguresRequest& request)
{
    auto figures = ReadLoanFigures(db, request);
    if (figures.empty()) {
        LoanFigures none;
        none.Code = request.Code.value_or(0);
        none.Start = request.WorkingDate;
        return none;
    }
    return std::move(figures.begin()->second);
}

double LoanFigures::AnnualRate() const
{
    return SetUp ? StoredLoanNumber(Rate) : 0.0;
}

std::vector<InterestSpan> LoanFigures::InterestSpans(const QString& upTo) const
{
    std::vector<InterestSpan> spans;
    // The pay-outs the interest paid ahead did not cover.
    if (PaidUptoLine >= 0 && IsDate(PaidUpto)) {
        const QString until = std::min(PaidUpto, upTo);
        for (size_t i = size_t(PaidUptoLine) + 1; i < Run.size(); ++i)
            if (Run[i].PayOut && Run[i].Date < until)
                spans.push_back({Run[i].Date, Run[i].Change, DaysAfter(Run[i].Date, until)});
    }
    const InterestDays counted = DaysOwed(upTo);
    if (counted.Days == 0)
        return spans;
    // The days owed, each on the balance of the lines dated before it.
    Money owed = Carried;
    size_t i = 0;
    for (; i < Run.size() && Run[i].Date <= counted.PaidUpTo; ++i)
        owed += Run[i].Change;
    QString after = counted.PaidUpTo;
    const auto add = [&](const QString& last) {
        spans.push_back({after, owed, DaysAfter(after, last)});
    };
    while (i < Run.size() && Run[i].Date < upTo) {
        const QString date = Run[i].Date;
        Money changed = owed;
        for (; i < Run.size() && Run[i].Date == date; ++i)
            changed += Run[i].Change;
        if (changed == owed)
            continue; // the same balance goes on
        add(date);
        owed = changed;
        after = date;
    }
    add(upTo);
    return spans;
}

double LoanFigures::OwedRupeeDays(const QString& upTo) const
{
    std::int64_t paisaDays = 0;
    for (const InterestSpan& span : InterestSpans(upTo))
        if (span.Owed > Money())
            paisaDays += span.Owed.Paisa() * span.Days;
    return double(paisaDays) / 100;
}

double LoanFigures::InterestOwed(const QString& upTo, double rate, int daysInYear) const
{
    return InterestOn(OwedRupeeDays(upTo), rate, daysInYear);
}
