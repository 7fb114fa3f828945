// What the benchmark programs share.
#include "BenchSupport.h"

#include "app/FiscalYears.h"
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/ProcessMemory.h"
#include "db/Session.h"
#include "shell/SchemaRegistration.h"
#include "vouchers/JournalVoucher.h"
#include "vouchers/VoucherKinds.h"

#include <cstdlib>

// The benchmark library's Initialize takes argc and argv by pointer because it may remove the
// flags it recognises; the data folder is set before the program's schema is registered.
void StartBench(int* argc, char** argv)
{
    KeepFreedMemoryInProcess(); // as the program does
    benchmark::Initialize(argc, argv);
    SetAppFolder(BenchEnv("BENCH_DIR", "/tmp/vessajux-bench"));
    RegisterProgramSchema();
}

QString BenchEnv(const char* name, const QString& fallback)
{
    const char* v = std::getenv(name);
    // A variable set to the empty string counts as unset, so BENCH_DIR="" still gives the fallback
    // folder.
    return v && *v ? QString::fromLocal8Bit(v) : fallback;
}

QList<long long> BenchSizes(const QString& fallback)
{
    QList<long long> sizes;
    // Each comma-separated piece is read as a whole number: "10000,1000000" gives {10000,
    // 1000000}, while a piece that does not parse, such as an empty one after a trailing comma,
    // gives 0.
    for (const QString& s : BenchEnv("BENCH_SIZES", fallback).split(','))
        sizes << s.toLongLong();
    return sizes;
}

std::vector<BenchServer> BenchServers()
{
    // The embedded store is always listed first, with server "." and an empty login, password and
    // database.
    std::vector<BenchServer> servers{{"sqlite", {".", {}, {}, {}}}};
    const QString host = BenchEnv("BENCH_PG_HOST");
    if (!host.isEmpty())
        servers.push_back(
            {"pg",
             {host, BenchEnv("BENCH_PG_USER", "postgres"), BenchEnv("BENCH_PG_PASSWORD"), {}}});
    return servers;
}

void SetBenchLogin(Session& s, const QString& name, const ConnectionSettings& books)
{
    // For a name of "picker-pg" the prefix is "picker-pg:".
    s.ConnectionPrefix = name + ":";
    s.WorkstationId = name;
    s.SqlServer = books.Server;
    s.SqlLogin = books.Login;
    s.SqlPassword = books.Password;
    s.SqlDatabase = books.Database;
    s.CurrentUserId = 1;
    s.IsSuperUser = true;
    s.CurrentBranchId = 1;
}

void OpenBenchSession(Session& s, const QString& name, const ConnectionSettings& books)
{
    SetBenchLogin(s, name, books);
    // The connection is opened before the fiscal-year lookup that follows reads the books through
    // the session.
    OpenOfficeConnection(s.MainConnectionName(), s.Settings());
    s.CurrentFyear = GetCurrentFyear(s);
    // The working date is the end of the current fiscal year.
    s.WorkingDate = s.CurrentFyearTo;
}

int RunBenchmarks(const std::function<void()>& registerAll)
{
    // Only DbError is caught and reported; any other exception leaves this function.
    try {
        registerAll();
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Text()));
        return 1;
    }
    // The benchmarks run only after every registration has succeeded.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

JournalVoucher BenchReceipt(const QSqlDatabase& db, const QString& remarks)
{
    // The two lowest account codes, ordered, so the same books always give the same pair.
    const auto codes = RowsSql(db, "SELECT Accode FROM Acc ORDER BY Accode LIMIT 2");
    if (codes.size() < 2)
        throw DbError("0", "The books have no two accounts to post on.");
    JournalVoucher v;
    v.Vtype = kReceiptType;
    v.Date = QString::fromUtf8("2081\u00F704\u00F701");
    v.Remarks = remarks;
    v.AccountOf = codes.at(0).at(0).toInt();
    v.BranchId = 1;
    // The debit and the credit are both Rs 100, so the voucher balances.
    v.Lines = {{.Code = codes.at(0).at(0).toInt(), .Debit = Money::FromRupeesChecked(100)},
               {.Code = codes.at(1).at(0).toInt(), .Credit = Money::FromRupeesChecked(100)}};
    return v;
}
