// Claim settlement on receipts.
#include "vouchers/ClaimSettlement.h"

#include "db/Session.h"
#include "db/Sql.h"

#include <algorithm>

// True when the join finds the account under a sub-ledger whose ClaimAc is non-zero, which shows
// as the scalar result being valid.
bool IsClaimAc(const QSqlDatabase& db, int code)
{
    return ScalarSql(db,
                     "SELECT 1 FROM SubLedger s INNER JOIN Acc a ON s.SubCode = a.SubCode "
                     "WHERE s.ClaimAc <> 0 AND a.Accode = ?",
                     {code})
        .isValid();
}

QStringList ClaimEntry::Columns() const
{
    // Shows the voucher number without its year, so claims of two years that share a number look
    // the same here.
    return {QString::number(Ref.VoucherNo), Date, Debit.ToText("0.00"), Particular};
}

std::vector<ClaimEntry> LoadClaimVoucher(const QSqlDatabase& db, const Session& session, int code,
                                         const QString& voucherDate)
{
    std::vector<ClaimEntry> entries;
    // The date test is strict, so debits on the receipt's own date are left out. Sorting by number
    // before year puts voucher 5 of two different years side by side.
    QSqlQuery q = RunSql(db,
                         "SELECT Fyear, Voucher_No, Date, Debit, Particular FROM Master "
                         "WHERE Debit > 0 AND Fyear <= ? AND Date < ? AND Code = ? "
                         "ORDER BY Voucher_No, Fyear, Index_Rec",
                         {session.CurrentFyear, voucherDate, code});
    while (NextRow(q))
        entries.push_back({{q.value(0).toInt(), q.value(1).toInt()},
                           q.value(2).toString(),
                           AmountOf(q.value(3)),
                           q.value(4).toString()});
    return entries;
}

std::vector<ClaimRef> ClaimSelected(const QSqlDatabase& db, const Session& session, int code,
                                    int voucherNo)
{
    // ClaimR holds the settling receipt's number without its year: only claims of the
    // receipt's own (current) year are known to be its.
    std::vector<ClaimRef> claims;
    // DISTINCT gives each claim voucher once, even when it has several debit lines on the account.
    QSqlQuery q = RunSql(db,
                         "SELECT DISTINCT Voucher_No FROM Master WHERE Debit > 0 AND Fyear = ? "
                         "AND ClaimR = ? AND Code = ? ORDER BY Voucher_No",
                         {session.CurrentFyear, voucherNo, code});
    while (NextRow(q))
        claims.push_back({session.CurrentFyear, q.value(0).toInt()});
    return claims;
}

// Only ever sets Ticked, so ticks that are already set stay; every line of a matching voucher and
// year gets ticked.
void TickClaims(std::vector<ClaimEntry>& entries, const std::vector<ClaimRef>& claims)
{
    for (ClaimEntry& e : entries)
        if (std::ranges::find(claims, e.Ref) != claims.end())
            e.Ticked = true;
}

// Years are dropped here, so voucher 5 ticked in two different years yields "5,5".
QString GetClaimSelected(const std::vector<ClaimEntry>& entries)
{
    QStringList numbers;
    for (const ClaimRef& claim : TickedClaims(entries))
        numbers << QString::number(claim.VoucherNo);
    return numbers.isEmpty() ? QStringLiteral("0") : numbers.join(',');
}

// Removes duplicates on the full ClaimRef and keeps the first occurrence, so list order is
// preserved.
std::vector<ClaimRef> TickedClaims(const std::vector<ClaimEntry>& entries)
{
    std::vector<ClaimRef> claims;
    for (const ClaimEntry& e : entries)
        if (e.Ticked && std::ranges::find(claims, e.Ref) == claims.end())
            claims.push_back(e.Ref);
    return claims;
}
