// Handing a list to the spreadsheet program: the list goes on the clipboard as text (TAB
// between columns, CR LF between lines, none after the last), the spreadsheet program starts
// and the user is told to paste with Ctrl+V.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QTreeWidget;

// The caption line, then one line per row, cells as displayed.
QString BuildExportText(const QStringList& captions, const QList<QStringList>& rows);

// Clears the clipboard and puts the text on it.
void PutExportOnClipboard(const QString& text);

// Starts the spreadsheet program and tells the user to paste; when there is none, says that
// the data waits on the clipboard.
void OpenExcelForPaste();

// The rows of a list view, cells as displayed. When given, progress is told the count of rows
// read after every `step` rows (a long list's caption counts them).
QList<QStringList> ListRows(const QTreeWidget& list, int step = 0,
                            const std::function<void(int)>& progress = {});

// The export command of a list window: text, clipboard, spreadsheet program.
void ExcelPasteExport(const QStringList& captions, const QList<QStringList>& rows);

inline const QString kPasteMessage = "Press [CTRL+V] key to paste the data.";
inline const QString kNoSpreadsheetMessage =
    "No spreadsheet program is installed. The data is on the clipboard: press [CTRL+V] to "
    "paste it into another program.";
