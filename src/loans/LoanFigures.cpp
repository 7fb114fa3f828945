// A member loan's figures as every loan view reads them.
#include "loans/LoanFigures.h"

#include "accounts/ChartNames.h"
#include "db/RecordHelpers.h"
#include "db/Sql.h"
#include "loans/InterestDue.h"
#include "loans/LoanLookups.h"
#include "text/BsDate.h"
#include "vouchers/VoucherKinds.h"

std::unordered_map<int, LoanFigures> ReadLoanFigures(const QSqlDatabase& db,
                                                     const LoanFiguresRequest& request)
{
    const int interestCode = GetCodeByNameOrAlias(db, kLoanInterestAccountName, "Acc", "Accode");
    // The condition on the lines chosen (of the Master alias %1; none for every line), and its
    // values.
    QString condition;
    SqlParams chosenValues;
    if (request.Lines == LoanLines::UpToDate) {
        condition = QStringLiteral(" AND %1.Date <= ?");
        chosenValues << request.Date;
    } else if (request.Lines == LoanLines::SavedBefore) {
        condition = QStringLiteral(" AND (%1.Fyear < ? OR (%1.Fyear = ? AND %1.Voucher_No < ?))");
        chosenValues << request.Before.Fyear << request.Before.Fyear << request.Before.VoucherNo;
    }
    const auto chosen = [&](const char* alias) {
        return condition.isEmpty() ? QString() : condition.arg(alias);
    };
    // The values in the order the text below binds them.
    SqlParams params{kLoanStatus, kOpeningBalanceType, kPaymentType,
                     kLoanStatus, kOpeningBalanceType, NoDate,
                     interestCode};
    params << chosenValues << request.Date << chosenValues
           << (request.Code ? QVariant(*request.Code) : QVariant(LoansGivenSubLedgerName));
    const QString sql =
        "SELECT Acc.Accode, sum(m.Debit), sum(m.Credit), "
        "sum(CASE WHEN m.Status = ? OR m.Vtype = ? OR m.Vtype = ? THEN m.Debit END), "
        "min(m.Date), max(m.Date), min(CASE WHEN m.Status = ? OR m.Vtype = ? THEN m.Date END), "
        // A paid-up-to date dated on the interest line only, when the loan's lines hold none:
        // the interest lines of the loan's vouchers, found from the loan's lines.
        "CASE WHEN max(m.PaidUpto) > ? THEN max(m.PaidUpto) ELSE coalesce((SELECT "
        "max(i.PaidUpto) FROM Master l CROSS JOIN Master i WHERE l.Code = Acc.Accode AND "
        "i.Fyear = l.Fyear AND i.Voucher_No = l.Voucher_No AND i.Code = ? AND (i.Debit + "
        "i.Credit) > 0" +
        chosen("i") +
        "), max(m.PaidUpto)) END, "
        "(SELECT sum(s.Principal) FROM AmDetails s WHERE s.Accode = Acc.Accode AND s.tDate <= "
        "?), "
        "(SELECT am.Interest FROM Amortization am WHERE am.Accode = Acc.Accode ORDER BY am.SN "
        "LIMIT 1), "
        "(SELECT count(*) FROM Amortization am WHERE am.Accode = Acc.Accode) "
        "FROM " +
        (request.Code
             ? QStringLiteral("Acc")
             : QStringLiteral("SubLedger INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode")) +
        " LEFT JOIN Master m ON m.Code = Acc.Accode" + chosen("m") +
        (request.Code ? " WHERE Acc.Accode = ?" : " WHERE SubLedger.Name = ?") +
        " GROUP BY Acc.Accode";
    std::unordered_map<int, LoanFigures> figures;
    for (const SqlRow& r : RowsSql(db, sql, params)) {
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
        figures.emplace(f.Code, std::move(f));
    }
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
