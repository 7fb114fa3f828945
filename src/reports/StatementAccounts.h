// The account pickers of the statements: the names their pop-up lists offer, with the codes
// behind them, and the dates an account's rows span. Typed text reaches SQL only as a bound
// prefix (db/PrefixMatch.h), so "%" and "_" match themselves.
#pragma once

#include "layout/ReportCriteria.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The account statement's list: every account that is not a stock item, by code, whose name
// begins with the typed text once "'", "#" and "[" are left out of both, ASCII letters compared
// without case.
std::vector<AccountChoice> StatementAccountNames(const QSqlDatabase& db, const QString& typed);

// Those of the accounts whose name begins with the typed text once "'", "#" and "[" are left
// out of both, ASCII letters compared without case; in the order given.
std::vector<AccountChoice> AccountsBeginning(const std::vector<AccountChoice>& accounts,
                                             const QString& typed);

// The source statement's list: the names of the accounts that are not stock items and begin
// with the typed text (ASCII letters without case), by name.
QStringList AccountNamesBeginning(const QSqlDatabase& db, const QString& typed);

// The first and last date of an account's rows, in one fiscal year or in every year; empty
// when it has none.
std::optional<AccountDateSpan> AccountDates(const QSqlDatabase& db, int code,
                                            std::optional<int> fyear);
