// No spreadsheet program starts from a test: while this lives, the export finds none installed
// and leaves its text on the clipboard.
#pragma once

#include "widgets/SpreadsheetLauncher.h"

class NoSpreadsheet : public SpreadsheetLauncher {
public:
    NoSpreadsheet() { SetSpreadsheetLauncher(this); }
    ~NoSpreadsheet() override { SetSpreadsheetLauncher(nullptr); }
    bool IsInstalled() const override { return false; }
    bool Start() override { return false; }
};
