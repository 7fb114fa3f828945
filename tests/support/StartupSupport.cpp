// Start-up pieces that several tests set up alike.
#include "support/StartupSupport.h"

#include "app/PanelLoad.h"
#include "support/OfficeFixture.h"

// Every field is filled; server, login and database come from the fixture's settings, the office
// details are fixed.
Profile OfficeProfile(const OfficeFixture& office, const QString& password)
{
    Profile p;
    p.CID = 1;
    p.Name = "x";
    p.Address = "y";
    p.PhoneNo = "1";
    p.Pan = "2";
    p.Server = office.Settings().Server;
    p.Login = office.Settings().Login;
    p.Password = password;
    p.Database = office.Settings().Database;
    return p;
}

// Collects the messages of the Report hook in the order given; ask is moved into the hooks as it
// is, empty or not.
QStringList LoadSecondaryReports(Session& session, ConnectionPasswordQuestion ask)
{
    QStringList reported;
    PanelLoadHooks hooks;
    hooks.Report = [&](const QString& m) { reported << m; };
    hooks.AskPassword = std::move(ask);
    LoadSecondaryDatabase(session, hooks);
    return reported;
}
