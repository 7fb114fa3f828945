// ShowBudgetComparison.
#include "reports/windows/BudgetComparisonPreview.h"

#include "db/Session.h"
#include "layout/ReportPrint.h"
#include "reports/BudgetComparison.h"
#include "reports/PeriodicLayouts.h"
#include "widgets/ReportPreviewWindow.h"

ReportPreviewWindow* ShowBudgetComparison(Session& session, QWidget* parent)
{
    const ReportRecordSet records =
        BudgetComparisonRecords(session.MainConnection(), session.CurrentFyear);
    ReportLayout layout = ComparisionsLayout();
    ReportPrintRecipe recipe{.Fields = kComparisionsFields};
    // Six footer sums, Function1 to Function6, each total one field starting from the third:
    // Function1 sums kComparisionsFields[2] and Function6 sums kComparisionsFields[7]. The first
    // two fields get no sum.
    for (int i = 0; i < 6; ++i)
        recipe.FooterSums.emplace_back(QString("Function%1").arg(i + 1),
                                       kComparisionsFields[i + 2]);
    BindReportPrint(layout, recipe);
    return ReportPreviewWindow::Show(layout, records, session, parent);
}
