// The interest details window ("IntDetails", "Interest Calculated"): the interest due on the
// loan that the receipt window hands over, up to its interest-up-to date, and how it is made up.
#pragma once

#include "widgets/WorkingWindow.h"

class DateBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "IntDetails": its object name and registry key.
class InterestDetailsWindow : public WorkingWindow {
    Q_OBJECT
public:
    InterestDetailsWindow(Session& session, WindowHost* frame = nullptr);

    // The account (Account: its code) and date (ToDate) of the command that opened it.
    void LoadWindow() override;
    void Reopen(const CommandArgs& args) override;
    void CalculateClicked();

    QLineEdit* TxtAcName;
    DateBox* txtDate2;
    QPushButton* cmdCalc;
    QLabel* lblInt;
    QTreeWidget* ListView1;
    QLabel* LblCode;
};
