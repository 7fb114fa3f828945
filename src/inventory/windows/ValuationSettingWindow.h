// The valuation method window ("ValuationSetting"): the office's stock valuation method, shown
// and saved; the saved method holds at once for every later valuation.
#pragma once

#include "widgets/WorkingWindow.h"

class QComboBox;
class QLabel;
class QPushButton;

struct Session;

// "ValuationSetting": its object name and registry key.
class ValuationSettingWindow : public WorkingWindow {
    Q_OBJECT
public:
    ValuationSettingWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    void SaveClicked();

    QLabel* Label1;
    QComboBox* TxtMethod;
    QPushButton* CmdSave;
};
