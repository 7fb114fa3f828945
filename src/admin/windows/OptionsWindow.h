// The options window ("Options"): shows and sets the six switches of the office database;
// Apply makes them act at once. The six main-menu items are disabled while it is open.
#pragma once

#include "widgets/WorkingWindow.h"

class QCheckBox;
class QPushButton;
class QWidget;

struct Session;

// "Options": its object name and registry key.
class OptionsWindow : public WorkingWindow {
    Q_OBJECT
public:
    OptionsWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    void ApplyClicked();

    QCheckBox* Check1;
    QCheckBox* Check2;
    QCheckBox* Check3;
    QCheckBox* Check4;
    QCheckBox* Check5;
    QCheckBox* Check6;
    QPushButton* cmdclose;
    QPushButton* cmdApply;

protected:
private:
};
