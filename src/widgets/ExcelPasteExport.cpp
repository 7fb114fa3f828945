// Handing a list to the spreadsheet program through the clipboard.
#include "widgets/ExcelPasteExport.h"

#include "core/Prompt.h"
#include "widgets/SpreadsheetLauncher.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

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
    SpreadsheetLauncher& launcher = CurrentSpreadsheetLauncher();
    if (!launcher.IsInstalled()) {
        ShowMessage(kNoSpreadsheetMessage, PromptIcon::Information);
        return;
    }
    // Told before the start: a message shown after it would open behind the spreadsheet.
    ShowMessage(kPasteMessage, PromptIcon::Information);
    if (!launcher.Start())
        ShowMessage(kNoSpreadsheetMessage, PromptIcon::Information);
}

void ExcelPasteExport(const ExportTable& table)
{
    PutExportOnClipboard(table);
    OpenExcelForPaste();
}
