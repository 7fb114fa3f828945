// The export as an .xlsx workbook, through libxlsxwriter in its constant-memory mode: each row
// goes to a temporary file once the next begins, and texts are written in the row (no table of
// shared strings grows in memory). Formats must exist before the cells that use them.
#include "layout/ExportWorkbook.h"

#include "core/AppFolder.h"
#include "text/LegacyText.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <xlsxwriter.h>

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr int kTwipsPerPixel = 15; // 1/96 inch
// A wider sheet's XML may pass 4 GB, which a zip holds only with its 64-bit extensions.
constexpr qsizetype kZip64Cells = 10'000'000;

// A workbook being written; closed (and so written out) at the latest when it goes.
class XlsxWorkbook {
public:
    XlsxWorkbook(const QString& path, const QString& tmpFolder, bool zip64)
        : path_(QFile::encodeName(path)), tmpFolder_(QFile::encodeName(tmpFolder))
    {
        lxw_workbook_options options = {.constant_memory = LXW_TRUE,
                                        .tmpdir = tmpFolder_.data(),
                                        .use_zip64 = zip64 ? LXW_TRUE : LXW_FALSE};
        workbook_ = workbook_new_opt(path_.constData(), &options);
        if (workbook_)
            sheet_ = workbook_add_worksheet(workbook_, nullptr);
    }
    ~XlsxWorkbook() { Close(); }
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    bool IsOpen() const { return workbook_ && sheet_; }
    lxw_worksheet* Sheet() const { return sheet_; }

    // The format of a text in its script's font.
    lxw_format* TextFormat(TextScript script)
    {
        lxw_format*& format = textFormats_[script == TextScript::Legacy ? 1 : 0];
        if (!format)
            format = Format(QStringLiteral("@"), FontOf(script));
        return format;
    }

    // The format of a number in the sheet's font. A table's cells share their formats' texts,
    // so that one is found by where its text lies (kept here, so that no other text takes its
    // place) before the texts are compared.
    lxw_format* NumberFormat(const QString& numberFormat)
    {
        for (const auto& [text, format] : numberFormats_)
            if (text.constData() == numberFormat.constData())
                return format;
        lxw_format* format = Format(numberFormat, {});
        numberFormats_.emplace_back(numberFormat, format);
        return format;
    }

private:
    static QString FontOf(TextScript script)
    {
        return script == TextScript::Legacy ? LegacyFontName : QString();
    }

    // The format of a cell in the number format ("@" for a text) and font (empty: the sheet's).
    lxw_format* Format(const QString& numberFormat, const QString& font)
    {
        auto [found, added] = formats_.try_emplace({numberFormat, font}, nullptr);
        if (added) {
            found->second = workbook_add_format(workbook_);
            format_set_num_format(found->second, numberFormat.toUtf8().constData());
            if (!font.isEmpty())
                format_set_font_name(found->second, font.toUtf8().constData());
        }
        return found->second;
    }

public:
    // Writes the file out and frees the workbook.
    lxw_error Close()
    {
        lxw_workbook* workbook = std::exchange(workbook_, nullptr);
        return workbook ? workbook_close(workbook) : LXW_NO_ERROR;
    }

private:
    QByteArray path_;
    QByteArray tmpFolder_;
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::map<std::pair<QString, QString>, lxw_format*> formats_;
    lxw_format* textFormats_[2] = {};
    std::vector<std::pair<QString, lxw_format*>> numberFormats_;
};

// A figure keeps the sheet's font, as in the clipboard's HTML; a text takes its script's.
lxw_error WriteCell(XlsxWorkbook& book, lxw_row_t row, lxw_col_t column, const ExportCellView& cell)
{
    switch (cell.Type) {
    case ExportCellType::Empty:
        return LXW_NO_ERROR;
    case ExportCellType::Number:
        return worksheet_write_number(book.Sheet(), row, column, cell.Value,
                                      book.NumberFormat(*cell.NumberFormat));
    case ExportCellType::Text:
        return worksheet_write_string(book.Sheet(), row, column, cell.Text.toUtf8().constData(),
                                      book.TextFormat(cell.Script));
    }
    return LXW_NO_ERROR;
}

lxw_error WriteColumnWidths(XlsxWorkbook& book, const ExportTable& table)
{
    for (int c = 0; c < table.ColumnCount(); ++c) {
        const int twips = table.ColumnWidthTwips(c);
        if (twips <= 0)
            continue;
        const lxw_error error = worksheet_set_column_pixels(
            book.Sheet(), lxw_col_t(c), lxw_col_t(c), uint32_t(twips / kTwipsPerPixel), nullptr);
        if (error != LXW_NO_ERROR)
            return error;
    }
    return LXW_NO_ERROR;
}

lxw_error WriteCells(XlsxWorkbook& book, const ExportTable& table,
                     const std::function<void(int)>& written, int step)
{
    lxw_error error = WriteColumnWidths(book, table);
    int lines = 0; // the lines written before the present one
    table.ForEachCell([&](int line, int c, const ExportCellView& cell) {
        for (; lines < line; ++lines)
            if (written && step > 0 && (lines + 1) % step == 0)
                written(lines + 1);
        if (error == LXW_NO_ERROR)
            error = WriteCell(book, lxw_row_t(line), lxw_col_t(c), cell);
    });
    return error;
}

// The writer's error in the program's words (the library's own name another spreadsheet).
QString Failure(lxw_error error, const QString& folder)
{
    if (error == LXW_ERROR_MEMORY_MALLOC_FAILED)
        return QStringLiteral("there was not enough memory");
    return QStringLiteral("the folder %1 could not be written; the disk may be full").arg(folder);
}

} // namespace

bool FitsWorkbook(const ExportTable& table)
{
    return table.LineCount() <= kMostWorkbookRows && table.ColumnCount() <= kMostWorkbookColumns;
}

QString LongCellReason(int line)
{
    return QStringLiteral("line %1 has a cell of more than %2 characters, the most a spreadsheet "
                          "cell holds")
        .arg(line + 1)
        .arg(QLocale(QLocale::English).toString(ExportTable::kMostCellCharacters));
}

QString WriteExportWorkbook(const ExportTable& table, const QString& path,
                            const std::function<void(int)>& written, int step)
{
    if (!FitsWorkbook(table))
        return QStringLiteral("the list is larger than a sheet");
    if (table.LongCellLine() >= 0)
        return LongCellReason(table.LongCellLine());
    try {
        CreatePrivateFile(path); // the writer's fopen keeps the owner-only mode
    } catch (const std::runtime_error& e) {
        return QString::fromStdString(e.what());
    }
    const qsizetype cells = qsizetype(table.LineCount()) * table.ColumnCount();
    const QString folder = QFileInfo(path).absolutePath();
    XlsxWorkbook book(path, folder, cells > kZip64Cells);
    if (!book.IsOpen()) {
        QFile::remove(path);
        return Failure(LXW_ERROR_CREATING_XLSX_FILE, folder);
    }
    const lxw_error cellsError = WriteCells(book, table, written, step);
    const lxw_error closed = book.Close();
    const lxw_error error = cellsError != LXW_NO_ERROR ? cellsError : closed;
    if (error == LXW_NO_ERROR)
        return {};
    QFile::remove(path);
    return Failure(error, folder);
}
