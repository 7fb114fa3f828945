// Look-ups of a voucher's party.
#include "reports/VoucherRemarks.h"

#include "db/Sql.h"

#include <QStringList>

namespace {

const QString kNoParty = QStringLiteral("...");

enum class Side { Debit, Credit };

// The name of the first account (in line order) of the voucher with a line on that side whose
// ledger (or sub-ledger) bears one of the names; "" when none.
QString FirstPartyName(const QSqlDatabase& db, int voucherNo, int fyear, Side side,
                       const QString& level, const QStringList& names)
{
    // voucherNo and fyear fill the first two placeholders; BindList then appends the names and
    // returns their placeholders in the same order.
    SqlParams params{voucherNo, fyear};
    const QString among = BindList(params, names);
    // The column text and `level` are spliced into the SQL, and they come only from the fixed
    // values in this file.
    const QString amount = side == Side::Debit ? "Master.Debit" : "Master.Credit";
    // Ordering by Index_Rec with LIMIT 1 picks the earliest matching line; with no match the null
    // result gives an empty string.
    const QVariant name = ScalarSql(
        db,
        "SELECT Acc.Name FROM Master JOIN Acc ON Acc.Accode = Master.Code JOIN SubLedger ON "
        "SubLedger.SubCode = Acc.SubCode JOIN Ledger ON Ledger.Lcode = SubLedger.LCode WHERE "
        "Master.Voucher_No = ? AND Master.Fyear = ? AND " +
            level + ".Name IN (" + among + ") AND " + amount +
            " > 0 ORDER BY Master.Index_Rec LIMIT 1",
        params);
    return name.toString();
}

QString FirstFound(const QSqlDatabase& db, int voucherNo, int fyear, Side side,
                   const std::vector<std::pair<QString, QStringList>>& tries)
{
    // Tries run in order and the first non-empty name wins, so a debtor or creditor account is
    // preferred to a current liability.
    for (const auto& [level, names] : tries) {
        const QString name = FirstPartyName(db, voucherNo, fyear, side, level, names);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

const QStringList kDebtorsCreditors = {"Sundry Debtors", "Sundry Creditors"};
const QStringList kCurrentLiabilities = {"Current Liabilities"};

} // namespace

VoucherParty GetParty(const QSqlDatabase& db, int voucherNo, int fyear)
{
    const std::vector<SqlRow> rows =
        RowsSql(db,
                "SELECT Party, CO, Remarks, Service FROM VRemarks WHERE Voucher_No = ? AND Fyear "
                "= ?",
                {voucherNo, fyear});
    // A voucher without a VRemarks row gets an empty text and an empty service.
    if (rows.empty())
        return {};
    const SqlRow& r = rows.front();
    const QString party = r.at(0).toString();
    // With party "A", care of "B" and remarks "C" this builds "A, B,C"; with party "..." it stays
    // "B,C".
    QString text = r.at(1).toString() + "," + r.at(2).toString();
    if (party != kNoParty)
        text = party + ", " + text;
    return {text, r.at(3).isNull() ? kNoParty : r.at(3).toString()};
}

QString GetBank(const QSqlDatabase& db, int voucherNo, int fyear)
{
    return ScalarSql(db, "SELECT Service FROM VRemarks WHERE Voucher_No = ? AND Fyear = ?",
                     {voucherNo, fyear})
        .toString();
}

QString GetChqRemarks(const QSqlDatabase& db, int voucherNo, int fyear)
{
    // Reads VRemarks twice, once for the party line and once for the service.
    return GetParty(db, voucherNo, fyear).Text + ", " + GetBank(db, voucherNo, fyear);
}

QString GetCreditPartyName(const QSqlDatabase& db, int voucherNo, int fyear)
{
    return FirstFound(db, voucherNo, fyear, Side::Credit,
                      {{"Ledger", kDebtorsCreditors}, {"Ledger", kCurrentLiabilities}});
}

QString GetDebitPartyName(const QSqlDatabase& db, int voucherNo, int fyear)
{
    return FirstFound(db, voucherNo, fyear, Side::Debit,
                      {{"Ledger", kDebtorsCreditors},
                       {"Ledger", kCurrentLiabilities},
                       {"Ledger", {"Administrative Exp", "Direct Exp", "Indirect Exp"}},
                       {"SubLedger", {"Bank Accounts"}}});
}
