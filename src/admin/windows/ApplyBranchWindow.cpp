// The apply-branch window.
#include "admin/windows/ApplyBranchWindow.h"

#include "admin/Branches.h"
#include "app/PanelLoaders.h"
#include "core/Prompt.h"
#include "db/Session.h"
#include "text/TextScript.h"
#include "widgets/EnterAsTab.h"
#include "widgets/MainMenuLock.h"
#include "widgets/WindowHost.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <optional>

// The combo box is editable, but with NoInsert a typed name is never added as an item, so OK can
// only accept a name already loaded. Enter in its line edit and a click on OK both lead to
// OkClicked.
ApplyBranchWindow::ApplyBranchWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    setObjectName("Branch");
    setWindowTitle("Branch Setting");

    txtexam = new QComboBox;
    txtexam->setObjectName("txtexam");
    txtexam->setEditable(true);
    txtexam->setInsertPolicy(QComboBox::NoInsert);
    txtexam->setFont(FontFor(TextScript::Legacy, 12));
    cmdok = new QPushButton("OK");
    cmdok->setObjectName("cmdok");
    cmdok->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Branch Setting"));
    layout->addWidget(txtexam);
    layout->addWidget(cmdok);

    // Enter presses OK; Escape closes.
    InstallKeys(EnterAsTab::EscapeKey);
    connect(txtexam->lineEdit(), &QLineEdit::returnPressed, this, &ApplyBranchWindow::OkClicked);
    connect(cmdok, &QPushButton::clicked, this, &ApplyBranchWindow::OkClicked);
}

// Holds the main menu, then fills the combo with branch names, each keeping its Sn as item data.
// The index is then reset to -1 and the text cleared, so nothing is preselected.
void ApplyBranchWindow::LoadWindow()
{
    HoldMainMenu();
    Run([&] {
        txtexam->clear();
        for (const ListEntry& e : LoadListEntries(session_.MainConnection(), kBranchTable))
            txtexam->addItem(e.Name, e.Sn);
        txtexam->setCurrentIndex(-1);
        txtexam->setEditText({});
    });
}

void ApplyBranchWindow::OkClicked()
{
    const QString text = txtexam->currentText();
    // The current index can be stale after the user types over the text. When the item's text no
    // longer matches, the typed text is looked up exactly and case-sensitively. For example,
    // typing "north" against an item "North" gives -1 and the warning.
    int index = txtexam->currentIndex();
    if (index < 0 || txtexam->itemText(index) != text)
        index = txtexam->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (text.isEmpty() || index < 0) {
        ShowMessage("Select Select Branch Name from the list.");
        txtexam->setFocus();
        return;
    }
    // This is the Sn stored as item data in LoadWindow, and it is the id passed to ApplyBranch.
    const int sn = txtexam->itemData(index).toInt();
    if (!Run([&] {
            const QSqlDatabase db = session_.MainConnection();
            // The question is asked only when the chosen branch differs from the current one and
            // the current branch already has postings. Answering no returns false, so OkClicked
            // ends without the success message and the window stays open.
            if (sn != session_.CurrentBranchId && HasBranchPostings(db, session_.CurrentBranchId) &&
                !AskYesNo("The vouchers already posted stay with the branch they were posted "
                          "under (those posted under no branch with the head office).\nApply "
                          "this branch ?",
                          false))
                return false;
            if (!ApplyBranch(db, sn)) {
                ShowMessage("Select Select Branch Name from the list.");
                txtexam->setFocus();
                return false;
            }
            // The branch acts at once: the session's branch and the panel's label follow.
            if (const std::optional<QString> label = LoadBranch(session_); label && frame_)
                frame_->ShowBranch(*label);
            return true;
        }))
        return;
    ShowMessage("Branch Setting Updated.");
    CloseWindow();
}
