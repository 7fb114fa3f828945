// The periodic statement window ("Periodic"): a beginning and an ending date, and the statement
// of the session's periodic account for them, previewed on its print. Cancel and Escape hide
// the window; it stays loaded.
#pragma once

#include "reports/PeriodicStatement.h"
#include "widgets/WorkingWindow.h"

class DateBox;
class QLabel;
class QPushButton;
class ReportPreviewWindow;

// "Periodic": its object name and registry key.
class PeriodicWindow : public WorkingWindow {
    Q_OBJECT
public:
    PeriodicWindow(Session& session, WindowHost* frame = nullptr);

    // The checks, then the preview; nullptr when nothing is shown.
    ReportPreviewWindow* CmdPreview_Click();
    void CmdClose_Click() { HideInFrame(); }

    QLabel* lbl1;
    DateBox* txtdate;
    QLabel* lbl2;
    DateBox* txtdate1;
    QPushButton* CmdPreview;
    QPushButton* CmdClose;

protected:
    void EscapePressed() override { CmdClose_Click(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
};
