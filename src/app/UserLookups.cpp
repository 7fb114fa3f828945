// Look-ups of the users table.
#include "app/UserLookups.h"

#include "db/Sql.h"

QString GetUserNameByUID(const QSqlDatabase& db, int uid)
{
    const QVariant name = ScalarSql(db, "SELECT UName FROM Password WHERE UID = ?", {uid});
    return name.isNull() ? QString() : name.toString();
}
