// Printing the bill frame's ranges ("Print Bill Record") through the layout preview.
#pragma once

#include "vouchers/BillReportsLayout.h"

#include <QString>

#include <vector>

class QWidget;
class ReportPreviewWindow;
struct Session;

// Shows the print of the list rows with the heading of the account box's text, the class
// serial and the voucher date. The preview is not modal; it is given back (for tests).
ReportPreviewWindow* PrintBillReports(const Session& session, const std::vector<BillListRow>& rows,
                                      const QString& accountText, const QString& serial,
                                      const QString& voucherDate, QWidget* parent = nullptr);
