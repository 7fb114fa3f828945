// The spreadsheet export of a report, timed once per report, engine and size: the report's own
// build, then the export as the window's command makes it (the export table, the clipboard's
// text and HTML, the workbook written), the process's peak memory over the export, and
// LibreOffice Calc converting the workbook headless under a private profile, beside its
// conversion of a tiny workbook (Calc's own start and end; the profile's first start is not
// counted).
#include "ExportCase.h"

#include "layout/ExportWorkbook.h"
#include "layout/ReportTable.h"
#include "widgets/ExcelPasteExport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/resource.h>

#include <cstdio>
#include <map>

const QString kExportCase = QStringLiteral("Export");

namespace {

struct ExportTiming {
    long long Cells = 0;
    double BuildMs = -1, ClipboardMs = -1, WorkbookMs = -1, FileMb = -1;
    double CellsMs = -1;            // the typed cells read alone, as the workbook reads them
    double RssMb = -1, PeakMb = -1; // before the export, and the peak over it
    double CalcStartS = -1, CalcS = -1, CalcPeakMb = -1; // a tiny workbook's, then this one's
    long long CalcLines = 0; // the lines of Calc's CSV: every line of the export
};
// By report, engine and size.
std::map<QString, std::map<QString, std::map<long long, ExportTiming>>> exports;

double Seconds(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double StatusMb(const QByteArray& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

// Starts the peak resident memory again from the present.
void ResetPeak()
{
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// LibreOffice converting the file to CSV headless under the profile: seconds, or -1.
double CalcConversion(const QString& soffice, const QString& profile, const QString& file,
                      const QString& folder)
{
    QProcess calc;
    calc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    calc.start(soffice,
               {"-env:UserInstallation=" + QUrl::fromLocalFile(profile).toString(), "--headless",
                "--norestore", "--convert-to", "csv", "--outdir", folder, file});
    if (!calc.waitForFinished(30 * 60 * 1000) || calc.exitCode() != 0)
        return -1;
    return Seconds(t);
}

// The largest resident memory of any child process waited for so far, in MB.
double ChildrenPeakMb()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void TimeCalc(ExportTiming& timing, const QString& file, const QTemporaryDir& folder)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        return;
    const QString profile = folder.filePath("profile");
    ExportTable tiny;
    tiny.AddLine(QStringList{"1"});
    const QString warmUp = folder.filePath("warm-up.xlsx");
    WriteExportWorkbook(tiny, warmUp);
    CalcConversion(soffice, profile, warmUp, folder.path());
    timing.CalcStartS = CalcConversion(soffice, profile, warmUp, folder.path());
    timing.CalcS = CalcConversion(soffice, profile, file, folder.path());
    timing.CalcPeakMb = ChildrenPeakMb();
    QFile csv(folder.filePath("export.csv"));
    if (csv.open(QIODevice::ReadOnly))
        while (!csv.readLine().isEmpty())
            ++timing.CalcLines;
}

} // namespace

void TimeExport(benchmark::State& state, ReportBooks books, const QString& report)
{
    ExportTiming timing;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        Report r;
        if (report == "TrialBalance")
            BuildTrialBalanceOf(books, r);
        else
            BuildBankCashBookOf(books, r);
        timing.BuildMs = Seconds(t) * 1000;

        timing.RssMb = StatusMb("VmRSS");
        ResetPeak();
        t.start();
        const ExportTable table = ReportExport(r.Columns, r.RowsOrNone());
        PutExportOnClipboard(table);
        timing.ClipboardMs = Seconds(t) * 1000;
        QTemporaryDir folder;
        const QString file = folder.filePath("export.xlsx");
        t.start();
        const QString failed = WriteExportWorkbook(table, file);
        timing.WorkbookMs = Seconds(t) * 1000;
        timing.PeakMb = StatusMb("VmHWM");
        if (!failed.isEmpty()) {
            state.SkipWithError(qPrintable(failed));
            return;
        }
        timing.FileMb = double(QFileInfo(file).size()) / (1024 * 1024);
        t.start();
        for (int line = 0; line < table.LineCount(); ++line)
            timing.Cells += qsizetype(table.Cells(line).size());
        timing.CellsMs = Seconds(t) * 1000;
        TimeCalc(timing, file, folder);
    }
    exports[report][books.Engine][books.Lines] = timing;
    state.counters["build_ms"] = timing.BuildMs;
    state.counters["clipboard_ms"] = timing.ClipboardMs;
    state.counters["workbook_ms"] = timing.WorkbookMs;
    state.counters["calc_s"] = timing.CalcS;
}

void PrintExportTable()
{
    if (exports.empty())
        return;
    std::printf(
        "\nThe spreadsheet export, once: the report's build, the export table with the "
        "clipboard's text and HTML, the workbook written, the typed cells read alone (ms); "
        "resident memory before "
        "the export and its peak over it, the file (MB); LibreOffice Calc converting the "
        "workbook headless and a tiny one (s), its peak memory (MB), the lines of its CSV\n\n"
        "| report | engine | lines | cells | build | clipboard | workbook | cells read | "
        "RSS before | peak | file | Calc | Calc tiny | Calc peak | "
        "Calc lines |\n"
        "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const auto& [report, byEngine] : exports)
        for (const auto& [engine, bySize] : byEngine)
            for (const auto& [lines, t] : bySize)
                std::printf(
                    "| %s | %s | %lld | %lld | %.0f | %.0f | %.0f | %.0f | %.0f | %.0f | %.1f | "
                    "%.1f | %.1f | %.0f | %lld |\n",
                    qPrintable(report), qPrintable(engine), lines, t.Cells, t.BuildMs,
                    t.ClipboardMs, t.WorkbookMs, t.CellsMs, t.RssMb, t.PeakMb, t.FileMb, t.CalcS,
                    t.CalcStartS, t.CalcPeakMb, t.CalcLines);
}
