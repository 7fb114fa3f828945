// Rows that name an account besides its own voucher lines.
#include "accounts/AccountReferences.h"

#include "accounts/AccountLookups.h"
#include "accounts/BillMapIn.h"
#include "app/FiscalYears.h"
#include "core/Prompt.h"
#include "db/CatalogueSnapshot.h"
#include "db/Sql.h"
#include "money/Money.h"

#include <algorithm>

namespace {

// " AND Fyear = ? AND <numbers> IN (?, ...)" with the values appended; "" for every line.
QString ListedIn(const QString& numbers, const std::vector<int>* vouchers, int fyear,
                 SqlParams& params)
{
    // With no list the clause is empty, so the statement covers the account's lines of every year
    // and the opening, and params gets nothing added.
    if (!vouchers)
        return {};
    // The year goes in before the voucher numbers because its placeholder comes first in the
    // clause. The caller's values, already in params, fill the earlier placeholders. Example:
    // params {20, 15}, vouchers {4, 9} and year 3 become {20, 15, 3, 4, 9} for "SET Accode = ?
    // WHERE Accode = ? AND Fyear = ? AND Vno IN (?, ?)".
    params << fyear;
    return " AND Fyear = ? AND " + numbers + " IN (" + BindList(params, *vouchers) + ")";
}

// A bill mapping: its sub-ledger (the bill type's), its name and the accounts it lists.
struct Mapping {
    // The key that MoveAccountReferences uses to rewrite the mapping's stored list.
    int SubCode = 0;
    QString Name;
    // Parsed from MapIn. A stored "0" gives an empty list, which names no account.
    std::vector<int> Codes;

    // A linear search of the listed codes, so a code listed twice gives the same answer.
    bool Names(int code) const
    {
        return std::find(Codes.begin(), Codes.end(), code) != Codes.end();
    }
};

// Every bill mapping whose list reads (one that does not is the bill types' window's to mend).
std::vector<Mapping> ReadMappings(const QSqlDatabase& db, const CatalogueSnapshot& catalogue)
{
    std::vector<Mapping> mappings;
    // Without the MapIn column there is nothing to read, and every caller then sees no mapping at
    // all.
    if (!catalogue.HasColumn("MappingBill", "MapIn"))
        return mappings;
    for (const SqlRow& r : RowsSql(db, "SELECT Subcode, Name, MapIn FROM MappingBill")) {
        // A list that ParseMapIn rejects, such as "12,,15" or "12;15", drops that mapping. It then
        // neither refuses a delete or merge nor gets rewritten by one.
        if (const auto codes = ParseMapIn(r.at(2).toString()))
            mappings.push_back({r.at(0).toInt(), r.at(1).toString(), *codes});
    }
    return mappings;
}

bool Exists(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    // Callers put LIMIT 1 in the statement, so at most one row comes back.
    return !RowsSql(db, sql, params).empty();
}

// The account's loan is still owed: its lines (every year and the opening) do not net to 0.
bool LoanOwed(const QSqlDatabase& db, int code)
{
    // The sums span every fiscal year and the opening, so a loan repaid in a later year reads as
    // settled.
    const AccountLineSums sums = ReadAccountLineSums(db, code);
    // Equal sides, for example 5000 lent and 5000 repaid, mean nothing is owed. Any difference, in
    // either direction, counts as owed.
    return sums.Debit != sums.Credit;
}

bool HasLoanTerms(const QSqlDatabase& db, const CatalogueSnapshot& catalogue, int code)
{
    // Books without the column have no loan terms, and then no query is run.
    return catalogue.HasColumn("Amortization", "Accode") &&
           Exists(db, "SELECT 1 FROM Amortization WHERE Accode = ? LIMIT 1", {code});
}

QString Named(const QSqlDatabase& db, int code)
{
    return LegacyInMessage(GetAccountName(db, code));
}

// A voucher's number and year, from the first row of the query.
std::optional<std::pair<int, int>> FirstVoucher(const QSqlDatabase& db, const QString& sql,
                                                int code)
{
    // The statement must select the number and the year as its first two columns and bind the code
    // once.
    const std::vector<SqlRow> rows = RowsSql(db, sql, {code});
    if (rows.empty())
        return std::nullopt;
    // Only the first row counts. Callers order by year, then number, so the earliest voucher is
    // the one named.
    return std::pair{rows.front().at(0).toInt(), rows.front().at(1).toInt()};
}

} // namespace

QString AccountNamedElsewhere(const QSqlDatabase& db, int code)
{
    // Read once, so every table and column test below sees the same layout.
    const CatalogueSnapshot catalogue = ReadCatalogue(db);
    const QString refused = QStringLiteral("Could not delete because ");
    // Voucher lines with an amount that name it as their Account Of or their care-of.
    const struct {
        const char* Column;
        const char* As;
    } lineColumns[] = {{"aCode", "its Account Of"}, {"CareOf", "a care-of"}};
    // Checks run in a fixed order and the first hit gives the refusal, so the message names one
    // row even when several name the account. Only lines with a non-zero debit or credit count.
    // NULL amounts read as 0, so a line with both empty does not refuse.
    for (const auto& c : lineColumns) {
        if (const auto v =
                FirstVoucher(db,
                             QString("SELECT Voucher_No, Fyear FROM Master WHERE %1 = ? AND "
                                     "(coalesce(Debit, 0) <> 0 OR coalesce(Credit, 0) <> 0) "
                                     "ORDER BY Fyear, Voucher_No LIMIT 1")
                                 .arg(c.Column),
                             code))
            return refused +
                   QString("voucher No %1 of the fiscal year %2 names this account as %3.")
                       .arg(v->first)
                       .arg(FyearInMessage(db, v->second), c.As);
    }
    // Any bill record refuses, whatever its amount.
    if (catalogue.HasColumn("BillRecord", "Accode")) {
        if (const auto v = FirstVoucher(db,
                                        "SELECT Vno, Fyear FROM BillRecord WHERE Accode = ? "
                                        "ORDER BY Fyear, Vno LIMIT 1",
                                        code))
            return refused + QString("voucher No %1 of the fiscal year %2 records bills of this "
                                     "account.")
                                 .arg(v->first)
                                 .arg(FyearInMessage(db, v->second));
    }
    // Both the item column and the supplier column are searched. An order found through the item
    // comes first and is the one reported.
    if (catalogue.HasColumn("PO", "SID")) {
        const struct {
            const char* Column;
            const char* What;
        } orderColumns[] = {{"Code", "orders this item"},
                            {"SID", "names this account as its supplier"}};
        for (const auto& c : orderColumns) {
            if (const auto v = FirstVoucher(
                    db,
                    QString("SELECT PNo, Fyear FROM PO WHERE %1 = ? ORDER BY Fyear, PNo LIMIT 1")
                        .arg(c.Column),
                    code))
                return refused + QString("purchase order No %1 of the fiscal year %2 %3.")
                                     .arg(v->first)
                                     .arg(FyearInMessage(db, v->second), c.What);
        }
    }
    // Any transfer row refuses. Its quantities and unit only go into the message.
    if (catalogue.HasColumn("TranStores", "Code")) {
        const std::vector<SqlRow> moved =
            RowsSql(db, "SELECT Sqty, Rqty, Unit FROM TranStores WHERE Code = ? LIMIT 1", {code});
        if (!moved.empty())
            return refused + QString("a store transfer holds this item (%1 sent, %2 received, "
                                     "unit %3).")
                                 .arg(moved.front().at(0).toDouble())
                                 .arg(moved.front().at(1).toDouble())
                                 .arg(LegacyInMessage(moved.front().at(2).toString()));
    }
    // Mappings whose list does not parse were dropped by ReadMappings, so they never refuse.
    for (const Mapping& m : ReadMappings(db, catalogue))
        if (m.Names(code))
            return refused + "the bill type " + LegacyInMessage(m.Name) +
                   " is mapped to this account.";
    // An empty text tells the caller that nothing else names the account.
    return {};
}

QString SubLedgerNamedElsewhere(const QSqlDatabase& db, int subCode)
{
    // Tables the book lacks are skipped instead of queried.
    const CatalogueSnapshot catalogue = ReadCatalogue(db);
    const struct {
        const char* Sql;
        const char* Table;
    } namers[] = {
        {"SELECT BillName FROM BillType WHERE SubCode = ? ORDER BY BillID LIMIT 1", "BillType"},
        {"SELECT Name FROM MappingBill WHERE Subcode = ? LIMIT 1", "MappingBill"}};
    // BillType is searched before MappingBill, so a bill type's name is reported first. BillID
    // order makes it the lowest-numbered one.
    for (const auto& n : namers) {
        if (!catalogue.HasTable(n.Table))
            continue;
        const std::vector<SqlRow> rows = RowsSql(db, n.Sql, {subCode});
        if (!rows.empty())
            return "Could not delete because the bill type " +
                   LegacyInMessage(rows.front().at(0).toString()) +
                   " counts its bills under this sub ledger.";
    }
    return {};
}

InputCheck CheckMergeReferences(const QSqlDatabase& db, int source, int target,
                                const std::vector<int>* vouchers, int currentFyear)
{
    // Merging an account into itself moves nothing, so nothing can refuse.
    if (source == target)
        return InputCheck::Pass();
    const CatalogueSnapshot catalogue = ReadCatalogue(db);
    // Appended to each refusal below.
    const QString refused = QStringLiteral(" The merge is refused; nothing was merged.");

    // Bills: the target must take them as the source does.
    const std::vector<Mapping> mappings = ReadMappings(db, catalogue);
    // True only when some bill record of the lines being merged (the listed vouchers of the year,
    // or every line) belongs to the source.
    bool bills = false;
    if (catalogue.HasColumn("BillRecord", "Accode")) {
        SqlParams params{source};
        const QString listed = ListedIn("Vno", vouchers, currentFyear, params);
        bills =
            Exists(db, "SELECT 1 FROM BillRecord WHERE Accode = ?" + listed + " LIMIT 1", params);
    }
    // Read from every parsable mapping, whichever vouchers are merged.
    const bool sourceMapped = std::any_of(mappings.begin(), mappings.end(),
                                          [&](const Mapping& m) { return m.Names(source); });
    // A mapping alone triggers the check only when every line is merged, because only then does
    // MoveAccountReferences take the source out of the mapping. A partial merge is checked only
    // when it carries bill records.
    if (bills || (!vouchers && sourceMapped)) {
        // The target's sub-ledger decides this, whatever mapping the target has: outside an income
        // sub-ledger it cannot take the bills.
        if (!IsIncomeSubLedger(db, GetAccountSubcode(db, target)))
            return InputCheck::Fail("The account " + Named(db, source) +
                                        " holds bills of its receipts, which " + Named(db, target) +
                                        ", no income account, cannot take." + refused,
                                    "Txtsearch1");
        // Refuses when the target is in a mapping that the source is not in, while the source is
        // mapped elsewhere. Example: one mapping lists "12" and another "15". Merging 15 into 12
        // finds the first naming 12 but not 15, and refuses. Had both codes been in one list,
        // nothing would refuse.
        for (const Mapping& m : mappings)
            if (m.Names(target) && !m.Names(source) && sourceMapped)
                return InputCheck::Fail(
                    "The account " + Named(db, target) + " is mapped to the bill type " +
                        LegacyInMessage(m.Name) + ", and " + Named(db, source) +
                        " to another: its bills would count under both." + refused,
                    "Txtsearch1");
    }

    // A loan's terms follow its lines only to a target without terms of its own.
    if (!vouchers && HasLoanTerms(db, catalogue, source) && HasLoanTerms(db, catalogue, target) &&
        LoanOwed(db, source))
        return InputCheck::Fail("Both " + Named(db, source) + " and " + Named(db, target) +
                                    " hold a loan's terms (its set-up), and the loan of " +
                                    Named(db, source) +
                                    " is still owed: its terms cannot follow its lines." + refused,
                                "Txtsearch1");
    // Nothing above has been written, so a pass leaves the book as it was for
    // MoveAccountReferences.
    return InputCheck::Pass();
}

void MoveAccountReferences(const QSqlDatabase& db, int source, int target,
                           const std::vector<int>* vouchers, int currentFyear)
{
    // Same early exit as CheckMergeReferences: when source equals target, every row stays as it
    // is.
    if (source == target)
        return;
    const CatalogueSnapshot catalogue = ReadCatalogue(db);
    // The lines merged: their reference account and care-of.
    for (const char* column : {"aCode", "CareOf"}) {
        // Placeholder order is the SET value, the WHERE value, then the year and voucher numbers
        // that ListedIn appends.
        SqlParams params{target, source};
        const QString listed = ListedIn("Voucher_No", vouchers, currentFyear, params);
        // The column name comes only from the fixed pair above. It is spliced in twice, once for
        // SET and once for WHERE.
        RunSql(db, QString("UPDATE Master SET %1 = ? WHERE %1 = ?").arg(column) + listed, params);
    }
    // Their bills, the mappings that count them and the bill rate that lets a save keep them.
    bool billsMoved = false;
    if (catalogue.HasColumn("BillRecord", "Accode")) {
        SqlParams params{target, source};
        const QString listed = ListedIn("Vno", vouchers, currentFyear, params);
        // Judged by rows changed. A merge of vouchers holding no bills of the source leaves
        // billsMoved false even though the statement ran.
        billsMoved =
            RunSql(db, "UPDATE BillRecord SET Accode = ? WHERE Accode = ?" + listed, params)
                .numRowsAffected() > 0;
    }
    bool mapped = false;
    // Works on copies of the parsed mappings; only the stored MapIn text is rewritten.
    for (Mapping& m : ReadMappings(db, catalogue)) {
        // A partial merge touches a mapping only when bill records actually moved. The source
        // keeps lines elsewhere, so otherwise its mapping is left alone.
        if (!m.Names(source) || (vouchers && !billsMoved))
            continue;
        mapped = true;
        // Merging every line takes the source out of the list, since none of its lines is left. A
        // partial merge keeps the source beside the target. Example: "12,15", source 15, target
        // 20. Every line gives "12,20"; listed vouchers with bills give "12,15,20".
        if (!vouchers)
            m.Codes.erase(std::remove(m.Codes.begin(), m.Codes.end(), source), m.Codes.end());
        // The target is added only once. One already listed is not repeated.
        if (!m.Names(target))
            m.Codes.push_back(target);
        // A list left with no code is stored as "0" by MapInText.
        RunSql(db, "UPDATE MappingBill SET MapIn = ? WHERE Subcode = ?",
               {MapInText(m.Codes), m.SubCode});
    }
    // Written only when the target's rate is not above zero. A target with a rate of its own keeps
    // it.
    if ((billsMoved || mapped) && !(GetBillRate(db, target) > 0))
        RunSql(db, "UPDATE Acc SET BillRate = ? WHERE Accode = ?",
               {GetBillRate(db, source), target});
    // A partial merge stops here. The rows below name the account as a whole, and the source still
    // has lines.
    if (vouchers)
        return;

    // Every line merged: what names the source outside the lines.
    const struct {
        const char* Table;
        const char* Column;
    } columns[] = {{"PO", "Code"}, {"PO", "SID"}, {"TranStores", "Code"}, {"CurVoucher", "aCode"}};
    // Each pair is applied only when the book has that column.
    for (const auto& c : columns)
        if (catalogue.HasColumn(c.Table, c.Column))
            RunSql(db, QString("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(c.Table, c.Column),
                   {target, source});
    // The loan's set-up and schedule, when the target has none (CheckMergeReferences refused a
    // loan still owed whose terms would stay behind).
    if (HasLoanTerms(db, catalogue, source) && !HasLoanTerms(db, catalogue, target)) {
        // Runs only when the target has no terms. When both have terms, the source's stay under
        // its code; CheckMergeReferences allows that only for a loan no longer owed.
        RunSql(db, "UPDATE Amortization SET Accode = ? WHERE Accode = ?", {target, source});
        // The schedule table is tested on its own, since Amortization having Accode says nothing
        // about AmDetails.
        if (catalogue.HasColumn("AmDetails", "Accode"))
            RunSql(db, "UPDATE AmDetails SET Accode = ? WHERE Accode = ?", {target, source});
    }
}
