// The prepared statements of each connection.
#include "db/StatementCache.h"

#include <QSqlDriver>

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

struct Statement {
    std::shared_ptr<QSqlQuery> Query;
    quint64 LastUse = 0;
};

struct ConnectionStatements {
    // The driver the statements were prepared on: a connection of the same name opened
    // without CloseConnection has another, and the statements are of no use to it.
    const QSqlDriver* Driver = nullptr;
    std::unordered_map<QString, Statement> ByText; // nodes stay put: Find's pointers hold
    quint64 Uses = 0;
};

std::mutex mutex;

// Never destroyed: at exit the drivers may already be gone.
std::unordered_map<QString, ConnectionStatements>& Connections()
{
    static auto* connections = new std::unordered_map<QString, ConnectionStatements>;
    return *connections;
}

// Statements leave the map under the lock and are destroyed after it (a DEALLOCATE is a
// round trip to the server), with the last copy, which this holder keeps.
using Released = std::vector<std::shared_ptr<QSqlQuery>>;

void Release(ConnectionStatements& c, Released& released)
{
    for (auto& [text, statement] : c.ByText)
        released.push_back(statement.Query);
    c.ByText.clear();
}

ConnectionStatements& StatementsOf(const QSqlDatabase& db, Released& released)
{
    ConnectionStatements& c = Connections()[db.connectionName()];
    if (c.Driver != db.driver()) {
        Release(c, released);
        c.Driver = db.driver();
    }
    return c;
}

} // namespace

QSqlQuery* StatementCache::Find(const QSqlDatabase& db, const QString& sql)
{
    Released released;
    std::lock_guard lock(mutex);
    ConnectionStatements& c = StatementsOf(db, released);
    const auto found = c.ByText.find(sql);
    if (found == c.ByText.end())
        return nullptr;
    found->second.LastUse = ++c.Uses;
    return found->second.Query.get();
}

QSqlQuery* StatementCache::Keep(const QSqlDatabase& db, const QString& sql, QSqlQuery&& query)
{
    Released released;
    std::lock_guard lock(mutex);
    ConnectionStatements& c = StatementsOf(db, released);
    if (c.ByText.size() >= std::size_t(kMaxStatements) && !c.ByText.contains(sql)) {
        auto oldest = c.ByText.begin();
        for (auto i = c.ByText.begin(); i != c.ByText.end(); ++i)
            if (i->second.LastUse < oldest->second.LastUse)
                oldest = i;
        released.push_back(oldest->second.Query);
        c.ByText.erase(oldest);
    }
    Statement& kept = c.ByText[sql];
    released.push_back(std::move(kept.Query)); // none, unless kept twice
    kept.Query = std::make_shared<QSqlQuery>(std::move(query));
    kept.LastUse = ++c.Uses;
    return kept.Query.get();
}

std::shared_ptr<QSqlQuery> StatementCache::Forget(const QSqlDatabase& db, const QString& sql)
{
    Released released;
    std::lock_guard lock(mutex);
    ConnectionStatements& c = StatementsOf(db, released);
    const auto found = c.ByText.find(sql);
    if (found == c.ByText.end())
        return nullptr;
    std::shared_ptr<QSqlQuery> taken = std::move(found->second.Query);
    c.ByText.erase(found);
    return taken;
}

void StatementCache::Clear(const QString& connectionName)
{
    Released released;
    std::lock_guard lock(mutex);
    const auto found = Connections().find(connectionName);
    if (found == Connections().end())
        return;
    Release(found->second, released);
    Connections().erase(found);
}

int StatementCache::Size(const QSqlDatabase& db)
{
    Released released;
    std::lock_guard lock(mutex);
    return int(StatementsOf(db, released).ByText.size());
}
