// How soon the voucher windows are ready in Edit mode on a busy year: the journal window with
// its two pickers filled for the year's 30,000 vouchers of one class, the inventory window with
// its picker filled for the year's 30,000 inventory vouchers, and the purchase-order window with
// the year's 30,000 orders; beside them the pickers' queries alone. Each case starts from a
// window just opened in New mode and ends when Edit mode shows the lists (the events they post
// handled), on the embedded store and on PostgreSQL.
//
// Environment: BENCH_DIR, BENCH_PG_HOST / BENCH_PG_USER / BENCH_PG_PASSWORD as for the posting
// benchmark; BENCH_PICKER_VOUCHERS (default 30000) vouchers of each kind in the current year,
// BENCH_PICKER_HISTORY (default 1000000) journal lines of the books before the current year is
// cut down. Books are generated once and kept for later runs.
#include "BenchSupport.h"
#include "SyntheticBooks.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/OfficeSchema.h"
#include "db/Server.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "inventory/InventoryLoading.h"
#include "inventory/windows/InventoryVoucherWindow.h"
#include "inventory/windows/PurchaseOrderWindow.h"
#include "support/RecordingPrompt.h"
#include "vouchers/VoucherLoading.h"
#include "vouchers/windows/JournalWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>

namespace {

const QString kBlankDate = QString::fromUtf8("====\u00F7==\u00F7==");

// Books of a long history whose last (current) year holds `vouchers` journal vouchers of class
// A, as many two-line inventory vouchers and as many two-line purchase orders: the synthetic
// books with `historyLines` journal lines and a third as many inventory lines over three years,
// the current year then cut down to its first vouchers of each kind.
ConnectionSettings PreparePickerBooks(ConnectionSettings server, int vouchers,
                                      long long historyLines)
{
    server.Database = QString("VjPickerBench_%1_%2").arg(vouchers).arg(historyLines);
    auto srv = Server::For(server, "picker-bench-catalog");
    const bool existed = srv->Exists(server.Database);
    server.Database = srv->CreateDatabase(server.Database);
    CloseConnection("picker-bench-catalog");
    {
        const QSqlDatabase db = OpenOfficeConnection("picker-bench-prepare", server);
        if (!existed || ScalarSql(db, "SELECT count(*) FROM PO").toInt() < 2 * vouchers) {
            std::fprintf(stderr, "generating a year of %d vouchers in %s on %s ...\n", vouchers,
                         qPrintable(server.Database), qPrintable(server.Server));
            CreateStartingSchema(db);
            for (const char* table :
                 {"Master", "Acc", "SubLedger", "Ledger", "\"Default\"", "YearSetting", "PO"})
                ExecSql(db, QString("DELETE FROM ") + table);
            const long long lines = std::max(historyLines, 6LL * vouchers);
            GenerateBooks(db, {2000, lines, 200, std::max(lines / 3, 3LL * vouchers)});
            // Journal vouchers are numbered from 2, inventory vouchers from 1,000,000.
            RunSql(db,
                   "DELETE FROM Master WHERE Fyear = 3 AND ((Status = 'JV' AND Voucher_No > ?) "
                   "OR (Status = 'SP' AND Voucher_No >= ?))",
                   {vouchers + 1, 1000000 + vouchers});
            RunSql(db,
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                   "INSERT INTO PO (SN, PNo, Date, Code, Qty, Unit, Rate, Amount, UID, Fyear, "
                   "Description, Remarks, SID) SELECT i, (i + 1) / 2, CAST(? AS varchar(10)), "
                   "100001, 2, 'pcs', 10, 20, 1, 3, '===', '===', 1 FROM n",
                   {2 * vouchers, QString::fromUtf8("2081\u00F704\u00F701")});
            ExecSql(db, "ANALYZE");
        }
    }
    CloseConnection("picker-bench-prepare");
    return server;
}

// Chooses an entry of a filter box as a user does.
void Choose(QComboBox* box, const QString& text)
{
    box->setCurrentText(text);
    emit box->activated(box->currentIndex());
}

// Times `ready` on a window opened and loaded for each iteration (opening is not timed) and
// checks that the picker it fills holds `expected` entries.
template <typename W>
void TimeEditMode(benchmark::State& state, Session& session,
                  const std::function<QComboBox*(W&)>& ready, int expected)
{
    RecordingPrompt prompt;
    int listed = 0;
    for (auto _ : state) {
        auto w = std::make_unique<W>(session);
        w->LoadWindow();
        w->show();
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        QComboBox* picker = ready(*w);
        QApplication::processEvents();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        listed = picker->count();
    }
    state.counters["listed"] = listed;
    if (!prompt.Shown.isEmpty())
        state.SkipWithError(qPrintable(prompt.Shown.join(" / ")));
    else if (listed != expected)
        state.SkipWithError(qPrintable(QString("%1 listed, not %2").arg(listed).arg(expected)));
}

// The current year's journal vouchers of class A in the books. The synthetic books number a few
// vouchers of other kinds among the first journal numbers, so the year cut down to its first
// `vouchers` numbers holds slightly fewer.
int JournalVouchers(Session* session)
{
    return ScalarSql(session->MainConnection(),
                     "SELECT count(DISTINCT Voucher_No) FROM Master WHERE Fyear = ? AND VC = 'A' "
                     "AND Status = 'JV'",
                     {session->CurrentFyear})
        .toInt();
}

// Edit, then the filter type, as a user opens a voucher of the year.
void JournalEditMode(benchmark::State& state, Session* session, int)
{
    TimeEditMode<JournalWindow>(
        state, *session,
        [](JournalWindow& w) {
            w.Option2->click();
            Choose(w.TxtVtype, "Journal-A");
            return w.cmbVoucher;
        },
        JournalVouchers(session));
}

void InventoryEditMode(benchmark::State& state, Session* session, int vouchers)
{
    TimeEditMode<InventoryVoucherWindow>(
        state, *session,
        [](InventoryVoucherWindow& w) {
            w.Option2->click();
            Choose(w.TxtVType, kAllTypes);
            return w.cmbVoucher;
        },
        vouchers);
}

void PurchaseOrderEditMode(benchmark::State& state, Session* session, int vouchers)
{
    TimeEditMode<PurchaseOrderWindow>(
        state, *session,
        [](PurchaseOrderWindow& w) {
            w.Option2->click();
            return w.cmbVoucher;
        },
        vouchers);
}

// The queries alone.
void JournalPickerQuery(benchmark::State& state, Session* session, int)
{
    const int vouchers = JournalVouchers(session);
    qsizetype listed = 0;
    try {
        for (auto _ : state)
            listed =
                LoadVoucherNo(session->MainConnection(), *session, kBlankDate, 'A').Numbers.size();
    } catch (const DbError& e) {
        state.SkipWithError(qPrintable(e.Text()));
    }
    if (listed != vouchers)
        state.SkipWithError("the journal query lists another number of vouchers");
}

void InventoryPickerQuery(benchmark::State& state, Session* session, int vouchers)
{
    qsizetype listed = 0;
    try {
        for (auto _ : state)
            listed =
                Inventory::LoadVoucherNo(session->MainConnection(), *session, kAllTypes, kBlankDate)
                    .size();
    } catch (const DbError& e) {
        state.SkipWithError(qPrintable(e.Text()));
    }
    if (listed != vouchers)
        state.SkipWithError("the inventory query lists another number of vouchers");
}

void Register(const QString& engine, Session* session, int vouchers)
{
    using Case = void (*)(benchmark::State&, Session*, int);
    const std::pair<const char*, Case> windows[] = {
        {"JournalEditMode", JournalEditMode},
        {"InventoryEditMode", InventoryEditMode},
        {"PurchaseOrderEditMode", PurchaseOrderEditMode}};
    for (const auto& [name, run] : windows)
        benchmark::RegisterBenchmark(
            qPrintable(QString("%1/%2/%3").arg(name, engine).arg(vouchers)), run, session, vouchers)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    const std::pair<const char*, Case> queries[] = {{"JournalPickerQuery", JournalPickerQuery},
                                                    {"InventoryPickerQuery", InventoryPickerQuery}};
    for (const auto& [name, run] : queries)
        benchmark::RegisterBenchmark(
            qPrintable(QString("%1/%2/%3").arg(name, engine).arg(vouchers)), run, session, vouchers)
            ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    // The windows are made on the offscreen platform unless another one is asked for.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    StartBench(&argc, argv);
    const int vouchers = BenchEnv("BENCH_PICKER_VOUCHERS", "30000").toInt();
    const long long history = BenchEnv("BENCH_PICKER_HISTORY", "1000000").toLongLong();
    std::deque<Session> sessions;
    return RunBenchmarks([&] {
        for (const BenchServer& server : BenchServers()) {
            Session& s = sessions.emplace_back();
            OpenBenchSession(s, "picker-" + server.Engine,
                             PreparePickerBooks(server.Settings, vouchers, history));
            Register(server.Engine, &s, vouchers);
        }
    });
}
