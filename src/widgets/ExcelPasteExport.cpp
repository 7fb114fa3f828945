// Handing a list to the spreadsheet program through the clipboard.
#include "widgets/ExcelPasteExport.h"

#include "core/Prompt.h"
#include "layout/ReportTexts.h"
#include "widgets/SpreadsheetLauncher.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTreeWidget>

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

QList<QStringList> ListRows(const QTreeWidget& list, int step,
                            const std::function<void(int)>& progress)
{
    QList<QStringList> rows;
    rows.reserve(list.topLevelItemCount());
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        QStringList cells;
        for (int c = 0; c < list.columnCount(); ++c)
            cells << item->text(c);
        rows << cells;
        if (progress && step > 0 && (i + 1) % step == 0)
            progress(i + 1);
    }
    return rows;
}
