// The spreadsheet export of a report on the report benchmark's books: its build, the clipboard
// (text and HTML), the workbook, the memory they take, and LibreOffice Calc opening the workbook.
#pragma once

#include "ReportCases.h"

#include <benchmark/benchmark.h>

#include <QString>

// The name of the export's cases (BENCH_REPORTS): "Export".
extern const QString kExportCase;

// Times the export of the report ("TrialBalance" or "BankCashBook") once, then
// BENCH_EXPORT_PAIRS (default 3) pairs of its workbook and libxlsxwriter alone.
void TimeExport(benchmark::State& state, ReportBooks books, const QString& report);

// The table of every export timed.
void PrintExportTable();
