// The bill panel.
#include "bills/windows/BillPanelWindow.h"

#include "bills/windows/BillsWindows.h"
#include "widgets/Commands.h"
#include "widgets/FormControls.h"
#include "widgets/WindowHost.h"

#include <QGridLayout>
#include <QPushButton>

// Lays out buttons that each run a named command in the host frame, and enables only those whose
// command exists when the window loads. Opener records each button with its command in openers_,
// which LoadWindow walks. Loading disables the host's main panel and holds the main menu. Closing
// closes an open bill type window and enables the panel again.
BillPanelWindow::BillPanelWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    setObjectName("BillManagement");
    setWindowTitle("Bill Controls");
    CmdType = Opener("Bill Type Setting", "CmdType", BillCommand::BillTypes);
    CmdNew = Opener("New", "CmdNew", BillCommand::BillEntry);
    CmdIssue = Opener("Issue", "CmdIssue", BillCommand::BillIssue);
    CmdMapping = Opener("Bill Mapping", "CmdMapping", BillCommand::BillMapping);
    CmdCheck = Opener("Check Bill", "CmdCheck", BillCommand::BillCheck);
    CmdLedger = Opener("Bill Ledger", "CmdLedger", BillCommand::BillLedger);
    CmdReports = Opener("Bill Reports", "CmdReports", BillCommand::BillStatement);
    CmdClose = NamedButton(this, "Close", "CmdClose");

    auto* grid = new QGridLayout(this);
    grid->addWidget(CmdType, 0, 0, 1, 2);
    grid->addWidget(CmdNew, 1, 0);
    grid->addWidget(CmdIssue, 1, 1);
    // Rows 0 and 1 hold the type button and the New/Issue pair; the other buttons follow, one per
    // row, from row 2.
    int row = 2;
    for (QPushButton* b : {CmdMapping, CmdCheck, CmdLedger, CmdReports, CmdClose})
        grid->addWidget(b, row++, 0, 1, 2);

    // The panel sees Escape before its buttons.
    InstallKeys(EnterAsTab::Keys(EnterAsTab::EscapeKey));
    connect(CmdClose, &QPushButton::clicked, this, [this] { CloseWindow(); });
}

QPushButton* BillPanelWindow::Opener(const QString& caption, const char* name,
                                     const QString& command)
{
    QPushButton* button = NamedButton(this, caption, name);
    openers_.emplace_back(button, command);
    // The command is captured by value so each button keeps its own; with no frame the click does
    // nothing.
    connect(button, &QPushButton::clicked, this, [this, command] {
        if (frame_)
            RunCommand(command, *frame_);
    });
    return button;
}

void BillPanelWindow::LoadWindow()
{
    // A window not built yet leaves its button disabled.
    for (const auto& [button, command] : openers_)
        button->setEnabled(HasCommand(command));
    if (frame_)
        frame_->SetPanelEnabled(false);
    HoldMainMenu();
}

void BillPanelWindow::Closing()
{
    if (!frame_)
        return;
    // The bill types are set from the panel and go with it.
    if (auto* types = qobject_cast<WorkingWindow*>(frame_->FindChildWindow("BillType")))
        types->CloseWindow();
    // The panel is enabled again only when a frame exists, just as LoadWindow disabled it only
    // then.
    frame_->SetPanelEnabled(true);
}
