// Handing a list to the spreadsheet program. The list goes on the clipboard as text (TAB between
// columns, CR LF between lines, none after the last) and beside it as an HTML table, which a
// spreadsheet pastes as typed cells (layout/ExportTable.h). It is also written as a spreadsheet
// file of its typed cells (layout/ExportWorkbook.h) among the program's own files
// (widgets/SpreadsheetFiles.h), and the spreadsheet program opens it as a new workbook. The user
// is told before the spreadsheet starts.
#pragma once

#include "layout/ExportTable.h"

#include <QString>
#include <QWidget>

// Clears the clipboard and puts the export on it: its text and its HTML (when it has one).
void PutExportOnClipboard(const ExportTable& table);

// Tells the user the message (by default, to paste), then starts the spreadsheet program empty;
// when there is none, says that the data waits on the clipboard.
void OpenExcelForPaste();
void OpenExcelForPaste(const QString& message);

// The export command of a list window: the clipboard, then the list opened in the spreadsheet
// program, the lines written shown in the window's caption (when there is one) while the file is
// written. A list larger than a sheet, one with a cell longer than a spreadsheet's cell holds
// (told with the window's caption and the line) or one whose file cannot be written is left on
// the clipboard for a paste.
void ExcelPasteExport(const ExportTable& table, QWidget* window = nullptr);

inline const QString kPasteMessage = "Press [CTRL+V] key to paste the data.";
inline const QString kOpenedMessage =
    "The list opens in the spreadsheet program as a new workbook. It is also on the clipboard: "
    "press [CTRL+V] to paste it elsewhere.";
inline const QString kTooLargeMessage =
    "The list has more lines than a spreadsheet holds (1,048,576), so it is not opened in the "
    "spreadsheet program. It is on the clipboard: press [CTRL+V] to paste it.";
// With the list (its window's caption in quotes, or "the list") and the line (from 1).
inline const QString kLongCellMessage =
    "Line %2 of %1 has a cell of more than 32,767 characters, more than a spreadsheet cell "
    "holds, so the list is not opened in the spreadsheet program. It is on the clipboard: press "
    "[CTRL+V] to paste it.";
inline const QString kNotWrittenMessage =
    "The list could not be written as a spreadsheet file (%1). It is on the clipboard: press "
    "[CTRL+V] to paste it.";
inline const QString kNoSpreadsheetMessage =
    "No spreadsheet program is installed. The data is on the clipboard: press [CTRL+V] to "
    "paste it into another program.";
