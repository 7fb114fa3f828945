// The accounts an inventory line may name, by voucher type.
#include "inventory/AccountSearch.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "inventory/InventoryKinds.h"

#include <QStringList>

namespace {

QString WithoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// The ledgers that every type offers besides its own.
const QStringList kCommonLedgers = {StockLedgerName,     FixedAssetsLedgerName,
                                    DebtorsLedgerName,   CurrentAssetsLedgerName,
                                    CreditorsLedgerName, CurrentLiabilitiesLedgerName};

// The ledgers whose accounts a trade voucher puts on the side of its stock lines: the stock
// and fixed-assets ledgers, the provisions, and the type's own income or expense ledger.
// (Sales offer the ledger that bears the income group's name.)
QStringList StockSideLedgers(bool sales)
{
    return {StockLedgerName, FixedAssetsLedgerName, ProvisionsLedgerName,
            sales ? IncomeGroupName : AdminExpenseLedgerName};
}

struct TypeRule {
    QStringList Ledgers;
    // A stock journal offers every account of its ledgers, and every "PL" account, on both
    // sides; a trade voucher offers the stock-side ledgers' accounts on StockSide and the
    // others on the other side.
    bool StockJournal = false;
    QStringList StockSideLedgers;
    LineSide StockSide = LineSide::Debit;
};

std::optional<TypeRule> RuleOf(const QString& vtype)
{
    const QString type = vtype.trimmed().toUpper();
    if (type == kStockJournalType.toUpper())
        return TypeRule{kCommonLedgers + QStringList{SavingsFundLedgerName}, true, {}, {}};
    const bool sales = type == kSalesType.toUpper() || type == kSalesReturnType.toUpper();
    const bool purchase = type == kPurchaseType.toUpper() || type == kPurchaseReturnType.toUpper();
    if (!sales && !purchase)
        return std::nullopt;
    // A sale and a purchase return take stock out (credit); the other two bring it in.
    const bool out = type == kSalesType.toUpper() || type == kPurchaseReturnType.toUpper();
    const QStringList stockSide = StockSideLedgers(sales);
    return TypeRule{kCommonLedgers + QStringList{LoansAdvancesLedgerName, ProvisionsLedgerName,
                                                 stockSide.back()},
                    false, stockSide, out ? LineSide::Credit : LineSide::Debit};
}

LineSide Other(LineSide side)
{
    return side == LineSide::Debit ? LineSide::Credit : LineSide::Debit;
}

} // namespace

QString AccountCountLine(int count)
{
    return QString::number(count) + " Record(s)...";
}

std::vector<TypeAccount> ReadTypeAccounts(const QSqlDatabase& db, const QString& vtype)
{
    const std::optional<TypeRule> rule = RuleOf(vtype);
    if (!rule)
        return {};
    SqlParams params;
    QString where = "l.Name IN (" + BindList(params, rule->Ledgers) + ")";
    if (rule->StockJournal) {
        where = '(' + where + " OR a.ACTYPE = ?)";
        params << QStringLiteral("PL");
    }
    // A flag is set when it is not 0 (the editor writes 1, older copies -1); Null is not set.
    std::vector<TypeAccount> accounts;
    for (const SqlRow& r : RowsSql(db,
                                   "SELECT a.Accode, a.Name, l.Name FROM Ledger l "
                                   "INNER JOIN SubLedger s ON l.Lcode = s.LCode "
                                   "INNER JOIN Acc a ON s.SubCode = a.SubCode WHERE " +
                                       where +
                                       " AND coalesce(a.Disable, 0) = 0 "
                                       "ORDER BY a.Name, a.Accode",
                                   params)) {
        TypeAccount account{
            r.at(0).toInt(), r.at(1).toString(), WithoutBlanks(r.at(1).toString()), {}};
        if (rule->StockJournal)
            account.Sides = {LineSide::Debit, LineSide::Credit};
        else if (rule->StockSideLedgers.contains(r.at(2).toString()))
            account.Sides = {rule->StockSide};
        else
            account.Sides = {Other(rule->StockSide)};
        accounts.push_back(std::move(account));
    }
    return accounts;
}

AccountSearchResult MatchTypeAccounts(const std::vector<TypeAccount>& accounts, const QString& text)
{
    const QString typed = WithoutBlanks(text);
    AccountSearchResult result;
    for (const TypeAccount& account : accounts) {
        if (!account.Squeezed.startsWith(typed, Qt::CaseSensitive))
            continue;
        for (LineSide side : account.Sides)
            result.Entries.push_back({SideEntryText(account.Name, side), account.Code, side});
    }
    result.Count = int(result.Entries.size());
    return result;
}

AccountSearchResult AccountSearch(const QSqlDatabase& db, const QString& vtype, const QString& text)
{
    if (vtype.trimmed().isEmpty())
        return {};
    return MatchTypeAccounts(ReadTypeAccounts(db, vtype), text);
}

AccountSearchResult AccountSearchCache::Search(const QString& vtype, const QString& text)
{
    if (vtype.trimmed().isEmpty())
        return {};
    const QString key = vtype.trimmed().toUpper();
    auto it = accounts_.find(key);
    if (it == accounts_.end())
        it = accounts_.emplace(key, ReadTypeAccounts(db_, vtype)).first;
    return MatchTypeAccounts(it->second, text);
}
