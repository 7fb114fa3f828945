// Printing the bill frame's ranges.
#include "vouchers/windows/BillReportsPrinting.h"

#include "widgets/ReportPreviewWindow.h"

ReportPreviewWindow* PrintBillReports(const Session& session, const std::vector<BillListRow>& rows,
                                      const QString& accountText, const QString& serial,
                                      const QString& voucherDate, QWidget* parent)
{
    // The layout's heading labels are filled before the preview is built from the rows. The
    // preview is returned without waiting for it.
    ReportLayout layout = BillReportsLayout();
    FillBillReportsLabels(layout, session, accountText, serial, voucherDate);
    return ReportPreviewWindow::Show(layout, BuildBillReportsRecords(rows), session, parent);
}
