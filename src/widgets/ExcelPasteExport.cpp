// Handing a list to the spreadsheet program through the clipboard.
#include "widgets/ExcelPasteExport.h"

#include "core/Prompt.h"
#include "layout/ReportTexts.h"
#include "widgets/SpreadsheetLauncher.h"

#include <QClipboard>
#include <QGuiApplication>

QString BuildExportText(const QStringList& captions, const QList<QStringList>& rows)
{
    QStringList lines;
    lines << captions.join('\t');
    for (const QStringList& row : rows)
        lines << ExportLine(row);
    return lines.join("\r\n");
}

void PutExportOnClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

void OpenExcelForPaste()
{
    SpreadsheetLauncher& launcher = CurrentSpreadsheetLauncher();
    if (launcher.IsInstalled() && launcher.Start())
        ShowMessage(kPasteMessage, PromptIcon::Information);
    else
        ShowMessage(kNoSpreadsheetMessage, PromptIcon::Information);
}

void ExcelPasteExport(const QStringList& captions, const QList<QStringList>& rows)
{
    PutExportOnClipboard(BuildExportText(captions, rows));
    OpenExcelForPaste();
}
