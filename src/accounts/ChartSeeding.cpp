// Seeding the built-in chart.
#include "accounts/ChartSeeding.h"

#include "accounts/AccountRepair.h"
#include "accounts/ChartEditing.h"
#include "accounts/ChartNames.h"
#include "db/CatalogueSnapshot.h"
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

} // namespace

const std::vector<BuiltInRow>& BuiltInRows()
{
    static const std::vector<BuiltInRow> rows = [] {
        std::vector<BuiltInRow> all;
        for (const SeedGroup& group : SeedList()) {
            all.push_back({ChartLevel::Group, group.Name});
            for (const SeedLedger& ledger : group.Ledgers) {
                all.push_back({ChartLevel::Ledger, ledger.Name});
                for (const QString& sub : ledger.SubLedgers)
                    all.push_back({ChartLevel::SubLedger, sub});
            }
        }
        return all;
    }();
    return rows;
}

namespace {

bool NameExists(const QSqlDatabase& db, const QString& table, const QString& name)
{
    return RunSql(db, "SELECT 1 FROM " + QuoteName(table) + " WHERE Name = ?", {name}).next();
}

struct Field {
    QString Column;
    QVariant Value;
};

// Inserts a row with those of the fields whose column the table has now. The seeding runs
// before the schema upgrade, so older books lack columns that later steps add; those steps
// then give the seeded rows the same values as every old row.
void InsertPresent(const QSqlDatabase& db, const CatalogueSnapshot& catalogue, const QString& table,
                   const std::vector<Field>& fields)
{
    QStringList columns;
    QStringList marks;
    QVariantList values;
    for (const Field& f : fields) {
        if (!catalogue.HasColumn(table, f.Column))
            continue;
        columns << QuoteName(f.Column);
        marks << "?";
        values << f.Value;
    }
    RunSql(db,
           "INSERT INTO " + QuoteName(table) + " (" + columns.join(", ") + ") VALUES (" +
               marks.join(", ") + ')',
           values);
}

// The type of the rows under a ledger, as the account type repair sets it: that of the
// ledger's top group (by its built-in name, or its own), or the ledger's own when it stands
// under no group.
QString TypeUnderLedger(const QSqlDatabase& db, int lcode)
{
    const QString groups = QuoteName("Default");
    const SqlRow r = RowsSql(db,
                             "SELECT g.Name, g.Type, l.Type FROM Ledger l LEFT JOIN " + groups +
                                 " g ON g.DID = l.DID WHERE l.Lcode = ?",
                             {lcode})
                         .at(0);
    if (r.at(0).isNull())
        return r.at(2).toString();
    return BuiltInGroupType(r.at(0).toString()).value_or(r.at(1).toString());
}

// The type of an account under the sub-ledger, as the repair sets it: that of the rows under
// the sub-ledger's ledger, or the sub-ledger's own when its ledger is missing.
QString TypeUnderSubLedger(const QSqlDatabase& db, int subCode)
{
    const SqlRow r = RowsSql(db,
                             "SELECT s.LCode, s.Type, l.Lcode FROM SubLedger s LEFT JOIN Ledger l "
                             "ON l.Lcode = s.LCode WHERE s.SubCode = ?",
                             {subCode})
                         .at(0);
    return r.at(2).isNull() ? r.at(1).toString() : TypeUnderLedger(db, r.at(0).toInt());
}

// The built-in accounts, each seeded under the sub-ledger of its own name: the profit-and-loss
// account under the savings fund, and the interest and penalty income of loan receipts under
// the internal income, so that both count in the income statement.
const QStringList& SeededAccounts()
{
    static const QStringList names = {ProfitLossName, InterestIncomeName, PenaltyIncomeName};
    return names;
}

// Adds the account of that name under the sub-ledger of the same name when no account has the
// name, with the type the account type repair gives it. An account that exists keeps its place:
// books seeded by older copies hold the two income accounts under the profit-and-loss
// sub-ledger. Gives the number of rows added.
int SeedAccount(const QSqlDatabase& db, const CatalogueSnapshot& catalogue, const QString& name)
{
    if (NameExists(db, "Acc", name))
        return 0;
    const int subCode = GetCodeByName(db, "SubLedger", "SubCode", name);
    InsertPresent(db, catalogue, "Acc",
                  {{"Accode", NextAccountCode(db, catalogue)},
                   {"SubCode", subCode},
                   {"Name", name},
                   {"ACTYPE", TypeUnderSubLedger(db, subCode)},
                   {"Stock", 0},
                   {"Bcom", 0},
                   {"pInfo", 0},
                   {"AFB", 0}});
    return 1;
}

} // namespace

bool MakeStock(const QString& name)
{
    return name == StockLedgerName;
}

int SeedBuiltInChart(const QSqlDatabase& db)
{
    const CatalogueSnapshot catalogue = ReadCatalogue(db);
    int added = 0;
    for (const SeedGroup& group : SeedList()) {
        const QString groupType = *BuiltInGroupType(group.Name);
        int did = GetCodeByName(db, "Default", "DID", group.Name);
        if (!NameExists(db, "Default", group.Name)) {
            did = GetNextId(db, "Default", "DID");
            InsertPresent(db, catalogue, "Default",
                          {{"DID", did},
                           {"Name", group.Name},
                           {"Type", groupType},
                           {"Stock", MakeStock(group.Name) ? 1 : 0}});
            ++added;
        }
        for (const SeedLedger& ledger : group.Ledgers) {
            if (!NameExists(db, "Ledger", ledger.Name)) {
                InsertPresent(db, catalogue, "Ledger",
                              {{"Lcode", GetNextId(db, "Ledger", "Lcode")},
                               {"DID", did},
                               {"Name", ledger.Name},
                               {"Type", groupType},
                               {"Stock", MakeStock(ledger.Name) ? 1 : 0},
                               {"SortNo", 0.0}});
                ++added;
            }
            // A ledger of that name that exists already keeps its place, even under another
            // group, and its missing sub-ledgers go under it.
            const int lcode = GetCodeByName(db, "Ledger", "Lcode", ledger.Name);
            for (const QString& sub : ledger.SubLedgers) {
                if (!NameExists(db, "SubLedger", sub)) {
                    InsertPresent(db, catalogue, "SubLedger",
                                  {{"SubCode", NextSubLedgerCode(db, catalogue)},
                                   {"LCode", lcode},
                                   {"Name", sub},
                                   {"Type", TypeUnderLedger(db, lcode)},
                                   {"Stock", MakeStock(sub) ? 1 : 0},
                                   {"SubBill", 0},
                                   {"CGS", 0},
                                   {"ClaimAc", 0},
                                   {"CareOf", 0},
                                   {"Budget", 0},
                                   {"SortNo", 0.0},
                                   {"AcNum", "0"}});
                    ++added;
                }
                if (SeededAccounts().contains(sub))
                    added += SeedAccount(db, catalogue, sub);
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
