// The spreadsheet files the export hands to the spreadsheet program. They are the program's own,
// never the user's: the spreadsheet opens each as a new untitled workbook, so that the user's
// Save asks where. They live in a folder of this run (a UUID, owner only) in "spreadsheets" in
// the program's data folder; when that is a link or not a folder of this user, in
// "spreadsheets-private" beside it. Each run folder has a lock beside it, held while its run
// lives, so that a run never removes another living run's files. A run's folder goes when the
// run ends, and one left behind (a crash, a power cut) at the next start; but a file younger
// than kYoungSpreadsheetFileSeconds stays until it is that old (the spreadsheet may still be
// opening it). Only folders of the program's naming holding only its own files are removed; a
// link is never followed, and anything else is left as it is.
#pragma once

#include <QString>

#include <functional>

// A file the spreadsheet may still be opening: a loaded machine took 44 s to start it.
inline constexpr int kYoungSpreadsheetFileSeconds = 5 * 60;

// The folder of every run's folder, made (owner only) when missing. Throws std::runtime_error
// when neither it nor the private folder beside it is a folder of this user.
QString SpreadsheetFilesFolder();

// A path for a new file with the ending (".xlsx") in this run's folder, made (owner only) at
// the first call, with its lock, in the folder of the runs' folders as opened: folderOpened, when
// given, runs once that folder is open and before they are made (tests put a link in its place
// there). Throws std::runtime_error when the folder cannot be made.
QString NewSpreadsheetFile(const QString& ending, const std::function<void()>& folderOpened = {});

// Removes the folders of runs that have ended, their young files excepted.
void RemoveStaleSpreadsheetFiles();
// Removes this run's folder, its young files excepted, and lets its lock go.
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
