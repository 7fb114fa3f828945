// Seeding the built-in chart.
#include "accounts/ChartSeeding.h"

#include "accounts/ChartNames.h"
#include "db/DbError.h"
#include "db/PostingLock.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "db/Transaction.h"

#include <QStringList>

#include <vector>

namespace {

struct SeedLedger {
    QString Name;
    QStringList SubLedgers;
};

struct SeedGroup {
    QString Name;
    std::vector<SeedLedger> Ledgers;
};

const std::vector<SeedGroup>& SeedList()
{
    static const std::vector<SeedGroup> groups = {
        {AssetsGroupName,
         {{CurrentAssetsLedgerName, {BankSubLedgerName, CashSubLedgerName}},
          {StockLedgerName, {}},
          {InvestmentLedgerName, {}},
          {LoansAdvancesLedgerName, {LoansGivenSubLedgerName}},
          {FixedAssetsLedgerName, {}},
          {DebtorsLedgerName, {}},
          {DepositsLedgerName, {}}}},
        {CapitalLiabilitiesGroupName,
         {{CurrentLiabilitiesLedgerName, {}},
          {CapitalAccountLedgerName, {}},
          {LongTermLoansLedgerName, {}},
          {ProvisionsLedgerName, {TaxProvisionSubLedgerName}},
          {CreditorsLedgerName, {}},
          {SavingsFundLedgerName, {SurplusSavingsSubLedgerName, ProfitLossName}}}},
        {IncomeGroupName,
         {{InternalIncomeLedgerName, {InterestIncomeName, PenaltyIncomeName}},
          {OtherIncomeLedgerName, {}}}},
        {ExpenseGroupName,
         {{AdminExpenseLedgerName,
           {StaffExpenseSubLedgerName, IncomeTaxSubLedgerName, SalarySubLedgerName,
            TravelExpenseSubLedgerName, DiscountGivenSubLedgerName}},
          {InterestExpenseLedgerName, {}},
          {RepairExpenseLedgerName, {}}}},
    };
    return groups;
}

bool NameExists(const QSqlDatabase& db, const QString& table, const QString& name)
{
    return RunSql(db, "SELECT 1 FROM " + QuoteName(table) + " WHERE Name = ?", {name}).next();
}

} // namespace

QString MakeType(const QString& name)
{
    static const QStringList profitAndLoss = {
        QStringLiteral("cfDbfgL"),      QStringLiteral("vr{"),
        QStringLiteral("k|zf;lgs vr{"), QStringLiteral("Aofh vr{"),
        QStringLiteral("x|f; s§"),      QStringLiteral("%Ú^ lbPsf]"),
        QStringLiteral("%Ú^ kfPsf]"),   QStringLiteral("tnj tyf eQmf"),
        QStringLiteral("e|d)f vr{"),    QStringLiteral("cfos/"),
        QStringLiteral("Eof^ vftf"),    QStringLiteral("clws÷GoÒg cfo"),
        QStringLiteral("Aofh cfDbfgL"), QStringLiteral("xh{gf cfDbfgL")};
    return profitAndLoss.contains(name) ? "PL" : "BS";
}

bool MakeStock(const QString& name)
{
    return name == StockLedgerName;
}

int SeedBuiltInChart(const QSqlDatabase& db)
{
    int added = 0;
    for (const SeedGroup& group : SeedList()) {
        int did = GetCodeByName(db, "Default", "DID", group.Name);
        if (!NameExists(db, "Default", group.Name)) {
            did = GetNextId(db, "Default", "DID");
            RunSql(db,
                   "INSERT INTO " + QuoteName("Default") +
                       " (DID, Name, Type, Stock) VALUES (?, ?, ?, ?)",
                   {did, group.Name, MakeType(group.Name), MakeStock(group.Name) ? 1 : 0});
            ++added;
        }
        for (const SeedLedger& ledger : group.Ledgers) {
            if (!NameExists(db, "Ledger", ledger.Name)) {
                RunSql(db,
                       "INSERT INTO Ledger (Lcode, DID, Name, Type, Stock, SortNo) "
                       "VALUES (?, ?, ?, ?, ?, 0)",
                       {GetNextId(db, "Ledger", "Lcode"), did, ledger.Name, MakeType(ledger.Name),
                        MakeStock(ledger.Name) ? 1 : 0});
                ++added;
            }
            // A ledger of that name that exists already keeps its place, even under another
            // group, and its missing sub-ledgers go under it.
            const int lcode = GetCodeByName(db, "Ledger", "Lcode", ledger.Name);
            for (const QString& sub : ledger.SubLedgers) {
                if (!NameExists(db, "SubLedger", sub)) {
                    RunSql(db,
                           "INSERT INTO SubLedger (SubCode, LCode, Name, Type, Stock, SubBill, "
                           "CGS, ClaimAc, CareOf, Budget, SortNo, AcNum) "
                           "VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, '0')",
                           {GetNextId(db, "SubLedger", "SubCode"), lcode, sub, MakeType(sub),
                            MakeStock(sub) ? 1 : 0});
                    ++added;
                }
                if (sub != ProfitLossName)
                    continue;
                const int subCode = GetCodeByName(db, "SubLedger", "SubCode", sub);
                for (const QString& account :
                     {ProfitLossName, InterestIncomeName, PenaltyIncomeName}) {
                    if (NameExists(db, "Acc", account))
                        continue;
                    RunSql(db,
                           "INSERT INTO Acc (Accode, SubCode, Name, ACTYPE, Stock, Bcom, pInfo, "
                           "AFB) VALUES (?, ?, ?, ?, 0, 0, 0, 0)",
                           {GetNextId(db, "Acc", "Accode"), subCode, account, MakeType(account)});
                    ++added;
                    break; // one account per run
                }
            }
        }
    }
    return added;
}

int DefaultAccount(Session& session)
{
    PostingLock lock(session);
    const int added = SeedBuiltInChart(lock.Db());
    lock.Commit();
    return added;
}

int SeedChartAtStart(Session& session)
{
    try {
        return DefaultAccount(session);
    } catch (const PostingBusyError&) {
        Transaction tx(session.MainConnection());
        const int added = SeedBuiltInChart(session.MainConnection());
        tx.Commit();
        return added;
    }
}
