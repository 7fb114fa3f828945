// Printing the advertisement order slip of a journal voucher through the layout preview.
#pragma once

#include "vouchers/OrderSlip.h"

class QWidget;
class ReportPreviewWindow;
struct Session;

// The journal window's PrintOrder: shows the slip of the voucher of the current year, or
// "Related record(s) not found." when the voucher has no income line (also for number 0).
// The preview is not modal; it is given back (nullptr when none was opened) for tests to read.
// Database errors go to the caller's trap.
ReportPreviewWindow* PrintOrder(const Session& session, const OrderSlipInput& input,
                                QWidget* parent = nullptr);
