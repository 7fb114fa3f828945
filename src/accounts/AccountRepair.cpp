// Account type repair.
#include "accounts/AccountRepair.h"

#include "accounts/ChartNames.h"
#include "db/PostingLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/SqlName.h"

// Matched exactly against the four built-in names. A group under any other name gets no type and
// keeps its own.
std::optional<QString> BuiltInGroupType(const QString& groupName)
{
    if (groupName == AssetsGroupName || groupName == CapitalLiabilitiesGroupName)
        return QStringLiteral("BS");
    if (groupName == IncomeGroupName || groupName == ExpenseGroupName)
        return QStringLiteral("PL");
    return std::nullopt;
}

void UpdateType(const QSqlDatabase& db)
{
    // Quoted because the table is named Default.
    const QString groups = QuoteName("Default");
    RunSql(db, "UPDATE " + groups + " SET Type = 'BS' WHERE Name IN (?, ?)",
           {AssetsGroupName, CapitalLiabilitiesGroupName});
    RunSql(db, "UPDATE " + groups + " SET Type = 'PL' WHERE Name IN (?, ?)",
           {IncomeGroupName, ExpenseGroupName});
    // The levels run top-down, each copying from the level just updated; out of order, a level
    // would copy its parent's old type. The EXISTS condition stops rows without a parent from
    // being set to NULL.
    RunSql(db, "UPDATE Ledger SET Type = (SELECT g.Type FROM " + groups +
                   " g WHERE g.DID = Ledger.DID) WHERE EXISTS (SELECT 1 FROM " + groups +
                   " g WHERE g.DID = Ledger.DID)");
    RunSql(db, "UPDATE SubLedger SET Type = (SELECT l.Type FROM Ledger l "
               "WHERE l.Lcode = SubLedger.LCode) "
               "WHERE EXISTS (SELECT 1 FROM Ledger l WHERE l.Lcode = SubLedger.LCode)");
    RunSql(db, "UPDATE Acc SET ACTYPE = (SELECT s.Type FROM SubLedger s "
               "WHERE s.SubCode = Acc.SubCode) "
               "WHERE EXISTS (SELECT 1 FROM SubLedger s WHERE s.SubCode = Acc.SubCode)");
    // Voucher lines take the type of their own account through Master.Code.
    RunSql(db, "UPDATE Master SET AcType = (SELECT a.ACTYPE FROM Acc a WHERE a.Accode = "
               "Master.Code) WHERE EXISTS (SELECT 1 FROM Acc a WHERE a.Accode = Master.Code)");
}

void RunAccountRepair(Session& session)
{
    session.ConfirmExit = false;
    // The lock is taken before the first update, and the commit comes only after all the
    // statements have run.
    PostingLock lock(session);
    UpdateType(lock.Db());
    lock.Commit();
}
