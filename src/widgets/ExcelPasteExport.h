// Handing a list to the spreadsheet program: the list goes on the clipboard as text (TAB
// between columns, CR LF between lines, none after the last) and beside it as an HTML table,
// which a spreadsheet pastes as typed cells (layout/ExportTable.h); the user is told to paste
// with Ctrl+V, and then the spreadsheet program starts.
#pragma once

#include "layout/ExportTable.h"

#include <QString>

// Clears the clipboard and puts the export on it: its text and its HTML (when it has one).
void PutExportOnClipboard(const ExportTable& table);

// Tells the user to paste, then starts the spreadsheet program; when there is none, says that
// the data waits on the clipboard.
void OpenExcelForPaste();

// The export command of a list window: clipboard, then the spreadsheet program.
void ExcelPasteExport(const ExportTable& table);

inline const QString kPasteMessage = "Press [CTRL+V] key to paste the data.";
inline const QString kNoSpreadsheetMessage =
    "No spreadsheet program is installed. The data is on the clipboard: press [CTRL+V] to "
    "paste it into another program.";
