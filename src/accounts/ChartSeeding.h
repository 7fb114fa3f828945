// Seeding the built-in chart: whatever part of the built-in top groups, ledgers, sub-ledgers
// and accounts is missing is added; existing rows are never changed.
#pragma once

#include <QSqlDatabase>
#include <QString>

struct Session;

// Adds the missing built-in rows on a connection inside the caller's transaction (at most one
// of the three profit-and-loss accounts per run); gives the number of rows added. It writes
// only the columns the tables have (one read of the catalogue): on older books it runs before
// the schema upgrade, which then gives the seeded rows the defaults of old rows.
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

// The type a seeded account gets by its own name: "PL" or "BS". Seeded groups, ledgers and
// sub-ledgers take the type of their top group, as the account type repair sets it.
QString MakeType(const QString& name);
// True only for the stock ledger.
bool MakeStock(const QString& name);
