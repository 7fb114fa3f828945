// Starts the spreadsheet program for a paste. Tests replace it, so that no program starts.
#pragma once

class SpreadsheetLauncher {
public:
    virtual ~SpreadsheetLauncher() = default;
    // Whether a spreadsheet program is installed.
    virtual bool IsInstalled() const = 0;
    // Starts it with an empty sheet, detached; gives false when it could not start.
    virtual bool Start() = 0;
};

// The launcher in use: LibreOffice Calc unless a test has put another in place.
SpreadsheetLauncher& CurrentSpreadsheetLauncher();
// Replaces the launcher (nullptr restores LibreOffice Calc) and gives the one replaced (nullptr
// for LibreOffice Calc). The caller keeps ownership.
SpreadsheetLauncher* SetSpreadsheetLauncher(SpreadsheetLauncher* launcher);
