// The account pickers of the statements: the names their pop-up lists offer, with the codes
// behind them, and the dates an account's rows span. Typed text reaches SQL only as a bound
// prefix (db/PrefixMatch.h), so "%" and "_" match themselves.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A name of a pick list and the account behind it.
struct AccountChoice {
    QString Name;
    int Code = 0;
    friend bool operator==(const AccountChoice&, const AccountChoice&) = default;
};

// The account statement's list: every account that is not a stock item, by code, whose name
// begins with the typed text once "'", "#" and "[" are left out of both, ASCII letters compared
// without case.
std::vector<AccountChoice> StatementAccountNames(const QSqlDatabase& db, const QString& typed);

// The source statement's list: the names of the accounts that are not stock items and begin
// with the typed text (ASCII letters without case), by name.
QStringList AccountNamesBeginning(const QSqlDatabase& db, const QString& typed);

// The first and last date of an account's rows, in one fiscal year or in every year; empty
// when it has none.
struct AccountDateSpan {
    QString First;
    QString Last;
};
std::optional<AccountDateSpan> AccountDates(const QSqlDatabase& db, int code,
                                            std::optional<int> fyear);
