// Starts the spreadsheet program, empty for a paste or on a file of the export. Tests replace it,
// so that no program starts.
#pragma once

#include <QString>

class SpreadsheetLauncher {
public:
    virtual ~SpreadsheetLauncher() = default;
    // Whether a spreadsheet program is installed.
    virtual bool IsInstalled() const = 0;
    // Starts it with an empty sheet, detached; gives false when it could not start.
    virtual bool Start() = 0;
    // Starts it, detached, on a new untitled workbook made from the file (the file stays as it
    // is, and the user's Save asks where); gives false when it could not start.
    virtual bool Open(const QString& file) = 0;
};

// The launcher in use: LibreOffice Calc unless a test has put another in place.
SpreadsheetLauncher& CurrentSpreadsheetLauncher();
// Replaces the launcher (nullptr restores LibreOffice Calc) and gives the one replaced (nullptr
// for LibreOffice Calc). The caller keeps ownership.
SpreadsheetLauncher* SetSpreadsheetLauncher(SpreadsheetLauncher* launcher);
