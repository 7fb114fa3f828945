// A separate workstation for the posting and start-up tests: posts vouchers, takes the lock
// and hangs, or starts as the program does and upgrades the books.
// Arguments: app-folder server login password database holder wait-ms count
// [hang|post|upgrade] [idle-bound-ms]. The holder is also the workstation its connection names
// to the server. It prints one line "posted N" per voucher; in hang mode "locked" once it holds
// the lock. In upgrade mode it opens the office connection (with the program's own steps),
// prints "ready", waits for a line on its input, runs both upgrade groups and prints
// "upgraded".
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/SchemaUpgrade.h"
#include "db/Session.h"
#include "shell/SchemaRegistration.h"
#include "support/MinimalPosting.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// A workstation's start: the connection, then, once every workstation is ready, the upgrade.
void StartAndUpgrade(const ConnectionSettings& settings)
{
    RegisterProgramSchema();
    Session session;
    session.SqlServer = settings.Server;
    session.SqlLogin = settings.Login;
    session.SqlPassword = settings.Password;
    session.SqlDatabase = settings.Database;
    session.OpenMainConnection();
    std::printf("ready\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);
    UpgradeFirstGroup(session.MainConnection());
    UpgradeSecondGroup(session.MainConnection());
    std::printf("upgraded\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 9) {
        std::fprintf(stderr, "usage: posting_worker folder server login password database "
                             "holder wait-ms count [hang|post|upgrade] [idle-bound-ms]\n");
        return 2;
    }
    SetAppFolder(a[1]);
    const QString holder = a[6];
    ConnectionSettings settings{a[2], a[3], a[4], a[5], holder};
    if (a.size() > 10)
        settings.IdleTransactionBoundMs = a[10].toInt();
    const int waitMs = a[7].toInt();
    const int count = a[8].toInt();
    const QString mode = a.size() > 9 ? a[9] : QString();
    try {
        if (mode == "upgrade") {
            StartAndUpgrade(settings);
            return 0;
        }
        const QSqlDatabase db = OpenOfficeConnection("worker", settings);
        if (mode == "hang") {
            PostMinimalVoucher(db, holder, waitMs, 1, 2, [] {
                std::printf("locked\n");
                std::fflush(stdout);
                for (;;)
                    QThread::sleep(60);
            });
            return 0;
        }
        for (int i = 0; i < count; ++i) {
            const PostedVoucher v = PostMinimalVoucher(db, holder, waitMs, 1);
            std::printf("posted %d\n", v.VoucherNo);
        }
        std::fflush(stdout);
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", e.Text().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
