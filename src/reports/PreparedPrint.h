// A report that goes straight to a layout, without a grid: either what it says instead (a
// message, with nothing to show) or its records bound to its layout, ready for the preview
// (ReportPreviewWindow::Show), which fills the office's heading by the layout's recipe.
#pragma once

#include "core/Prompt.h"
#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"

#include <QString>

struct PreparedPrint {
    QString Message = {}; // when not empty, nothing is shown
    PromptIcon Icon = PromptIcon::Information;
    ReportLayout Layout = ReportLayout();
    ReportRecordSet Records = {};

    // Whether there is a layout to show; a run that shows nothing has neither it nor a message.
    bool IsShown() const { return Message.isEmpty() && !Layout.Bands().empty(); }
};
