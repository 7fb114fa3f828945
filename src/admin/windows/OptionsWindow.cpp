// The options window.
#include "admin/windows/OptionsWindow.h"

#include "admin/Options.h"
#include "core/Prompt.h"
#include "db/Session.h"
#include "widgets/EnterAsTab.h"
#include "widgets/MainMenuLock.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

// The six boxes map one to one, in order, onto the option flags. Apply starts disabled and any
// click on a box enables it. Check5 is shown but cannot be changed here.
OptionsWindow::OptionsWindow(Session& session, WindowHost* frame) : WorkingWindow(session, frame)
{
    setObjectName("Options");
    setWindowTitle("Options");

    Check1 = new QCheckBox("Check Budget Restriction");
    Check2 = new QCheckBox("Check Account Balance Restriction");
    Check3 = new QCheckBox("Automatic Backup System");
    Check4 = new QCheckBox("Budgeting System");
    Check5 = new QCheckBox("Use Inventory Accounting");
    Check6 = new QCheckBox("Merge All Branches");
    Check5->setEnabled(false);
    cmdclose = new QPushButton("Close");
    cmdclose->setObjectName("cmdclose");
    cmdApply = new QPushButton("Apply");
    cmdApply->setObjectName("cmdApply");
    cmdApply->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    int n = 0;
    for (QCheckBox* box : {Check1, Check2, Check3, Check4, Check5, Check6}) {
        // Object names Check1 to Check6 follow the order of the list.
        box->setObjectName(QString("Check%1").arg(++n));
        layout->addWidget(box);
        // The connection's context is cmdApply, so the connection goes when the button does.
        connect(box, &QCheckBox::clicked, cmdApply, [this] { cmdApply->setEnabled(true); });
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdclose);
    buttons->addWidget(cmdApply);
    layout->addLayout(buttons);

    InstallKeys();
    connect(cmdclose, &QPushButton::clicked, this, [this] { CloseWindow(); });
    connect(cmdApply, &QPushButton::clicked, this, &OptionsWindow::ApplyClicked);
}

void OptionsWindow::LoadWindow()
{
    HoldMainMenu();
    Run([&] {
        const auto flags = ReadOptionFlags(session_.MainConnection());
        // If no flags can be read, the boxes keep their unchecked defaults.
        if (!flags)
            return;
        int i = 0;
        // The flags are read by index 0 to 5, in the same order the boxes are listed.
        for (QCheckBox* box : {Check1, Check2, Check3, Check4, Check5, Check6})
            box->setChecked((*flags)[i++]);
    });
}

void OptionsWindow::ApplyClicked()
{
    // Built from the boxes in the same order LoadWindow reads them, so each flag returns to its
    // own box.
    const OptionFlags flags{Check1->isChecked(), Check2->isChecked(), Check3->isChecked(),
                            Check4->isChecked(), Check5->isChecked(), Check6->isChecked()};
    Run([&] {
        SaveOptionFlags(session_.MainConnection(), flags);
        cmdclose->setFocus();
        cmdApply->setEnabled(false);
        // The saved flags are loaded again into the session so they act at once. Apply stays
        // disabled until another box is clicked.
        LoadOptions(session_);
    });
}
