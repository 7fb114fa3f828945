// A separate workstation for the posting and start-up tests: posts vouchers, takes the lock
// and hangs, or starts as the program does and upgrades the books.
// Arguments: app-folder server login password database holder wait-ms count
// [hang|post|orders|receipts|upgrade] [idle-bound-ms]. The holder is also the workstation its
// connection names to the server. In post mode it posts two-line journal vouchers through the
// program's posting code, as super user 1 of branch 1 in fiscal year 1, on the chart's first two
// accounts (the office needs them: OfficeFixture::Contents::WorkingOffice), and prints one line
// "posted N" per voucher; in orders mode it saves two-line purchase orders the same way on the same
// two accounts (supplier and item) and prints "saved N" per order; in receipts mode it posts loan
// receipts of 10 rupees of principal on the first loan account into the cash account (the office
// needs both, and the interest income account) and prints "received N"; in hang mode "locked" once
// it holds the lock. In upgrade mode it opens the office connection (with the program's own steps),
// prints "ready", waits for a line on its input, runs both upgrade groups and prints "upgraded".
#include "app/FiscalYears.h"
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/SchemaUpgrade.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "inventory/PurchaseOrders.h"
#include "loans/LoanAccountList.h"
#include "loans/LoanReceiptPosting.h"
#include "shell/SchemaRegistration.h"
#include "support/MinimalPosting.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/VoucherKinds.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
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

// Posts `count` two-line journal vouchers (or purchase orders, or loan receipts) as a
// workstation named holder would.
void PostVouchers(const ConnectionSettings& settings, int waitMs, int count, const QString& task)
{
    Session session;
    session.WorkstationId = settings.Workstation;
    session.SqlServer = settings.Server;
    session.SqlLogin = settings.Login;
    session.SqlPassword = settings.Password;
    session.SqlDatabase = settings.Database;
    session.IdleTransactionBoundMs = settings.IdleTransactionBoundMs;
    session.PostingIdleBoundMs = std::min(settings.IdleTransactionBoundMs, kPostingIdleBoundMs);
    session.PostingLockWaitMs = waitMs;
    session.CurrentUserId = 1;
    session.IsSuperUser = true;
    session.CurrentBranchId = 1;
    OpenOfficeConnection(session.MainConnectionName(), session.Settings());
    // The year the office has current, as a login reads it (the first without one).
    session.CurrentFyear = std::max(GetCurrentFyear(session), 1);
    const auto codes =
        RowsSql(session.MainConnection(), "SELECT Accode FROM Acc ORDER BY Accode LIMIT 2");
    if (codes.size() < 2)
        throw DbError("0", "The office has no two accounts to post on.");
    if (task == "receipts") {
        const auto loans = ReadLoanAccounts(session.MainConnection());
        if (loans.empty())
            throw DbError("0", "The office has no loan account to receive on.");
        LoanReceiptVoucher receipt;
        receipt.Code = loans.front().Code;
        receipt.Date = receipt.InterestUpTo = QString::fromUtf8("2081\u00F704\u00F701");
        receipt.Principal = receipt.Total = Money::FromRupeesChecked(10);
        receipt.Remarks = "received by " + settings.Workstation;
        for (int i = 0; i < count; ++i)
            std::printf("received %d\n", PostReceipt(session, receipt).VoucherNo);
        return;
    }
    if (task == "orders") {
        PurchaseOrder order;
        order.Date = QString::fromUtf8("2081\u00F704\u00F701");
        order.SupplierCode = codes.at(0).at(0).toInt();
        const PurchaseOrderLine line{.Code = codes.at(1).at(0).toInt(),
                                     .Qty = 2,
                                     .Rate = 5,
                                     .Amount = Money::FromRupeesChecked(10)};
        order.Lines = {line, line};
        for (int i = 0; i < count; ++i)
            std::printf("saved %d\n", SavePurchaseOrder(session, order).OrderNo);
        return;
    }
    JournalVoucher voucher;
    voucher.Vtype = kReceiptType;
    voucher.Date = QString::fromUtf8("2081\u00F704\u00F701");
    voucher.Remarks = "posted by " + settings.Workstation;
    voucher.AccountOf = codes.at(0).at(0).toInt();
    voucher.BranchId = 1;
    voucher.Lines = {{.Code = codes.at(0).at(0).toInt(), .Debit = Money::FromRupeesChecked(100)},
                     {.Code = codes.at(1).at(0).toInt(), .Credit = Money::FromRupeesChecked(100)}};
    for (int i = 0; i < count; ++i) {
        const SavedVoucher posted = PostJournalVoucher(session, voucher);
        std::printf("posted %d\n", posted.VoucherNo);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 9) {
        std::fprintf(stderr,
                     "usage: posting_worker folder server login password database "
                     "holder wait-ms count [hang|post|orders|receipts|upgrade] [idle-bound-ms]\n");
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
        if (mode == "hang") {
            const QSqlDatabase db = OpenOfficeConnection("worker", settings);
            PostMinimalVoucher(db, holder, waitMs, 1, 2, [] {
                std::printf("locked\n");
                std::fflush(stdout);
                for (;;)
                    QThread::sleep(60);
            });
            return 0;
        }
        PostVouchers(settings, waitMs, count, mode);
        std::fflush(stdout);
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", e.Text().toLocal8Bit().constData());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
