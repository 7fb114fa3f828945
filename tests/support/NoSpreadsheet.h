// No spreadsheet program starts from a test: while this lives, the export finds none installed
// and leaves its data on the clipboard. The test main keeps one for the whole run.
#pragma once

#include "widgets/SpreadsheetLauncher.h"

class NoSpreadsheet : public SpreadsheetLauncher {
public:
    NoSpreadsheet() : replaced_(SetSpreadsheetLauncher(this)) {}
    ~NoSpreadsheet() override { SetSpreadsheetLauncher(replaced_); }
    NoSpreadsheet(const NoSpreadsheet&) = delete;
    NoSpreadsheet& operator=(const NoSpreadsheet&) = delete;
    bool IsInstalled() const override { return false; }
    bool Start() override { return false; }
    bool Open(const QString& /*file*/) override { return false; }

private:
    SpreadsheetLauncher* replaced_;
};
