// The branch and counter window.
#include "admin/windows/BranchesWindow.h"

#include "admin/Branches.h"
#include "core/Prompt.h"
#include "db/OfficeSchema.h"
#include "db/Session.h"
#include "text/TextScript.h"
#include "widgets/EnterAsTab.h"
#include "widgets/MainMenuLock.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {
// Captions that ApplyMode swaps: Add/Save on cmdAdd, Edit/Update on cmdEdit, and Close/Cancel on
// cmdclose.
const QString kAdd = QStringLiteral("Add");
const QString kSave = QStringLiteral("Save");
const QString kEdit = QStringLiteral("Edit");
const QString kUpdate = QStringLiteral("Update");
const QString kClose = QStringLiteral("Close");
const QString kCancel = QStringLiteral("Cancel");
} // namespace

// Starts at rest with the Branch option chosen. The name box is read-only, the head-office box is
// disabled, and Edit and Delete stay disabled until an entry is chosen.
BranchesWindow::BranchesWindow(Session& session, WindowHost* frame) : WorkingWindow(session, frame)
{
    setObjectName("Branches");
    setWindowTitle("Branch Setting");

    lstData = new QListWidget;
    lstData->setObjectName("lstData");
    lstData->setFont(FontFor(TextScript::Legacy, 12));
    Option2 = new QRadioButton("Branch");
    Option2->setObjectName("Option2");
    Option2->setChecked(true);
    Option4 = new QRadioButton("Counter");
    Option4->setObjectName("Option4");
    txtName = new QLineEdit;
    txtName->setObjectName("txtName");
    txtName->setFont(FontFor(TextScript::Legacy, 12));
    // The limit is the Name column of the branch table, and the same limit holds while counters
    // are shown.
    txtName->setMaxLength(ColumnWidth(kBranchTable, "Name"));
    txtName->setReadOnly(true);
    Chbranch = new QCheckBox("Tick for Head Office");
    Chbranch->setObjectName("Chbranch");
    Chbranch->setEnabled(false);
    cmdAdd = new QPushButton(kAdd);
    cmdAdd->setObjectName("cmdAdd");
    cmdEdit = new QPushButton(kEdit);
    cmdEdit->setObjectName("cmdEdit");
    cmdEdit->setEnabled(false);
    cmdDelete = new QPushButton("Delete");
    cmdDelete->setObjectName("cmdDelete");
    cmdDelete->setEnabled(false);
    cmdclose = new QPushButton(kClose);
    cmdclose->setObjectName("cmdclose");

    auto* layout = new QVBoxLayout(this);
    auto* options = new QHBoxLayout;
    options->addWidget(Option2);
    options->addWidget(Option4);
    layout->addLayout(options);
    layout->addWidget(lstData);
    layout->addWidget(txtName);
    layout->addWidget(Chbranch);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdclose})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    SelectOnFocus::Install(txtName);
    QuoteKeyMapping::Install(txtName);
    InstallKeys();
    // The window filters key presses on each of these controls, so Up and Down move through the
    // list even when focus is elsewhere (see eventFilter).
    for (QWidget* w : std::initializer_list<QWidget*>{Option2, Option4, txtName, Chbranch, cmdAdd,
                                                      cmdEdit, cmdDelete, cmdclose})
        w->installEventFilter(this);

    connect(Option2, &QRadioButton::clicked, this, &BranchesWindow::ShowBranches);
    connect(Option4, &QRadioButton::clicked, this, &BranchesWindow::ShowCounters);
    // Only the new current item is passed on; the previous one that the signal also carries is
    // dropped.
    connect(lstData, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { EntryClicked(item); });
    connect(txtName, &QLineEdit::textChanged, this, &BranchesWindow::NameChanged);
    connect(cmdAdd, &QPushButton::clicked, this, &BranchesWindow::AddClicked);
    connect(cmdEdit, &QPushButton::clicked, this, &BranchesWindow::EditClicked);
    connect(cmdclose, &QPushButton::clicked, this, &BranchesWindow::CloseClicked);
    connect(cmdDelete, &QPushButton::clicked, this, &BranchesWindow::DeleteClicked);
}

// Opening always starts on branches.
void BranchesWindow::LoadWindow()
{
    HoldMainMenu();
    ShowBranches();
}

void BranchesWindow::ShowBranches()
{
    Option2->setChecked(true);
    LoadList(kBranchTable);
    // The head-office tick applies to branches only, so the box is hidden for counters.
    Chbranch->setVisible(true);
}

void BranchesWindow::ShowCounters()
{
    Option4->setChecked(true);
    LoadList(kCounterTable);
    Chbranch->setVisible(false);
}

// Stores the table in tag_, which every later lookup, add, edit and delete uses. Signals are
// blocked during the refill so that clearing the list and resetting the current row do not call
// EntryClicked. Each row keeps its Sn under Qt::UserRole.
void BranchesWindow::LoadList(const QString& table)
{
    tag_ = table;
    lstData->blockSignals(true);
    lstData->clear();
    Run([&] {
        for (const ListEntry& e : LoadListEntries(session_.MainConnection(), table)) {
            auto* item = new QListWidgetItem(ListEntryText(e), lstData);
            item->setData(Qt::UserRole, e.Sn);
        }
    });
    lstData->setCurrentItem(nullptr);
    lstData->blockSignals(false);
    txtName->clear();
}

// Returns 0 when no row is current, which DeleteClicked treats as nothing to delete.
int BranchesWindow::SelectedSn() const
{
    const QListWidgetItem* item = lstData->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Rows with empty text are ignored. The entry is read again from the database by its Sn, so the
// name box shows the stored name rather than the row text. The head-office tick is set only for
// branches. HeadOfficeCheck runs even when no entry is found.
void BranchesWindow::EntryClicked(QListWidgetItem* item)
{
    if (!item || item->text().isEmpty())
        return;
    Run([&] {
        const auto entry =
            FindListEntry(session_.MainConnection(), tag_, item->data(Qt::UserRole).toInt());
        if (entry) {
            txtName->setText(entry->Name);
            if (tag_ == kBranchTable)
                Chbranch->setChecked(entry->Head);
            cmdEdit->setEnabled(true);
            cmdDelete->setEnabled(true);
        }
        HeadOfficeCheck();
    });
}

// Whether the head-office box can be ticked is left entirely to CheckHeadOffice's answer for the
// main connection.
void BranchesWindow::HeadOfficeCheck()
{
    Chbranch->setEnabled(CheckHeadOffice(session_.MainConnection()));
}

void BranchesWindow::NameChanged()
{
    // Only typed text is checked; a stored name is shown as it stands.
    if (txtName->isReadOnly() || txtName->text().trimmed().isEmpty())
        return;
    if (IsSafeName(txtName->text()))
        return;
    // The last character is dropped on the assumption that it was the one just typed. setText
    // fires textChanged again, so the check repeats on the shortened text.
    ShowMessage("Do not use the symbol ' or \".", PromptIcon::Critical);
    QString text = txtName->text();
    text.chop(1);
    txtName->setText(text);
    txtName->setCursorPosition(txtName->text().size());
}

// In Browse, the first press switches to Adding, where the button reads Save, unless the branch
// list already holds kMaxBranches rows; counters have no such limit here. The second press saves.
// AddListEntry returns an empty string on success or a message to show; on a refusal the window
// stays in Adding so the name can be corrected.
void BranchesWindow::AddClicked()
{
    if (mode_ == Mode::Browse) {
        if (tag_ == kBranchTable && lstData->count() >= kMaxBranches) {
            ShowMessage(kBranchLimitMessage, PromptIcon::Critical);
            return;
        }
        ApplyMode(Mode::Adding);
        txtName->clear();
        txtName->setFocus();
        return;
    }
    if (!Run([&] {
            const QString refused = AddListEntry(session_.MainConnection(), tag_, txtName->text());
            if (!refused.isEmpty()) {
                ShowMessage(refused, PromptIcon::Critical);
                return false;
            }
            return true;
        }))
        return;
    ApplyMode(Mode::Browse);
    LoadList(tag_);
}

// The first press makes the name box writable. The second sends the name and the head-office tick
// for the selected Sn. For counters the tick is still passed, as whatever the hidden box holds.
void BranchesWindow::EditClicked()
{
    if (mode_ == Mode::Browse) {
        ApplyMode(Mode::Editing);
        txtName->setFocus();
        return;
    }
    // The name changes under the same id, so lines that refer to it keep their meaning.
    if (!Run([&] {
            const QString refused = UpdateListEntry(session_.MainConnection(), tag_, SelectedSn(),
                                                    txtName->text(), Chbranch->isChecked());
            if (!refused.isEmpty()) {
                ShowMessage(refused, PromptIcon::Critical);
                return false;
            }
            return true;
        }))
        return;
    ApplyMode(Mode::Browse);
    // The reload leaves no row current, so Edit and Delete no longer have an entry to act on.
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
    LoadList(tag_);
}

// Example, Adding: cmdAdd reads Save and stays enabled, cmdEdit is disabled, cmdclose reads
// Cancel, the list is disabled and the name box is writable. Editing disables cmdAdd instead.
// Going back to Browse re-enables only cmdAdd and the list.
void BranchesWindow::ApplyMode(Mode mode)
{
    mode_ = mode;
    const bool browsing = mode == Mode::Browse;
    cmdAdd->setText(mode == Mode::Adding ? kSave : kAdd);
    cmdEdit->setText(mode == Mode::Editing ? kUpdate : kEdit);
    cmdclose->setText(browsing ? kClose : kCancel);
    cmdAdd->setEnabled(mode != Mode::Editing);
    lstData->setEnabled(browsing);
    txtName->setReadOnly(browsing);
    if (!browsing) {
        cmdDelete->setEnabled(false);
        if (mode == Mode::Adding)
            cmdEdit->setEnabled(false);
    }
}

// On Cancel, the name is taken from the current row: everything after the first tab in its text.
// For example, "2\tNorth" gives "North". With no tab, indexOf gives -1 and the whole text is kept.
void BranchesWindow::EndAddOrEdit()
{
    ApplyMode(Mode::Browse);
    const QListWidgetItem* item = lstData->currentItem();
    txtName->setText(item ? item->text().mid(item->text().indexOf('\t') + 1) : QString());
    cmdEdit->setEnabled(item != nullptr);
    cmdDelete->setEnabled(item != nullptr);
}

void BranchesWindow::CloseClicked()
{
    // The same button cancels while adding or editing and closes only in Browse.
    if (mode_ != Mode::Browse)
        EndAddOrEdit();
    else
        CloseWindow();
}

// Use is checked before the prompt, so an entry still referred to is refused with
// kNameInUseMessage and no question. After a delete, the reload leaves no row current, so both
// buttons are disabled.
void BranchesWindow::DeleteClicked()
{
    const int sn = SelectedSn();
    if (sn == 0)
        return;
    if (!Run([&] {
            if (IsListEntryUsed(session_.MainConnection(), tag_, sn)) {
                ShowMessage(kNameInUseMessage, PromptIcon::Critical);
                return false;
            }
            if (!AskYesNo("Confirm to delete ?", false, PromptIcon::Question, "Confirm"))
                return false;
            const QString refused = DeleteListEntry(session_.MainConnection(), tag_, sn);
            if (!refused.isEmpty()) {
                ShowMessage(refused, PromptIcon::Critical);
                return false;
            }
            return true;
        }))
        return;
    LoadList(tag_);
    cmdDelete->setEnabled(false);
    cmdEdit->setEnabled(false);
}

// Arrow keys are taken over only in Browse; while adding or editing they reach the controls as
// usual. The new row is clamped to the list's ends. With no current row (-1), both Down and Up
// give row 0, and Down at the last row stays there. Returning true consumes the key.
bool BranchesWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Up and Down move the list's selection while nothing is being added or edited.
    if (event->type() == QEvent::KeyPress && mode_ == Mode::Browse) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && lstData->count() > 0) {
            const int row = std::clamp(lstData->currentRow() + (key == Qt::Key_Up ? -1 : 1), 0,
                                       lstData->count() - 1);
            lstData->setCurrentRow(row);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
