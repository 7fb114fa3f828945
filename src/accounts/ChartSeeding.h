// Seeding the built-in chart: whatever part of the built-in top groups, ledgers, sub-ledgers
// and accounts is missing is added; existing rows are never changed.
#pragma once

#include "accounts/ChartEditing.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

struct Session;

// A built-in group, ledger or sub-ledger that the seeding adds.
struct BuiltInRow {
    ChartLevel Level = ChartLevel::Group;
    QString Name;
};
// Every one of them, each group followed by its ledgers and each ledger by its sub-ledgers.
const std::vector<BuiltInRow>& BuiltInRows();

// Adds the missing built-in rows on a connection inside the caller's transaction, the three
// built-in accounts among them, each under the sub-ledger of its own name; gives the number of
// rows added. It writes only the columns the tables have (one read of the catalogue): on older
// books it runs before the schema upgrade, which then gives the seeded rows the defaults of old
// rows.
int SeedBuiltInChart(const QSqlDatabase& db);

// One run of the seeding on the session's MainConnection, in one transaction under the posting
// lock, so that a second workstation seeding at the same moment waits and then finds the
// rows. Gives the number of rows added. Throws DbError (PostingBusyError when the lock cannot
// be had in time).
int DefaultAccount(Session& session);

// The seeding of the main panel's load: DefaultAccount, or, when the posting lock cannot be had
// (a long posting elsewhere, or a lock row left in IsFree that only Refresh clears), the same
// run in an ordinary transaction, so that the program still starts.
int SeedChartAtStart(Session& session);

// True only for the stock ledger.
bool MakeStock(const QString& name);
