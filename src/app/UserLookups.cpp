// Look-ups of the users table.
#include "UserLookups.h"

#include "Sql.h"

QString GetUserNameByUID(const QSqlDatabase& db, int uid)
{
    const QVariant name = ScalarSql(db, "SELECT UName FROM Password WHERE UID = ?", {uid});
    return name.isNull() ? QString() : name.toString();
}
