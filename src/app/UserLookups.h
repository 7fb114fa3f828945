// Look-ups of the users table that lower windows need (the voucher print's "Posted by").
#pragma once

#include <QSqlDatabase>
#include <QString>

// The user's name, "" when there is no such user. Database errors go to the caller.
QString GetUserNameByUID(const QSqlDatabase& db, int uid);
