// The menu bar of the report windows that hand their list to the spreadsheet program: "Data"
// ("MnuData") with "Export to Ms Excel" ("MnuExport").
#pragma once

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

struct ExportMenu {
    QMenuBar* Bar;
    QMenu* Data;
    QAction* Export;
};

// The menu bar, owned by the window; the window's layout takes it as its menu bar.
ExportMenu AddExportMenu(QWidget* window);
