// The menu bar of the report windows that hand their list to the spreadsheet program.
#include "reports/windows/ExportMenu.h"

#include <QMenu>
#include <QMenuBar>

ExportMenu AddExportMenu(QWidget* window)
{
    auto* bar = new QMenuBar(window);
    QMenu* data = bar->addMenu("Data");
    data->setObjectName("MnuData");
    QAction* exportAction = data->addAction("Export to Ms Excel");
    exportAction->setObjectName("MnuExport");
    return {bar, data, exportAction};
}
