// The periodic statement.
#include "reports/PeriodicStatement.h"

#include "accounts/AccountLookups.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"
#include "reports/BalanceQueries.h"
#include "text/EmptyFieldMark.h"

namespace {

// Formats the amount in rupees for the statement's amount cells, without the fixed mask that other
// reports use.
QString Plain(Money amount)
{
    return GeneralNumber(amount.ToRupees());
}

// Picks the side of a running balance from the running totals: the debit marker when debits lead,
// the credit marker when credits lead, and the nil marker when they are equal. For example, Dr 500
// and Cr 300 give the debit marker.
QString PeriodicSide(Money dr, Money cr)
{
    if (dr > cr)
        return kDebitMarkerEq;
    return dr < cr ? kCreditMarkerEq : kNilMarker;
}

} // namespace

PeriodicStatement BuildPeriodicStatement(const QSqlDatabase& db, const PeriodicRequest& request)
{
    PeriodicStatement statement;
    QString name;
    QString address;
    bool personal = false;
    const int code = request.Code;
    const StatementDates& dates = request.Dates;
    // The row conditions for what is brought forward and what moves in the period depend on the
    // account's type through TakesCurrentYear. Both queries below append them after the account
    // code.
    const YearRangeRows rows =
        YearRangeRowsOf({request.Fyear, request.FyearFrom, dates.From, dates.To},
                        TakesCurrentYear(GetAcType(db, code)));

    // The account code is bound first, for the first "?" of the statement, followed by the
    // condition's own values in their order.
    SqlParams params{code};
    params << rows.BroughtForward.Params;
    // This returns one aggregate row. The count tells whether anything is brought forward, because
    // sums over no rows carry no amount. min(Acc.Name) gives the account's name without a GROUP
    // BY.
    const SqlRow opening = RowsSql(db,
                                   "SELECT count(*), sum(Master.Debit), sum(Master.Credit), "
                                   "min(Acc.Name) FROM Acc JOIN Master ON Master.Code = "
                                   "Acc.Accode WHERE Acc.Accode = ? AND " +
                                       rows.BroughtForward.Sql,
                                   params)
                               .at(0);
    // With no brought-forward rows there is no opening line, and both totals start at nothing. A
    // net of exactly zero still gives a line, and it goes on the credit side.
    if (opening.at(0).toLongLong() > 0) {
        name = opening.at(3).toString();
        // This is the net brought forward. For example, Dr 1200 and Cr 200 give 1000 on the debit
        // side. Its size is added to one total, so the running balances of the lines below start
        // from it.
        const Money before = AmountOf(opening.at(1)) - AmountOf(opening.at(2));
        const bool debit = before > Money();
        (debit ? statement.TotalDr : statement.TotalCr) += before.Abs();
        statement.Records.AddRow({dates.From, QStringLiteral("c=Nof="), QString(),
                                  Plain(debit ? before.Abs() : Money()),
                                  Plain(debit ? Money() : before.Abs()), Plain(before.Abs()),
                                  debit ? kDebitMarkerEq : kCreditMarkerEq});
    }

    SqlParams lineParams{code};
    lineParams << rows.Movement.Params;
    // Lines are ordered by date, voucher and row index, so each running balance follows the
    // posting order.
    const std::vector<SqlRow> lines = RowsSql(
        db,
        "SELECT Master.Date, Acc.Name, Acc.Address, Acc.pInfo, Master.Debit, "
        "Master.Credit, Master.Remarks, Master.Particular, Master.BillNo, Master.Vno, "
        "Master.Voucher_No, Master.ChequeNo FROM Acc JOIN Master ON Master.Code = "
        "Acc.Accode WHERE Acc.Accode = ? AND " +
            rows.Movement.Sql + " ORDER BY Master.Date, Master.Voucher_No, Master.Index_Rec",
        lineParams);
    // The first line's name overrides the opening row's name. With no lines, the address stays
    // empty and the account counts as not personal.
    if (!lines.empty()) {
        name = lines.front().at(1).toString();
        address = lines.front().at(2).toString();
        personal = IsSet(lines.front().at(3));
    }
    for (const SqlRow& r : lines) {
        const Money dr = AmountOf(r.at(4));
        const Money cr = AmountOf(r.at(5));
        statement.TotalDr += dr;
        statement.TotalCr += cr;
        QString description =
            r.at(6).toString() + " -" + r.at(7).toString() + " _ ljn g+=M " + r.at(8).toString();
        const QString cheque = r.at(11).toString();
        if (cheque != EmptyFieldMark)
            description += " r]s g+=M " + cheque;
        // The balance cell is TotalDr - TotalCr after this line, so it includes the opening and is
        // shown signed. For example, an opening Dr 1000 followed by a line of Cr 1500 gives -500
        // with the credit marker.
        statement.Records.AddRow(
            {r.at(0).toString(), description + ", l;=g+= " + r.at(10).toString(),
             r.at(9).toString(), Plain(dr), Plain(cr), Plain(statement.TotalDr - statement.TotalCr),
             PeriodicSide(statement.TotalDr, statement.TotalCr)});
    }
    statement.AccountLine = personal ? ">L " + name + ", " + address : name + "sf] ljj/)F";
    return statement;
}

std::vector<std::pair<QString, QString>> PeriodicStatementLabels(const PeriodicStatement& statement,
                                                                 const QString& officeName,
                                                                 const QString& officeAddress,
                                                                 const QString& officePhone,
                                                                 const StatementDates& dates)
{
    // "lblfund" carries the office's telephone.
    return {{"lblcomname", officeName},
            {"lblcomm", officeAddress},
            {"lblfund", officePhone},
            {"lblacname", statement.AccountLine},
            {"lbldate", "ldltM " + dates.From + " b]lv " + dates.To + " ;Dd"}};
}
