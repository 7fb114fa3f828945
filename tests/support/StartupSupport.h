// Start-up pieces that several tests set up alike: a saved connection profile of the test's
// office, and what the panel load reports about the secondary database.
#pragma once

#include "app/ServerSetting.h"

#include <QStringList>

class OfficeFixture;
struct Session;

// Profile number 1 of the fixture's office (office details "x", "y", "1", "2"), with the
// fixture's server, login and database and the given password.
Profile OfficeProfile(const OfficeFixture& office, const QString& password);

// Loads the stored secondary database as the panel does, and gives what it reported; ask
// answers a question for a password that is not kept.
QStringList LoadSecondaryReports(Session& session, ConnectionPasswordQuestion ask = {});
