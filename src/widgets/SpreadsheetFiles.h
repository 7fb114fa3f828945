// The spreadsheet files the export hands to the spreadsheet program. They are the program's own,
// never the user's: the spreadsheet opens each as a new untitled workbook, so that the user's
// Save asks where. They live in a folder of this run, under the program's data folder (owner
// only), which goes when the run ends; a run that ended without removing it (a crash, a power
// cut) has it removed at the next start. Each run folder has a lock beside it, held while its
// run lives, so that a run never removes another living run's files.
#pragma once

#include <QString>

// The folder of every run's folder: "spreadsheets" in the program's data folder.
QString SpreadsheetFilesFolder();

// A path for a new file with the ending (".xlsx") in this run's folder, made (owner only) at
// the first call. Throws std::runtime_error when the folder cannot be made.
QString NewSpreadsheetFile(const QString& ending);

// Removes the folders of runs that have ended.
void RemoveStaleSpreadsheetFiles();
// Removes this run's folder and lets its lock go.
void RemoveSpreadsheetFiles();

// The program's hold on its spreadsheet files: the stale ones go when it is made, its own when
// it goes.
class SpreadsheetFilesScope {
public:
    SpreadsheetFilesScope() { RemoveStaleSpreadsheetFiles(); }
    ~SpreadsheetFilesScope() { RemoveSpreadsheetFiles(); }
    SpreadsheetFilesScope(const SpreadsheetFilesScope&) = delete;
    SpreadsheetFilesScope& operator=(const SpreadsheetFilesScope&) = delete;
};
