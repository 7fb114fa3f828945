// Handing a list to the spreadsheet program: the clipboard, and the list's own workbook.
#include "widgets/ExcelPasteExport.h"

#include "core/Prompt.h"
#include "layout/ExportWorkbook.h"
#include "widgets/CaptionProgress.h"
#include "widgets/SpreadsheetFiles.h"
#include "widgets/SpreadsheetLauncher.h"
#include "widgets/WaitCursor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <stdexcept>

namespace {

// Lines written between two looks at the caption: some tens of milliseconds of writing.
constexpr int kProgressStep = 2048;

// The list's workbook among the program's spreadsheet files, the lines written shown in the
// window's caption meanwhile; empty, with the reason, when it could not be written.
QString WrittenWorkbook(const ExportTable& table, QWidget* window, QString& reason)
{
    const WaitCursor wait;
    CaptionProgress progress(window);
    try {
        const QString path = NewSpreadsheetFile(QStringLiteral(".xlsx"));
        reason = WriteExportWorkbook(
            table, path, [&progress](int lines) { progress.ShowRecords(lines); }, kProgressStep);
        return reason.isEmpty() ? path : QString();
    } catch (const std::runtime_error& e) {
        reason = QString::fromStdString(e.what());
        return {};
    }
}

} // namespace

void PutExportOnClipboard(const ExportTable& table)
{
    auto* data = new QMimeData;
    data->setText(table.Text());
    const QByteArray html = table.Html();
    if (!html.isEmpty())
        data->setData(QStringLiteral("text/html"), html);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setMimeData(data);
}

void OpenExcelForPaste()
{
    OpenExcelForPaste(kPasteMessage);
}

void OpenExcelForPaste(const QString& message)
{
    SpreadsheetLauncher& launcher = CurrentSpreadsheetLauncher();
    if (!launcher.IsInstalled()) {
        ShowMessage(kNoSpreadsheetMessage, PromptIcon::Information);
        return;
    }
    // Told before the start: a message shown after it would open behind the spreadsheet.
    ShowMessage(message, PromptIcon::Information);
    if (!launcher.Start())
        ShowMessage(kNoSpreadsheetMessage, PromptIcon::Information);
}

void ExcelPasteExport(const ExportTable& table, QWidget* window)
{
    PutExportOnClipboard(table);
    SpreadsheetLauncher& launcher = CurrentSpreadsheetLauncher();
    if (!launcher.IsInstalled()) {
        ShowMessage(kNoSpreadsheetMessage, PromptIcon::Information);
        return;
    }
    if (!FitsWorkbook(table)) {
        OpenExcelForPaste(kTooLargeMessage);
        return;
    }
    if (const int line = table.LongCellLine(); line >= 0) {
        const QString list = window && !window->windowTitle().isEmpty()
                                 ? QStringLiteral("\"%1\"").arg(window->windowTitle())
                                 : QStringLiteral("the list");
        OpenExcelForPaste(kLongCellMessage.arg(list, QString::number(line + 1)));
        return;
    }
    QString reason;
    const QString file = WrittenWorkbook(table, window, reason);
    if (file.isEmpty()) {
        OpenExcelForPaste(kNotWrittenMessage.arg(reason));
        return;
    }
    ShowMessage(kOpenedMessage, PromptIcon::Information);
    if (!launcher.Open(file))
        ShowMessage(kNoSpreadsheetMessage, PromptIcon::Information);
}
