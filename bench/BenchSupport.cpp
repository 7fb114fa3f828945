// What the benchmark programs share.
#include "BenchSupport.h"

#include "app/FiscalYears.h"
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/ProcessMemory.h"
#include "db/Session.h"
#include "shell/SchemaRegistration.h"

#include <cstdlib>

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
    return v && *v ? QString::fromLocal8Bit(v) : fallback;
}

QList<long long> BenchSizes(const QString& fallback)
{
    QList<long long> sizes;
    for (const QString& s : BenchEnv("BENCH_SIZES", fallback).split(','))
        sizes << s.toLongLong();
    return sizes;
}

std::vector<BenchServer> BenchServers()
{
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
    OpenOfficeConnection(s.MainConnectionName(), s.Settings());
    s.CurrentFyear = GetCurrentFyear(s);
    s.WorkingDate = s.CurrentFyearTo;
}

int RunBenchmarks(const std::function<void()>& registerAll)
{
    try {
        registerAll();
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Text()));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
