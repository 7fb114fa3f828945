// The fiscal-year window ("Fiscal Year Setting"): lists the years, adds, edits and deletes
// them and marks the current one. The main panel is disabled while it is open, and it cannot
// be closed while no year is current.
#pragma once

#include "widgets/WorkingWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class DateBox;
struct Session;

// "FYear": its object name and registry key.
class FiscalYearsWindow : public WorkingWindow {
    Q_OBJECT
public:
    FiscalYearsWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    void FillList();
    void ChooseRow(QTreeWidgetItem* item);
    void FyearLeft();
    void AddClicked();
    void EditClicked();
    void SaveClicked();
    void DeleteClicked();

    QPushButton* CmdCurrent;
    QTreeWidget* ListView1;
    QLineEdit* TxtFyear;
    DateBox* TxtFrom;
    DateBox* TxtTo;
    QCheckBox* ChCurrent;
    QPushButton* CmdEdit;
    QPushButton* CmdAdd;
    QPushButton* CmdDelete;
    QPushButton* CmdSave;
    QLabel* lblCode;

protected:
    bool MayClose() override;
    void Closing() override;

private:
    // Browsing the years, adding one or editing the chosen one.
    enum class Mode { Browse, Adding, Editing };
    // Captions and the states that follow from the mode; on the way back to Browse the caller
    // decides whether Edit applies.
    void ApplyMode(Mode mode);
    void SetBoxesEnabled(bool enabled);
    void RefreshCurrent();
    Mode mode_ = Mode::Browse;
};
