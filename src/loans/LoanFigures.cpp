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
    SqlParams params;
    const QString sql = "SELECT l.Code, max(i.PaidUpto) FROM Master l CROSS JOIN Master i "
                        "WHERE l.Code IN (" +
                        BindList(params, codes) +
                        ") AND i.Fyear = l.Fyear AND i.Voucher_No = l.Voucher_No AND i.Code = " +
                        "? AND (i.Debit + i.Credit) > 0";
    params << interestCode;
    for (const SqlRow& r : RowsSql(db, sql + chosen.On("i", params) + " GROUP BY l.Code", params))
        if (!r.at(1).isNull())
            figures.at(r.at(0).toInt()).PaidUpto = r.at(1).toString();
}

} // namespace

std::unordered_map<int, LoanFigures> ReadLoanFigures(const QSqlDatabase& db,
                                                     const LoanFiguresRequest& request)
{
    const ChosenLines chosen(request);
    // The values in the order the text binds them: the statuses, the date of the scheduled
    // principal and the three of the last active line.
    SqlParams params{kLoanStatus, kOpeningBalanceType, kPaymentType, kLoanStatus,
                     kOpeningBalanceType};
    params << request.Date << request.Date << request.Date << request.Date;
    QString sql =
        "SELECT Acc.Accode, sum(m.Debit), sum(m.Credit), "
        "sum(CASE WHEN m.Status = ? OR m.Vtype = ? OR m.Vtype = ? THEN m.Debit END), "
        "min(m.Date), max(m.Date), min(CASE WHEN m.Status = ? OR m.Vtype = ? THEN m.Date END), "
        "max(m.PaidUpto), "
        "(SELECT sum(s.Principal) FROM AmDetails s WHERE s.Accode = Acc.Accode AND s.tDate <= "
        "?), "
        "(SELECT am.Interest FROM Amortization am WHERE am.Accode = Acc.Accode ORDER BY am.SN "
        "LIMIT 1), "
        "(SELECT count(*) FROM Amortization am WHERE am.Accode = Acc.Accode), " +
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
        f.PaidUpto = r.at(7).toString();
        if (!r.at(8).isNull())
            f.Scheduled = AmountOf(r.at(8));
        f.Rate = r.at(9);
        f.SetUp = r.at(10).toLongLong() > 0;
        f.LastActive = r.at(11).toString();
        figures.emplace(f.Code, std::move(f));
    }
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
