// A fresh office database for one test, on the engine the run names (TEST_ENGINE=sqlite or
// pg; pg reaches the test cluster through TEST_PG_HOST) or on a server given. It is dropped
// again at the end.
#pragma once

#include "db/ConnectionSettings.h"
#include "db/Session.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>

class OfficeFixture {
public:
    // SeededChart: the starting schema and the whole built-in chart of accounts (seeded until a
    // run adds nothing more). WorkingOffice: the seeded chart, the current fiscal year 2081/82
    // (Sn 1), a super user (UID 1, kOfficeUserName) and an applied branch (SN 1), with the
    // session set as after a login (year and its dates, user, branch, working date).
    enum class Contents { Empty, StartingSchema, SeededChart, WorkingOffice };
    static inline const QString kOfficeUserName = QStringLiteral("Admin");

    explicit OfficeFixture(Contents contents = Contents::StartingSchema);
    // The same on the server given (a cluster of a test's own, see support/OwnCluster.h).
    OfficeFixture(Contents contents, const ConnectionSettings& server);
    ~OfficeFixture();
    OfficeFixture(const OfficeFixture&) = delete;
    OfficeFixture& operator=(const OfficeFixture&) = delete;

    Session& session() { return session_; }
    QSqlDatabase Db() const { return session_.MainConnection(); }
    // "sqlite" or "pg" (Dialect::Name()).
    QString engine() const { return engine_; }
    const ConnectionSettings& Settings() const { return settings_; }
    QString Folder() const { return folder_.path(); }

    // Another connection on the same database, as a second workstation would have.
    QSqlDatabase OpenConnection(const QString& name);
    // Another workstation named `name` on the same database, its session as this one's (year,
    // user, branch, options) with a main connection of its own, closed with the fixture.
    Session& OtherWorkstation(const QString& name);

    // The engine of this test run, and its server without a database.
    static QString RunEngine();
    static ConnectionSettings ServerSettings();

private:
    QTemporaryDir folder_;
    QString engine_;
    Session session_;
    ConnectionSettings settings_;
    QStringList connections_;
    std::deque<Session> workstations_;
};
