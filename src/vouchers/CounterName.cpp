// The name of a collection counter.
#include "vouchers/CounterName.h"

#include "db/Sql.h"

QString GetCounterName(const QSqlDatabase& db, int counterId)
{
    const QVariant name = ScalarSql(db, "SELECT Name FROM tblCounter WHERE SN = ?", {counterId});
    return name.isNull() ? QString() : name.toString();
}
