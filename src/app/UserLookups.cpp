// Look-ups of the users table.
#include "app/UserLookups.h"

#include "db/Sql.h"

QString GetUserNameByUID(const QSqlDatabase& db, int uid)
{
    const QVariant name = ScalarSql(db, "SELECT UName FROM Password WHERE UID = ?", {uid});
    return name.isNull() ? QString() : name.toString();
}

QString DeletedUserRefusal(const QSqlDatabase& db, int uid, const QString& name)
{
    // The start-up fills an empty users table with the built-in user, so books that list no
    // user have deleted none.
    const auto rows = RowsSql(db, "SELECT UName FROM Password WHERE UID = ?", {uid});
    if (!rows.empty() ? name.isEmpty() || rows.front().at(0).toString() == name
                      : !ScalarSql(db, "SELECT 1 FROM Password LIMIT 1").isValid())
        return {};
    return kDeletedUserMessage.arg(uid);
}
