// The accounts an inventory line may name, by voucher type.
#include "inventory/AccountSearch.h"

#include <stdexcept>

namespace {

QString WithoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

} // namespace

QString AccountCountLine(int count)
{
    return QString::number(count) + " Record(s)...";
}

std::vector<TypeAccount> ReadTypeAccounts(const QSqlDatabase&, const QString&)
{
    throw std::logic_error("not built yet");
}

AccountSearchResult MatchTypeAccounts(const std::vector<TypeAccount>& accounts, const QString& text)
{
    const QString typed = WithoutBlanks(text);
    AccountSearchResult result;
    result.Count = 0;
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

std::vector<AccountHead> LoadAcHead(const QSqlDatabase&)
{
    throw std::logic_error("not built yet");
}
