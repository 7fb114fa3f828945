// The six switches of the office database.
#include "admin/Options.h"

#include "db/Sql.h"
#include "db/Transaction.h"

std::optional<OptionFlags> ReadOptionFlags(const QSqlDatabase& db)
{
    // Only the first row is read, so a table holding several rows yields the flags of whichever
    // row comes back first.
    const auto rows = RowsSql(db, "SELECT op1, op2, op3, op4, op5, op6 FROM Options");
    if (rows.empty())
        return std::nullopt;
    OptionFlags flags{};
    // Column i goes to flags[i]: op1 lands in flags[0] and op6 in flags[5]. IsSet decides what
    // counts as on.
    for (size_t i = 0; i < flags.size(); ++i) {
        const QVariant& v = rows.front().at(int(i));
        flags[i] = IsSet(v);
    }
    return flags;
}

void SaveOptionFlags(const QSqlDatabase& db, const OptionFlags& flags)
{
    SqlParams values;
    for (bool on : flags)
        values << (on ? 1 : 0);
    Transaction tx(db);
    // The count picks insert or update inside the one transaction. The UPDATE has no WHERE, so if
    // several rows exist, each receives the same six values.
    if (ScalarSql(db, "SELECT count(*) FROM Options").toLongLong() == 0)
        RunSql(db, "INSERT INTO Options (op1, op2, op3, op4, op5, op6) VALUES (?, ?, ?, ?, ?, ?)",
               values);
    else
        RunSql(db, "UPDATE Options SET op1 = ?, op2 = ?, op3 = ?, op4 = ?, op5 = ?, op6 = ?",
               values);
    tx.Commit();
}
