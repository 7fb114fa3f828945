// The export as a spreadsheet file: one sheet of the table's typed cells, written row by row so
// that the memory it takes stays the same at any size.
#pragma once

#include "layout/ExportTable.h"

#include <QString>

#include <functional>

// The most rows and columns of a sheet (the file format's own limits).
inline constexpr int kMostWorkbookRows = 1048576;
inline constexpr int kMostWorkbookColumns = 16384;

// Whether the table fits one sheet.
bool FitsWorkbook(const ExportTable& table);

// Writes the table as an .xlsx workbook of one sheet at path, owner only (its folder also holds the
// writer's temporary files): figures as numbers in their formats, every other cell as text (a code
// keeps its zeros, a text its leading spaces), legacy texts in the legacy font, the columns in the
// report's widths. Gives an empty string, or why the file could not be written, in the
// program's words (then no file is left at path): a list larger than a sheet, a line with a cell
// longer than a cell holds, a full disk. written, when given, is told the lines written after
// every `step`.
QString WriteExportWorkbook(const ExportTable& table, const QString& path,
                            const std::function<void(int)>& written = {}, int step = 0);

// Why a list with a cell longer than a spreadsheet's cell holds is not written: its line (from 0).
QString LongCellReason(int line);
