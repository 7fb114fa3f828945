// The penalty settings window ("OtherSetting"): the four penalty rates, percent a year, for the
// first, second, third, and fourth and later overdue instalment; Save stores them and the
// session uses them at once.
#pragma once

#include "widgets/WorkingWindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

struct Session;

// "OtherSetting": its object name and registry key.
class PenaltySettingsWindow : public WorkingWindow {
    Q_OBJECT
public:
    PenaltySettingsWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    void SaveClicked();

    QLabel* Label1; // the heading
    QLineEdit* TxtP1;
    QLineEdit* TxtP2;
    QLineEdit* TxtP3;
    QLineEdit* TxtP4;
    QPushButton* CmdSave;

private:
    std::array<QLineEdit*, 4> Boxes() const { return {TxtP1, TxtP2, TxtP3, TxtP4}; }
};

inline const QString kRecordsSavedMessage = QStringLiteral("Record(s) saved.");
