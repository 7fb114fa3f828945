// A member loan's figures as every loan view reads them.
#include "loans/LoanFigures.h"

#include "accounts/ChartNames.h"
#include "db/RecordHelpers.h"
#include "db/Sql.h"
#include "loans/InterestDue.h"
#include "loans/LoanLookups.h"
#include "loans/LoanReportFigures.h"
#include "text/BsDate.h"
#include "vouchers/VoucherKinds.h"

#include <vector>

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

bool HasPaidUpto(const LoanFigures& loan)
{
    return !loan.PaidUpto.isEmpty() && loan.PaidUpto != NoDate;
}

// A paid-up-to date dated on the interest line only, for the loans whose own lines hold none:
// the greatest PaidUpto of the interest lines (with an amount, among the lines chosen) of each
// loan's vouchers. Few loans need it in books the program writes, so it is asked for them only.
void TakePaidUptoFromInterestLines(const QSqlDatabase& db, const ChosenLines& chosen,
                                   std::unordered_map<int, LoanFigures>& figures)
{
    std::vector<int> codes;
    for (const auto& [code, loan] : figures)
        if (!HasPaidUpto(loan))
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
    const QString sql = "SELECT l.Code, max(" + ofVoucher + ") FROM Master l WHERE l.Code IN (" +
                        BindList(params, codes) + ") GROUP BY l.Code";
    for (const SqlRow& r : RowsSql(db, sql, params))
        if (!r.at(1).isNull())
            figures.at(r.at(0).toInt()).PaidUpto = r.at(1).toString();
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

// The stored instalments' principal due up to the date and the latest instalment's date, then
// the rate and expiry of each loan's first set-up row (by SN, in the engine's order) and whether
// it has one: read in a query each, not looked up account by account inside the grouped query
// over the lines.
void TakeSchedulesAndSetUps(const QSqlDatabase& db, const LoanFiguresRequest& request,
                            std::unordered_map<int, LoanFigures>& figures)
{
    SqlParams params{request.Date};
    const QString schedules =
        "SELECT Accode, sum(CASE WHEN tDate <= ? THEN Principal END), max(tDate) FROM AmDetails" +
        OneAccount(request, "WHERE", params) + " GROUP BY Accode";
    for (const SqlRow& r : RowsSql(db, schedules, params))
        if (LoanFigures* loan = LoanOf(r, figures)) {
            if (!r.at(1).isNull())
                loan->Scheduled = AmountOf(r.at(1));
            if (!r.at(2).isNull())
                loan->LastInstalment = r.at(2).toString();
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
    // The values in the order the text binds them: the statuses and the three dates of the
    // last active line.
    SqlParams params{kLoanStatus, kOpeningBalanceType, kPaymentType, kLoanStatus,
                     kOpeningBalanceType};
    params << request.Date << request.Date << request.Date;
    QString sql = "SELECT Acc.Accode, sum(m.Debit), sum(m.Credit), "
                  "sum(CASE WHEN m.Status = ? OR m.Vtype = ? OR m.Vtype = ? THEN m.Debit END), "
                  "min(m.Date), max(m.Date), "
                  "min(CASE WHEN (m.Status = ? OR m.Vtype = ?) AND m.Debit > 0 THEN m.Date END), "
                  "max(m.PaidUpto), " +
                  LastActiveDateSql("m.Date <= ?") + " FROM ";
    sql += request.Code ? QStringLiteral("Acc")
                        : QStringLiteral("SubLedger INNER JOIN Acc ON SubLedger.SubCode = "
                                         "Acc.SubCode");
    sql += " LEFT JOIN Master m ON m.Code = Acc.Accode" + chosen.On("m", params);
    sql += request.Code ? " WHERE Acc.Accode = ?" : " WHERE SubLedger.Name = ?";
    params << (request.Code ? QVariant(*request.Code) : QVariant(LoansGivenSubLedgerName));
    std::unordered_map<int, LoanFigures> figures;
    for (const SqlRow& r : RowsSql(db, sql + " GROUP BY Acc.Accode", params)) {
        LoanFigures f;
        f.Code = r.at(0).toInt();
        f.Debits = AmountOf(r.at(1));
        f.Repaid = AmountOf(r.at(2));
        f.PaidOut = AmountOf(r.at(3));
        f.FirstLine = r.at(4).toString();
        f.LastLine = r.at(5).toString();
        f.Start = r.at(6).isNull() ? request.WorkingDate : r.at(6).toString();
        f.OwnPaidUpto = r.at(7).toString();
        f.PaidUpto = f.OwnPaidUpto;
        f.LastActive = r.at(8).toString();
        figures.emplace(f.Code, std::move(f));
    }
    TakeSchedulesAndSetUps(db, request, figures);
    TakePaidUptoFromInterestLines(db, chosen, figures);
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
