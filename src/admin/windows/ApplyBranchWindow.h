// The apply-branch window ("Branch Setting"): chooses the branch this database posts under.
// It takes effect at the next load of the main panel. The six main-menu items are disabled
// while it is open.
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QWidget>

struct Session;

// "Branch": its object name and registry key.
class ApplyBranchWindow : public QWidget {
    Q_OBJECT
public:
    explicit ApplyBranchWindow(Session& session);

    void LoadWindow();
    void OkClicked();

    QComboBox* txtexam;
    QPushButton* cmdok;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Session& session_;
    bool menuLocked_ = false;
};
