// The spreadsheet export of a report, timed once per report, engine and size: the report's own
// build, then the export as the window's command makes it (the window's export table, the
// clipboard's text and HTML, the workbook written as the window writes it), the process's peak
// memory over the export, then the workbook against the same typed cells written by
// libxlsxwriter alone, in pairs, and LibreOffice Calc converting the workbook headless under a
// private profile, beside its conversion of a tiny workbook (Calc's own start and end; the
// profile's first start is not counted), with Calc's own peak memory for both.
#include "ExportCase.h"

#include "BenchSupport.h"

#include "layout/ExportWorkbook.h"
#include "layout/ReportTable.h"
#include "reports/BankCashBook.h"
#include "text/LegacyText.h"
#include "widgets/ExcelPasteExport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

const QString kExportCase = QStringLiteral("Export");

namespace {

struct ExportTiming {
    long long Cells = 0, LineBreaks = 0; // the cells, and those holding a line break
    double BuildMs = -1, TableMs = -1, ClipboardMs = -1, WorkbookMs = -1, FileMb = -1;
    double RssMb = -1, PeakMb = -1; // before the export, and the peak over it
    // The pairs' workbook and libxlsxwriter-alone times, in the order run.
    std::vector<double> PairWorkbookMs, PairAloneMs;
    double CalcStartS = -1, CalcS = -1;           // a tiny workbook's, then this one's
    double CalcStartPeakMb = -1, CalcPeakMb = -1; // and Calc's own peak memory for each
    long long CalcLines = 0;                // the lines of Calc's CSV: every line of the export
    double LoadBefore = -1, LoadAfter = -1; // the one-minute load average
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

// LibreOffice converting the file to CSV headless under the profile: seconds, or -1; and its
// peak resident memory in MB (-1 unknown), as GNU time reads it from the processes it waited
// for. The benchmark cannot read that peak itself: a child's peak (getrusage) starts from this
// process's own memory at the fork, about 430 MB after a large export.
double CalcConversion(const QString& soffice, const QString& profile, const QString& file,
                      const QString& folder, double& peakMb)
{
    const QString time = QStandardPaths::findExecutable("time");
    const QString peakFile = folder + "/calc-peak";
    const QString profileArgument =
        "-env:UserInstallation=" + QUrl::fromLocalFile(profile).toString();
    QStringList arguments = {profileArgument, "--headless", "--norestore", "--convert-to",
                             "csv",           "--outdir",   folder,        file};
    if (!time.isEmpty())
        arguments = QStringList{"-f", "%M", "-o", peakFile, soffice} + arguments;
    QProcess calc;
    calc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    calc.start(time.isEmpty() ? soffice : time, arguments);
    const bool done = calc.waitForFinished(30 * 60 * 1000) && calc.exitCode() == 0;
    const double seconds = Seconds(t);
    QFile peak(peakFile);
    bool read = false;
    const double kb = peak.open(QIODevice::ReadOnly) ? peak.readAll().trimmed().toDouble(&read) : 0;
    peakMb = read ? kb / 1024 : -1;
    QFile::remove(peakFile);
    return done ? seconds : -1;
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
    CalcConversion(soffice, profile, warmUp, folder.path(), timing.CalcStartPeakMb);
    timing.CalcStartS =
        CalcConversion(soffice, profile, warmUp, folder.path(), timing.CalcStartPeakMb);
    timing.CalcS = CalcConversion(soffice, profile, file, folder.path(), timing.CalcPeakMb);
    QFile csv(folder.filePath("export.csv"));
    if (csv.open(QIODevice::ReadOnly))
        while (!csv.readLine().isEmpty())
            ++timing.CalcLines;
}

// The one-minute load average.
double Load()
{
    QFile file("/proc/loadavg");
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toDouble() : -1;
}

// A typed cell as libxlsxwriter takes it, converted before the timing.
struct PlainCell {
    lxw_row_t Row;
    lxw_col_t Column;
    bool Number;
    double Value;
    std::string Text;
    size_t Format;
};

// The table's typed cells with the formats they need (a number format and a font each), as a
// bare libxlsxwriter program would hold them.
struct PlainSheet {
    std::vector<PlainCell> Cells;
    std::vector<std::pair<std::string, std::string>> Formats;
    std::vector<std::pair<lxw_col_t, double>> WidthsPx;
};

PlainSheet PlainCells(const ExportTable& table)
{
    PlainSheet sheet;
    std::map<std::pair<std::string, std::string>, size_t> formats;
    for (int c = 0; c < table.ColumnCount(); ++c)
        if (table.ColumnWidthTwips(c) > 0)
            sheet.WidthsPx.emplace_back(lxw_col_t(c), table.ColumnWidthTwips(c) / 15);
    table.ForEachCell([&](int line, int c, const ExportCellView& cell) {
        const bool number = cell.Type == ExportCellType::Number;
        const std::pair<std::string, std::string> format{
            number ? cell.NumberFormat->toStdString() : std::string("@"),
            !number && cell.Script == TextScript::Legacy ? LegacyFontName.toStdString()
                                                         : std::string()};
        const auto [found, added] = formats.try_emplace(format, sheet.Formats.size());
        if (added)
            sheet.Formats.push_back(format);
        sheet.Cells.push_back({lxw_row_t(line), lxw_col_t(c), number, cell.Value,
                               number ? std::string() : cell.Text.toUtf8().toStdString(),
                               found->second});
    });
    return sheet;
}

// The cells written by libxlsxwriter alone, in the mode and with the formats of the export's
// writer: milliseconds, or -1 when the library failed.
double WriteAlone(const PlainSheet& sheet, const QString& path, const QString& tmpFolder)
{
    QElapsedTimer t;
    t.start();
    const QByteArray file = QFile::encodeName(path), tmp = QFile::encodeName(tmpFolder);
    lxw_workbook_options options = {.constant_memory = LXW_TRUE,
                                    .tmpdir = const_cast<char*>(tmp.constData()),
                                    .use_zip64 =
                                        sheet.Cells.size() > 10'000'000 ? LXW_TRUE : LXW_FALSE};
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    if (!book)
        return -1;
    lxw_worksheet* ws = workbook_add_worksheet(book, nullptr);
    std::vector<lxw_format*> formats;
    for (const auto& [number, font] : sheet.Formats) {
        lxw_format* format = workbook_add_format(book);
        format_set_num_format(format, number.c_str());
        if (!font.empty())
            format_set_font_name(format, font.c_str());
        formats.push_back(format);
    }
    for (const auto& [column, px] : sheet.WidthsPx)
        worksheet_set_column_pixels(ws, column, column, uint32_t(px), nullptr);
    lxw_error error = LXW_NO_ERROR;
    for (const PlainCell& cell : sheet.Cells) {
        error = cell.Number ? worksheet_write_number(ws, cell.Row, cell.Column, cell.Value,
                                                     formats[cell.Format])
                            : worksheet_write_string(ws, cell.Row, cell.Column, cell.Text.c_str(),
                                                     formats[cell.Format]);
        if (error != LXW_NO_ERROR)
            break;
    }
    const lxw_error closed = workbook_close(book);
    return error == LXW_NO_ERROR && closed == LXW_NO_ERROR ? Seconds(t) * 1000 : -1;
}

// The window's workbook, written as its export writes it (the lines told every 2,048).
double WriteAsTheWindow(const ExportTable& table, const QString& path, QString& failed)
{
    QElapsedTimer t;
    t.start();
    failed = WriteExportWorkbook(
        table, path, [](int) {}, 2048);
    return Seconds(t) * 1000;
}

// The median of the values (none: -1).
double Median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

void TimeExport(benchmark::State& state, ReportBooks books, const QString& report)
{
    ExportTiming timing;
    const int pairs = std::max(1, BenchEnv("BENCH_EXPORT_PAIRS", "3").toInt());
    for (auto _ : state) {
        timing.LoadBefore = Load();
        QElapsedTimer t;
        t.start();
        Report r;
        if (report == "TrialBalance")
            BuildTrialBalanceOf(books, r);
        else
            BuildBankCashBookOf(books, r);
        timing.BuildMs = Seconds(t) * 1000;

        // As the windows export: the bank cash book's own table, any other report's rows.
        timing.RssMb = StatusMb("VmRSS");
        ResetPeak();
        t.start();
        const ExportTable table =
            report == "TrialBalance" ? ReportExport(r.Columns, r.RowsOrNone()) : CashBookExport(r);
        timing.TableMs = Seconds(t) * 1000;
        t.start();
        PutExportOnClipboard(table);
        timing.ClipboardMs = Seconds(t) * 1000;
        QTemporaryDir folder;
        const QString file = folder.filePath("export.xlsx");
        QString failed;
        timing.WorkbookMs = WriteAsTheWindow(table, file, failed);
        timing.PeakMb = StatusMb("VmHWM");
        if (!failed.isEmpty()) {
            state.SkipWithError(qPrintable(failed));
            return;
        }
        timing.FileMb = double(QFileInfo(file).size()) / (1024 * 1024);
        for (int line = 0; line < table.LineCount(); ++line)
            for (const ExportCell& cell : table.Cells(line)) {
                ++timing.Cells;
                timing.LineBreaks += cell.Text.contains('\n') ? 1 : 0;
            }

        // Pairs, one after the other: the export's writer, then libxlsxwriter alone.
        const PlainSheet plain = PlainCells(table);
        const QString again = folder.filePath("again.xlsx"), alone = folder.filePath("alone.xlsx");
        for (int p = 0; p < pairs; ++p) {
            timing.PairWorkbookMs.push_back(WriteAsTheWindow(table, again, failed));
            timing.PairAloneMs.push_back(WriteAlone(plain, alone, folder.path()));
            QFile::remove(again);
            QFile::remove(alone);
        }
        TimeCalc(timing, file, folder);
        timing.LoadAfter = Load();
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
        "\nThe spreadsheet export, once: the report's build, the window's export table, the "
        "clipboard's text and HTML, the workbook written as the window writes it (ms); resident "
        "memory before the export and its peak over it, the file (MB); then the pairs, one after "
        "the other, of the export's workbook and libxlsxwriter alone on the same typed cells "
        "(ms, and their ratio min / median / max); LibreOffice Calc converting the workbook "
        "headless and a tiny one (s), its own peak memory for each (MB), the lines of its CSV; the "
        "cells with a line break; the one-minute load before and after\n\n"
        "| report | engine | lines | cells | build | table | clipboard | workbook | RSS before | "
        "peak | file | pairs: workbook | alone | ratio | Calc | Calc tiny | Calc peak | Calc tiny "
        "peak | Calc lines | line breaks | load |\n"
        "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|---|---|---:|---:|---:|---:|"
        "---:|---:|---|\n");
    const auto list = [](const std::vector<double>& values) {
        QStringList texts;
        for (double v : values)
            texts << QString::number(v, 'f', 0);
        return texts.join(", ");
    };
    for (const auto& [report, byEngine] : exports)
        for (const auto& [engine, bySize] : byEngine)
            for (const auto& [lines, t] : bySize) {
                std::vector<double> ratios;
                for (size_t p = 0; p < t.PairWorkbookMs.size(); ++p)
                    if (t.PairAloneMs[p] > 0)
                        ratios.push_back(t.PairWorkbookMs[p] / t.PairAloneMs[p]);
                std::sort(ratios.begin(), ratios.end());
                const QString ratio = ratios.empty() ? QString("-")
                                                     : QString("%1 / %2 / %3")
                                                           .arg(ratios.front(), 0, 'f', 2)
                                                           .arg(Median(ratios), 0, 'f', 2)
                                                           .arg(ratios.back(), 0, 'f', 2);
                std::printf(
                    "| %s | %s | %lld | %lld | %.0f | %.0f | %.0f | %.0f | %.0f | %.0f | "
                    "%.1f | %s | %s | %s | %.1f | %.1f | %.0f | %.0f | %lld | %lld | %.1f -> "
                    "%.1f |\n",
                    qPrintable(report), qPrintable(engine), lines, t.Cells, t.BuildMs, t.TableMs,
                    t.ClipboardMs, t.WorkbookMs, t.RssMb, t.PeakMb, t.FileMb,
                    qPrintable(list(t.PairWorkbookMs)), qPrintable(list(t.PairAloneMs)),
                    qPrintable(ratio), t.CalcS, t.CalcStartS, t.CalcPeakMb, t.CalcStartPeakMb,
                    t.CalcLines, t.LineBreaks, t.LoadBefore, t.LoadAfter);
            }
}
