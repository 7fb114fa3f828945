// Account type repair: the four top groups get their type from their built-in names again,
// and the type is copied down through ledgers, sub-ledgers and accounts into every posted
// voucher line.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

struct Session;

// The type the repair gives a top group by its built-in name: "BS" for the assets and the
// capital and liabilities, "PL" for the income and the expenditure; none for any other group,
// which keeps its own.
std::optional<QString> BuiltInGroupType(const QString& groupName);

// The repair itself, inside the caller's transaction: one set-based statement per level.
// Rows whose parent is missing keep their type.
void UpdateType(const QSqlDatabase& db);

// The menu command: clears ConfirmExit, takes the posting lock (waiting as a posting does),
// repairs and commits. Throws DbError (PostingBusyError when another workstation keeps the
// lock); nothing is changed then.
void RunAccountRepair(Session& session);
