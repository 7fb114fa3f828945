// A separate workstation for the posting tests: posts vouchers, or takes the lock and hangs.
// Arguments: app-folder server login password database holder wait-ms count [hang|post]
// [idle-bound-ms]. The holder is also the workstation its connection names to the server.
// It prints one line "posted N" per voucher; in hang mode "locked" once it holds the lock.
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "support/MinimalPosting.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 9) {
        std::fprintf(stderr, "usage: posting_worker folder server login password database "
                             "holder wait-ms count [hang|post] [idle-bound-ms]\n");
        return 2;
    }
    SetAppFolder(a[1]);
    const QString holder = a[6];
    ConnectionSettings settings{a[2], a[3], a[4], a[5], holder};
    if (a.size() > 10)
        settings.IdleTransactionBoundMs = a[10].toInt();
    const int waitMs = a[7].toInt();
    const int count = a[8].toInt();
    const bool hang = a.size() > 9 && a[9] == "hang";
    try {
        const QSqlDatabase db = OpenOfficeConnection("worker", settings);
        if (hang) {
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
