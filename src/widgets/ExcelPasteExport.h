// Handing a list to the spreadsheet program: the list goes on the clipboard as text (TAB
// between columns, CR LF between lines, none after the last), the spreadsheet program starts
// and the user is told to paste with Ctrl+V.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The caption line, then one line per row, cells as displayed.
QString BuildExportText(const QStringList& captions, const QList<QStringList>& rows);

// Clears the clipboard and puts the text on it.
void PutExportOnClipboard(const QString& text);

// Starts the spreadsheet program and tells the user to paste; when there is none, says that
// the data waits on the clipboard.
void OpenExcelForPaste();

// The export command of a list window: text, clipboard, spreadsheet program.
void ExcelPasteExport(const QStringList& captions, const QList<QStringList>& rows);

inline const QString kPasteMessage = "Press [CTRL+V] key to paste the data.";
inline const QString kNoSpreadsheetMessage =
    "No spreadsheet program is installed. The data is on the clipboard: press [CTRL+V] to "
    "paste it into another program.";
