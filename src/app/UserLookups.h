// Look-ups of the users table that lower windows need (the voucher print's "Posted by", and
// the saves' check that their user is still there).
#pragma once

#include <QSqlDatabase>
#include <QString>

// The user's name, "" when there is no such user. Database errors go to the caller.
QString GetUserNameByUID(const QSqlDatabase& db, int uid);

// "" while the user a workstation logged in as (its number and name; an empty name is not
// compared) is in the books, or while the books list no user at all; else the refusal of a save
// from a workstation still logged in as a user that was deleted, or whose number was given to
// another user since (kDeletedUserMessage).
QString DeletedUserRefusal(const QSqlDatabase& db, int uid, const QString& name);
inline const QString kDeletedUserMessage =
    QStringLiteral("The user this workstation is logged in as (No. %1) is no longer in the books: "
                   "it was deleted or changed on another workstation. Log in again. Nothing was "
                   "saved.");
