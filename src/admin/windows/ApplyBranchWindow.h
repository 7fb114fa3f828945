// The apply-branch window ("Branch Setting"): chooses the branch this database posts under.
// It takes effect at once: the session's branch and the main panel's branch label follow. The
// six main-menu items are disabled while it is open.
#pragma once

#include "widgets/WorkingWindow.h"

class QComboBox;
class QPushButton;
class QWidget;

struct Session;

// "Branch": its object name and registry key.
class ApplyBranchWindow : public WorkingWindow {
    Q_OBJECT
public:
    ApplyBranchWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    void OkClicked();

    QComboBox* txtexam;
    QPushButton* cmdok;

protected:
private:
};
