// The accounts editor: the tree, its menus, and which frame shows what.
#include "accounts/windows/AccountsEditorWindow.h"

#include "accounts/AccountLookups.h"
#include "accounts/ChartInputChecks.h"
#include "accounts/windows/AccountFrame.h"
#include "accounts/windows/EditorBoxes.h"
#include "accounts/windows/EditorLook.h"
#include "accounts/windows/FindDialog.h"
#include "accounts/windows/LedgerFrame.h"
#include "accounts/windows/SubLedgerFrame.h"
#include "core/Prompt.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "text/TextMatch.h"
#include "text/TextScript.h"
#include "widgets/Commands.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/MessageBoxPrompt.h"
#include "widgets/PopupLookupList.h"
#include "widgets/WindowHost.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <functional>

// When true, AMenu still records in lastPopup_ the menu it would show, but nothing pops up at the
// cursor, so the menu choice can be checked without a popup taking input.
bool AccountsEditorWindow::PopupsForTests = false;

namespace {

// The root item's text. PopulateNode draws it bold, white on a dark red background; the root
// carries the tag and key "MAIN" and no code.
const QString kRootText = QStringLiteral("==================== n]vf ljj/)FM =====================");

// Each item keeps its tag in TagRole, and the window chooses menus and actions by that tag. A
// group node is tagged "def", so "def" means a top-level group and not a default.
const char* TagOf(ChartLevel level)
{
    switch (level) {
    case ChartLevel::Group:
        return "def";
    case ChartLevel::Ledger:
        return "ledger";
    case ChartLevel::SubLedger:
        return "subledger";
    case ChartLevel::Account:
        return "account";
    }
    // Only reached for a value outside the four levels; an empty tag matches none of the window's
    // tag checks.
    return "";
}

// The letter after the code in a node's key keeps keys of different levels apart when their codes
// are equal.
QChar KeyLetter(ChartLevel level)
{
    switch (level) {
    case ChartLevel::Group:
        return 'D';
    case ChartLevel::Ledger:
        return 'L';
    case ChartLevel::SubLedger:
        return 'S';
    case ChartLevel::Account:
        return 'A';
    }
    return ' ';
}

// Builds a node's key from its code and level letter. For example, ledger 12 gives "12L" and
// sub-ledger 12 gives "12S". FindNode compares keys upper-cased.
QString NodeKey(ChartLevel level, int code)
{
    return QString::number(code) + KeyLetter(level);
}

// A null item gives an empty tag, so every tag comparison fails and the caller does nothing.
QString Tag(const QTreeWidgetItem* item)
{
    return item ? item->data(0, AccountsEditorWindow::TagRole).toString() : QString();
}

// A null item, or the root, which has no CodeRole, gives code 0.
int CodeOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, AccountsEditorWindow::CodeRole).toInt() : 0;
}

// What Save of the open frame does, said plainly above it: a frame that edits looks like one
// that creates, and a name typed over an account being edited renames it.
QString ModeLine(AccountsEditorWindow::Mode mode)
{
    using Mode = AccountsEditorWindow::Mode;
    const auto creating = [](const QString& what) {
        return "New " + what + ": \"Save\" adds it to the chart.";
    };
    const auto editing = [](const QString& what) {
        return "Editing the " + what + " chosen in the tree: \"Save\" changes it.";
    };
    switch (mode) {
    case Mode::Browse:
        return {};
    case Mode::CreatingLedger:
        return creating("ledger group");
    case Mode::EditingLedger:
        return editing("ledger group");
    case Mode::CreatingSubLedger:
        return creating("ledger");
    case Mode::EditingSubLedger:
        return editing("ledger");
    case Mode::CreatingAccount:
    // Adding the next account after a save reads the same as creating one; only the Add button
    // differs (see ApplyMode).
    case Mode::AddingAccount:
        return creating("account");
    case Mode::EditingAccount:
        return editing("account");
    // After a save the frame stays open but Save is disabled (ApplyMode), so the line points to
    // Add.
    case Mode::AccountSaved:
        return QStringLiteral("Account saved. \"Add\" starts the next account of the group.");
    }
    return {};
}

// Why a node of a built-in name stays shut: the program finds the chart's built-in rows by their
// names, so a row of such a name (also an account the user named so) is protected. Rows whose
// right-click menu still edits them are told so; a group or ledger is told that rows can still
// be added under it. An account that is one of the program's own (builtIn) says which.
QString ProtectedNote(const QString& name, bool account, BuiltInAccount builtIn)
{
    // One of the program's own accounts gets its own note, and the generic text below is skipped.
    if (builtIn != BuiltInAccount::None)
        return BuiltInAccountNote(builtIn);
    QString note = LegacyInMessage(name) +
                   " is a name of the chart's built-in rows, which the program finds by name: ";
    // Popup-protected names are shut even from the right-click menu, because TreeRightClick
    // disables Edit and Delete for them. Other built-in names are blocked only for double click,
    // F2 and the menu key.
    if (IsPopupProtected(name))
        note += "a row of this name cannot be edited, renamed or deleted. Give an account or "
                "ledger of your own another name when you make it.";
    else
        note += "a double click, F2 or the menu key does not open a row of this name; its "
                "right-click menu edits or deletes it.";
    // MenuEnabled never touches the Add actions, so a protected group or ledger still takes
    // children.
    if (!account)
        note += " Ctrl+N or the right-click menu's \"Add\" still adds a row under it.";
    return note;
}

} // namespace

AccountsEditorWindow::AccountsEditorWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    // "LedgerAc" is also the caller name passed to the units command and the Find dialog.
    SetFixedWindow(this, "LedgerAc", "Ledger Accounts");
    ApplyEditorLook(this);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setFont(FontFor(TextScript::Legacy, 12));
    // The tree gets key presses and focus-in events, and its viewport gets mouse releases;
    // eventFilter tells them apart by the watched object.
    TreeView1->installEventFilter(this);
    TreeView1->viewport()->installEventFilter(this);
    TxtOwner = EditorBox(this, "TxtOwner");
    TxtOwner->setReadOnly(true);
    LblMode = new QLabel(this);
    LblMode->setObjectName("LblMode");
    LblMode->setWordWrap(true);
    QFont bold = LblMode->font();
    bold.setBold(true);
    LblMode->setFont(bold);
    LblProtected = new QLabel(this);
    LblProtected->setObjectName("LblProtected");
    LblProtected->setWordWrap(true);
    LblProtected->setFont(bold);
    LblProtected->hide();

    ledgerFrame = new LedgerFrame(this);
    subLedgerFrame = new SubLedgerFrame(this);
    accountFrame = new AccountFrame(session_, this);
    BuildMenus();

    auto* right = new QVBoxLayout;
    right->addWidget(LblProtected);
    right->addWidget(LblMode);
    right->addWidget(ledgerFrame);
    right->addWidget(subLedgerFrame);
    right->addWidget(accountFrame);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(TreeView1);
    top->addLayout(right, 1);
    // The tree keeps a fixed width, and the frame column (stretch 1) takes the rest.
    TreeView1->setFixedWidth(340);
    // Room for the largest frame with all its parts shown, beside the tree.
    setMinimumSize(960, 700);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addWidget(TxtOwner);
    ApplyMode(Mode::Browse);

    // Moving the current item also drops any protected note left from the previous node.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        ClearProtectedNote();
        NodeClicked(item);
    });
    // A click on the item that is already current fires no currentItemChanged, so this re-arms
    // selected_ for the next right click.
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { NodeClicked(item); });
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { TreeDoubleClick(); });

    connect(ledgerFrame->cmdSave, &QPushButton::clicked, this,
            &AccountsEditorWindow::SaveLedgerClicked);
    connect(ledgerFrame->cmdgrcancel, &QPushButton::clicked, this,
            &AccountsEditorWindow::CancelAll);
    connect(subLedgerFrame->cmdSaveS, &QPushButton::clicked, this,
            &AccountsEditorWindow::SaveSubLedgerClicked);
    connect(subLedgerFrame->cmdldcancel, &QPushButton::clicked, this,
            &AccountsEditorWindow::CancelAll);
    connect(accountFrame->cmdSaveA, &QPushButton::clicked, this,
            &AccountsEditorWindow::SaveAccountClicked);
    connect(accountFrame->CmdAdd, &QPushButton::clicked, this, &AccountsEditorWindow::AddClicked);
    connect(accountFrame->cmdaccancel, &QPushButton::clicked, this,
            &AccountsEditorWindow::CancelAll);
    // The account frame reports the mapped member's owner, and the read-only box under the tree
    // shows it.
    connect(accountFrame, &AccountFrame::OwnerChanged, TxtOwner, &QLineEdit::setText);
    connect(accountFrame, &AccountFrame::UnitsWindowWanted, this, [this] {
        // The units window, where a library registers one.
        CommandArgs args;
        args.Caller = "LedgerAc";
        if (frame_)
            RunCommand(Command::GeneralSettings, *frame_, args);
    });

    InstallKeys();
    // WidgetWithChildrenShortcut makes Ctrl+F fire while focus is anywhere inside this window, not
    // only on the tree.
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this, this,
                               &AccountsEditorWindow::ShowFind, Qt::WidgetWithChildrenShortcut);
    find->setObjectName("FindShortcut");
}

// There is one menu per tree level. Each menu's Add creates a child of the chosen node, while its
// Edit and Delete act on the node itself. The group menu has only Add and Refresh.
void AccountsEditorWindow::BuildMenus()
{
    ledger = new QMenu("Ledger", this);
    ledger->setObjectName("ledger");
    mnuledger = ledger->addAction("Add");
    ledger->addSeparator();
    mnurnode = ledger->addAction("Refresh");
    subledger = new QMenu("Sub Ledger", this);
    subledger->setObjectName("subledger");
    mnusubledger = subledger->addAction("Add");
    subledger->addSeparator();
    mnuedititem = subledger->addAction("Edit");
    mnuDelItem1 = subledger->addAction("Delete");
    subledger->addSeparator();
    mnurefnode1 = subledger->addAction("Refresh");
    account = new QMenu("Account", this);
    account->setObjectName("account");
    mnuaccount = account->addAction("Add");
    account->addSeparator();
    mnuedititem1 = account->addAction("Edit");
    mnudelItem = account->addAction("Delete");
    account->addSeparator();
    mnurefnode = account->addAction("Refresh");
    mnuacc2 = new QMenu("Acc2", this);
    mnuacc2->setObjectName("mnuacc2");
    mnuaEitem = mnuacc2->addAction("Edit");
    mnudelItemacc2 = mnuacc2->addAction("Delete");
    mnuacc2->addSeparator();
    mnurefnode11 = mnuacc2->addAction("Refresh");

    // The "Sub Ledger" menu is shown on ledger nodes, so its Edit and Delete call EditLedger and
    // DeleteLedger. The "Account" menu is shown on sub-ledger nodes, so its Edit and Delete act on
    // the sub-ledger.
    connect(mnuledger, &QAction::triggered, this, &AccountsEditorWindow::NewLedger);
    connect(mnusubledger, &QAction::triggered, this, &AccountsEditorWindow::NewSubLedger);
    connect(mnuedititem, &QAction::triggered, this, &AccountsEditorWindow::EditLedger);
    connect(mnuDelItem1, &QAction::triggered, this, &AccountsEditorWindow::DeleteLedger);
    connect(mnuaccount, &QAction::triggered, this, &AccountsEditorWindow::NewAccount);
    connect(mnuedititem1, &QAction::triggered, this, &AccountsEditorWindow::EditSubLedger);
    connect(mnudelItem, &QAction::triggered, this, &AccountsEditorWindow::DeleteSubLedger);
    connect(mnuaEitem, &QAction::triggered, this, &AccountsEditorWindow::EditAccount);
    connect(mnudelItemacc2, &QAction::triggered, this, &AccountsEditorWindow::DeleteAccount);
    // Every Refresh rebuilds the whole tree from the database, not only the chosen node.
    for (QAction* refresh : {mnurnode, mnurefnode1, mnurefnode, mnurefnode11})
        connect(refresh, &QAction::triggered, this, &AccountsEditorWindow::PopulateNode);
}

void AccountsEditorWindow::LoadWindow()
{
    // The opener given in the window's arguments wins; otherwise the session's dialog caller is
    // used. Closing returns to it.
    caller_ = Args().Caller.isEmpty() ? session_.DialogCaller : Args().Caller;
    // PopulateNode reads the database and may throw, so it runs under Run like every other
    // database step here.
    Run([&] {
        PopulateNode();
        rememberedKey_ = "def";
        if (QTreeWidgetItem* root = TreeView1->topLevelItem(0))
            root->setExpanded(true);
    });
    HoldMainMenu();
    // The budget tick can only be used when the session has budgeting switched on.
    accountFrame->chkBc->setEnabled(session_.OptionBudgeting);
}

QTreeWidgetItem* AccountsEditorWindow::AddNode(QTreeWidgetItem* parent, ChartLevel level, int code,
                                               const QString& name)
{
    // The four icons are indexed by the level's integer value.
    static const QStyle::StandardPixmap icons[] = {QStyle::SP_DriveHDIcon, QStyle::SP_DirIcon,
                                                   QStyle::SP_DirOpenIcon, QStyle::SP_FileIcon};
    // Each node carries three things: its key (level letter plus code) for lookup, its code for
    // database reads, and its tag for choosing menus and actions.
    auto* item = new QTreeWidgetItem(parent, {name});
    item->setData(0, KeyRole, NodeKey(level, code));
    item->setData(0, CodeRole, code);
    item->setData(0, TagRole, QString(TagOf(level)));
    item->setIcon(0, style()->standardIcon(icons[static_cast<int>(level)]));
    return item;
}

void AccountsEditorWindow::PopulateNode()
{
    // The chart is read before the tree is cleared. If the read throws, the old tree stays.
    const std::vector<ChartNode> groups = LoadChartTree(session_.MainConnection());
    // Clearing the tree and setting the root current would otherwise fire currentItemChanged and
    // run NodeClicked on items being rebuilt.
    QSignalBlocker block(TreeView1);
    TreeView1->clear();
    auto* root = new QTreeWidgetItem(TreeView1, {kRootText});
    root->setData(0, KeyRole, QString("MAIN"));
    root->setData(0, TagRole, QString("MAIN"));
    QFont bold = TreeView1->font();
    bold.setBold(true);
    root->setFont(0, bold);
    root->setForeground(0, Qt::white);
    root->setBackground(0, QColor(128, 64, 64));
    // A recursive std::function adds each node and then its children, in the order the chart
    // loader returns them.
    std::function<void(QTreeWidgetItem*, const ChartNode&)> add = [&](QTreeWidgetItem* parent,
                                                                      const ChartNode& node) {
        QTreeWidgetItem* item = AddNode(parent, node.Level, node.Code, node.Name);
        for (const ChartNode& child : node.Children)
            add(item, child);
    };
    for (const ChartNode& g : groups)
        add(root, g);
    TreeView1->setCurrentItem(root);
    // The old selection names no node of the new tree.
    rememberedKey_.clear();
    // A right click after a refresh needs a fresh click or focus on a node first.
    selected_ = false;
}

void AccountsEditorWindow::SelectSaved(QTreeWidgetItem* node)
{
    // Signals are blocked so that selecting the saved node runs neither NodeClicked nor
    // ClearProtectedNote. The remembered key is set by hand instead.
    QSignalBlocker block(TreeView1);
    TreeView1->setCurrentItem(node);
    TreeView1->scrollToItem(node);
    rememberedKey_ = AsciiUpper(node->data(0, KeyRole).toString());
}

// This is a linear walk over every item in tree order. It returns the first item whose key matches
// ignoring ASCII case, or null for an empty or unknown key.
QTreeWidgetItem* AccountsEditorWindow::FindNode(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        if (AsciiUpper((*it)->data(0, KeyRole).toString()) == AsciiUpper(key))
            return *it;
    }
    return nullptr;
}

QTreeWidgetItem* AccountsEditorWindow::RememberedNode() const
{
    return FindNode(rememberedKey_);
}

// This is the single place that records the chosen node. It is reached from current-item changes,
// clicks and the tree gaining focus.
void AccountsEditorWindow::NodeClicked(QTreeWidgetItem* item)
{
    if (!item)
        return;
    rememberedKey_ = AsciiUpper(item->data(0, KeyRole).toString());
    selected_ = true;
    const QString tag = Tag(item);
    // The account frame's group list is refilled whenever a sub-ledger or account is chosen, so it
    // is ready before an account is started or edited.
    if (tag == "subledger" || tag == "account") {
        Run([&] { accountFrame->LoadGroupList(); });
    }
}

// Only Edit and Delete are switched; Add and Refresh stay usable on every node.
void AccountsEditorWindow::MenuEnabled(bool enabled)
{
    for (QAction* a :
         {mnuedititem, mnuedititem1, mnudelItem, mnuDelItem1, mnuaEitem, mnudelItemacc2})
        a->setEnabled(enabled);
}

// The menu is picked by the remembered node's tag. The root ("MAIN") and an unknown node get none,
// and lastPopup_ is then null.
void AccountsEditorWindow::AMenu()
{
    const QString tag = Tag(RememberedNode());
    QMenu* menu = nullptr;
    if (tag == "def") {
        mnuledger->setVisible(true);
        menu = ledger;
    } else if (tag == "ledger") {
        menu = subledger;
    } else if (tag == "subledger") {
        menu = account;
    } else if (tag == "account") {
        menu = mnuacc2;
    }
    lastPopup_ = menu;
    if (menu && !PopupsForTests)
        menu->popup(QCursor::pos());
}

void AccountsEditorWindow::TreeRightClick()
{
    lastPopup_ = nullptr;
    QTreeWidgetItem* node = RememberedNode();
    // No menu appears unless a node was chosen since the last right click, and the remembered node
    // still exists.
    if (!selected_ || !node)
        return;
    MenuEnabled(true);
    selected_ = false; // the next right click needs a new selection
    // Items are re-enabled first, so that only a popup-protected node loses Edit and Delete. Its
    // note explains why.
    if (IsPopupProtected(node->text(0))) {
        MenuEnabled(false);
        ShowProtectedNote(node);
    }
    AMenu();
}

// Unlike the right click, the menu key leaves selected_ set, so it can be pressed again. It also
// tests NotEditable rather than IsPopupProtected.
void AccountsEditorWindow::TreeMenuKey()
{
    lastPopup_ = nullptr;
    QTreeWidgetItem* node = RememberedNode();
    if (!selected_ || !node)
        return;
    MenuEnabled(true);
    if (NotEditable(node->text(0))) {
        MenuEnabled(false);
        ShowProtectedNote(node);
    }
    AMenu();
}

void AccountsEditorWindow::TreeDoubleClick()
{
    QTreeWidgetItem* node = RememberedNode();
    if (!node)
        return;
    if (QTreeWidgetItem* root = TreeView1->topLevelItem(0))
        root->setExpanded(true);
    // A NotEditable name shows the note instead of opening. Its right-click menu, if not
    // popup-protected, still edits it.
    if (NotEditable(node->text(0))) {
        ShowProtectedNote(node);
        return;
    }
    // On a group, a double click creates a ledger under it. On the other levels it edits the node
    // itself.
    const QString tag = Tag(node);
    if (tag == "def")
        NewLedger();
    else if (tag == "ledger")
        EditLedger();
    else if (tag == "subledger")
        EditSubLedger();
    else if (tag == "account")
        EditAccount();
}

void AccountsEditorWindow::TreeCtrlN()
{
    QTreeWidgetItem* node = RememberedNode();
    const QString tag = Tag(node);
    if (tag == "def") {
        NewLedger();
    } else if (tag == "ledger") {
        NewSubLedger();
    } else if (tag == "subledger") {
        NewAccount();
    } else if (tag == "account" && node->parent()) {
        rememberedKey_ = AsciiUpper(node->parent()->data(0, KeyRole).toString());
        NewAccount();
    }
}

void AccountsEditorWindow::ShowProtectedNote(const QTreeWidgetItem* node)
{
    // The root has no row behind it.
    if (Tag(node) == "MAIN")
        return;
    const bool account = Tag(node) == "account";
    // A built-in account is recognised by its own name together with its sub-ledger's name, so
    // only an account with a parent is checked.
    const BuiltInAccount builtIn = account && node->parent()
                                       ? BuiltInAccountNamed(node->text(0), node->parent()->text(0))
                                       : BuiltInAccount::None;
    LblProtected->setText(MessageBoxText(ProtectedNote(node->text(0), account, builtIn)));
    LblProtected->show();
}

void AccountsEditorWindow::ClearProtectedNote()
{
    LblProtected->clear();
    LblProtected->hide();
}

void AccountsEditorWindow::HideTypeLists()
{
    ledgerFrame->HideTypeList();
    subLedgerFrame->HideTypeList();
}

bool AccountsEditorWindow::IsEditing() const
{
    return mode_ == Mode::EditingLedger || mode_ == Mode::EditingSubLedger ||
           mode_ == Mode::EditingAccount;
}

// Exactly one frame, or none for Browse, is shown. Switching mode always clears the protected
// note.
void AccountsEditorWindow::ApplyMode(Mode mode)
{
    mode_ = mode;
    ClearProtectedNote();
    QGroupBox* open = nullptr;
    QString title; // none: the frame keeps its title
    switch (mode) {
    case Mode::Browse:
        break;
    case Mode::CreatingLedger:
        open = ledgerFrame;
        title = "Creating Ledger Group";
        break;
    case Mode::EditingLedger:
        open = ledgerFrame;
        title = "Editing Ledger Group";
        break;
    case Mode::CreatingSubLedger:
        open = subLedgerFrame;
        title = "Creating ledger";
        break;
    case Mode::EditingSubLedger:
        open = subLedgerFrame;
        title = "Editing Ledger";
        break;
    case Mode::CreatingAccount:
    case Mode::AddingAccount:
        open = accountFrame;
        title = "Creating Account";
        break;
    case Mode::EditingAccount:
        open = accountFrame;
        title = "Editing Account";
        break;
    case Mode::AccountSaved:
        open = accountFrame;
        title = "Account Saved";
        break;
    }
    LblMode->setText(ModeLine(mode));
    for (QGroupBox* f :
         std::initializer_list<QGroupBox*>{ledgerFrame, subLedgerFrame, accountFrame})
        f->setVisible(f == open);
    if (open && !title.isEmpty())
        open->setTitle(title);
    // The tree is only re-enabled here, when no frame is open.
    if (!open)
        TreeView1->setEnabled(true);
    // In AddingAccount the Add button becomes Cancel and is marked as discarding. Pressing it goes
    // back to CreatingAccount (AddClicked).
    accountFrame->CmdAdd->setText(mode == Mode::AddingAccount ? "&Cancel" : "&Add");
    MarkDiscarding(accountFrame->CmdAdd, mode == Mode::AddingAccount);
    // After a save, Save stays disabled until Add starts another account.
    accountFrame->cmdSaveA->setEnabled(mode != Mode::AccountSaved);
}

void AccountsEditorWindow::CancelAll()
{
    // Clearing the edited key matters because GivesName and the tree update after a save read it.
    editedKey_.clear();
    ApplyMode(Mode::Browse);
    TreeView1->setFocus();
}

// Starting on any frame empties all three: the account frame's side lists belong to the window
// and would otherwise stay open over another frame.
void AccountsEditorWindow::ResetAll()
{
    ledgerFrame->Reset();
    subLedgerFrame->Reset();
    accountFrame->Reset();
}

// A failed check shows its message. If the check names a box, the first descendant with that
// object name gets focus, for example "txtNameA" for an account's name.
bool AccountsEditorWindow::Passes(const InputCheck& check, PromptIcon icon)
{
    if (check.Passed())
        return true;
    ShowMessage(check.Message, icon);
    if (check.Box.isEmpty())
        return false;
    if (QWidget* box = findChild<QWidget*>(check.Box))
        box->setFocus();
    return false;
}

// When creating, the name is always new. When editing, it counts only if it differs from the
// node's text: re-saving "Cash" as "Cash" skips CheckGivenName. If the edited node is missing,
// this returns false.
bool AccountsEditorWindow::GivesName(const QString& name) const
{
    if (!IsEditing())
        return true;
    const QTreeWidgetItem* node = FindNode(editedKey_);
    return node && node->text(0) != name;
}

// ---- Ledgers -------------------------------------------------------------------------------

void AccountsEditorWindow::NewLedger()
{
    // A ledger group can only be started from a group ("def") node. The node's code becomes the
    // new ledger's DID.
    QTreeWidgetItem* group = RememberedNode();
    if (Tag(group) != "def")
        return;
    Run([&] {
        editedKey_.clear();
        ResetAll();
        ApplyMode(Mode::CreatingLedger);
        const QSqlDatabase db = session_.MainConnection();
        // The next free Lcode is read from the Ledger table when the frame opens, and the group's
        // default type is read with it.
        ledgerFrame->StartNew(GetNextId(db, "Ledger", "Lcode"), CodeOf(group),
                              GetDefaultType(db, CodeOf(group)));
        ledgerFrame->TxtName->setFocus();
        HideTypeLists();
    });
}

void AccountsEditorWindow::EditLedger()
{
    QTreeWidgetItem* node = RememberedNode();
    if (Tag(node) != "ledger")
        return;
    Run([&] {
        const std::optional<LedgerRow> row = LoadLedger(session_.MainConnection(), CodeOf(node));
        if (!row) {
            ShowMessage("Record not found.", PromptIcon::None);
            return;
        }
        ledgerFrame->Load(*row);
        editedKey_ = node->data(0, KeyRole).toString();
        ApplyMode(Mode::EditingLedger);
        HideTypeLists();
        // A big-unit list left open from the account frame would otherwise show over the ledger
        // frame.
        accountFrame->cmBbigunit->hide();
        ledgerFrame->TxtName->setFocus();
    });
}

void AccountsEditorWindow::SaveLedgerClicked()
{
    LedgerRow row = ledgerFrame->Row();
    // Field rules come first, then the figures; the name is checked only when it is given
    // (GivesName).
    if (!Passes(CheckLedgerInput(row)) || !Passes(ledgerFrame->CheckFigures()))
        return;
    if (GivesName(row.Name) && !Passes(CheckGivenName(row.Name, {}, "ledger group", "TxtName")))
        return;
    // This is declared outside Run, so the code below can tell a side refusal from other outcomes.
    QString refusal;
    Run([&] {
        const SaveOutcome outcome = SaveLedger(session_, row, IsEditing(), &refusal);
        if (outcome == SaveOutcome::Saved) {
            if (IsEditing()) {
                if (QTreeWidgetItem* node = FindNode(editedKey_)) {
                    node->setText(0, row.Name);
                    SelectSaved(node);
                }
            } else if (QTreeWidgetItem* group = FindNode(NodeKey(ChartLevel::Group, row.DID))) {
                group->setExpanded(true);
                SelectSaved(AddNode(group, ChartLevel::Ledger, row.Lcode, row.Name));
            }
        } else if (outcome == SaveOutcome::SideRefused) {
            // The frame stays open with the type as typed, to be set back.
            ShowMessage(refusal);
        } else {
            if (outcome == SaveOutcome::NotFound)
                ShowMessage("Record not found.", PromptIcon::None);
            else
                ShowMessage("Ledger name already exists.", PromptIcon::Warning);
            // A not-found or duplicate outcome shows its reason and then this general line.
            ShowMessage("Unable to perform operation.");
        }
    });
    // Only a side refusal with its text leaves the frame open with the typed values. Every other
    // outcome closes it.
    if (refusal.isEmpty())
        CancelAll();
}

// ---- Sub-ledgers ---------------------------------------------------------------------------

void AccountsEditorWindow::NewSubLedger()
{
    // A sub-ledger is started only from a ledger node. That ledger's code, type and IsExpAc answer
    // are given to the frame.
    QTreeWidgetItem* node = RememberedNode();
    if (Tag(node) != "ledger")
        return;
    Run([&] {
        ResetAll();
        editedKey_.clear();
        ApplyMode(Mode::CreatingSubLedger);
        const QSqlDatabase db = session_.MainConnection();
        // The code is taken again when the sub-ledger is saved.
        subLedgerFrame->StartNew(NextSubLedgerCode(db), CodeOf(node),
                                 GetLedgerType(db, CodeOf(node)), IsExpAc(db, CodeOf(node)));
        accountFrame->cmBbigunit->hide();
        subLedgerFrame->txtSname->setFocus();
    });
}

void AccountsEditorWindow::EditSubLedger()
{
    QTreeWidgetItem* node = RememberedNode();
    if (Tag(node) != "subledger")
        return;
    Run([&] {
        const QSqlDatabase db = session_.MainConnection();
        const std::optional<SubLedgerRow> row = LoadSubLedger(db, CodeOf(node));
        if (!row) {
            ShowMessage("Record not found.", PromptIcon::Critical);
            return;
        }
        // IsExpAc is read for the sub-ledger's own ledger (row->LCode), not for the tree node.
        subLedgerFrame->Load(*row, IsExpAc(db, row->LCode));
        editedKey_ = node->data(0, KeyRole).toString();
        ApplyMode(Mode::EditingSubLedger);
        subLedgerFrame->txtSname->setFocus();
    });
}

void AccountsEditorWindow::SaveSubLedgerClicked()
{
    SubLedgerRow row = subLedgerFrame->Row();
    if (!Passes(CheckSubLedgerInput(row)) || !Passes(subLedgerFrame->CheckFigures()))
        return;
    if (GivesName(row.Name) && !Passes(CheckGivenName(row.Name, {}, "ledger", "txtSname")))
        return;
    // The tree changes only when Run reports the lambda's true. Each refusal shows its message and
    // returns false, leaving the frame open.
    if (!Run([&] {
            QString refusal;
            const SaveOutcome outcome = SaveSubLedger(session_, row, IsEditing(), &refusal);
            if (outcome == SaveOutcome::SideRefused) {
                ShowMessage(refusal);
                return false;
            }
            if (outcome == SaveOutcome::NotFound) {
                ShowMessage("Record not found.", PromptIcon::Critical);
                return false;
            }
            if (outcome == SaveOutcome::DuplicateName) {
                ShowMessage("Duplicated name or Anusuchi no.");
                return false;
            }
            return true;
        }))
        return;
    if (IsEditing()) {
        if (QTreeWidgetItem* node = FindNode(editedKey_)) {
            node->setText(0, row.Name);
            SelectSaved(node);
        }
    } else if (QTreeWidgetItem* parent = FindNode(NodeKey(ChartLevel::Ledger, row.LCode))) {
        parent->setExpanded(true);
        SelectSaved(AddNode(parent, ChartLevel::SubLedger, row.SubCode, row.Name));
    }
    CancelAll();
}

// ---- Accounts ------------------------------------------------------------------------------

void AccountsEditorWindow::StartAccount(const QString& group, int subCode, const QString& type)
{
    // The account frame is emptied and put in CreatingAccount before StartNew fills it. The next
    // Accode is read fresh each time.
    const QSqlDatabase db = session_.MainConnection();
    ResetAll();
    editedKey_.clear();
    ApplyMode(Mode::CreatingAccount);
    accountFrame->StartNew(group, subCode, NextAccountCode(db), type);
    accountFrame->txtNameA->setFocus();
}

void AccountsEditorWindow::NewAccount()
{
    QTreeWidgetItem* node = RememberedNode();
    if (Tag(node) != "subledger")
        return;
    Run([&] {
        StartAccount(node->text(0), CodeOf(node),
                     GetSubLedgerType(session_.MainConnection(), CodeOf(node)));
    });
}

// The group, its code and type are read from the frame before StartAccount, because its ResetAll
// empties those boxes.
void AccountsEditorWindow::AddClicked()
{
    // Cancel gives back the caption only: the new account's boxes stay as they are.
    if (mode_ == Mode::AddingAccount) {
        ApplyMode(Mode::CreatingAccount);
        return;
    }
    const QString group = accountFrame->TxtLhead->text();
    const int subCode = accountFrame->LblLedgercode->text().toInt();
    const QString type = accountFrame->cmbAt->text();
    if (!Run([&] { StartAccount(group, subCode, type); }))
        return;
    // This is reached only when StartAccount succeeded. Add then reads Cancel until a save or
    // cancel.
    ApplyMode(Mode::AddingAccount);
}

void AccountsEditorWindow::EditAccount()
{
    QTreeWidgetItem* node = RememberedNode();
    if (Tag(node) != "account")
        return;
    Run([&] {
        // The side list is hidden before the load, so a failed load does not leave it open.
        accountFrame->cmbDC->hide();
        const std::optional<AccountRow> row = LoadAccount(session_.MainConnection(), CodeOf(node));
        if (!row) {
            ShowMessage("Record not found.", PromptIcon::Critical);
            return;
        }
        // Resetting only after the row is found keeps the current frame intact on "Record not
        // found".
        ResetAll();
        accountFrame->Load(*row);
        editedKey_ = node->data(0, KeyRole).toString();
        ApplyMode(Mode::EditingAccount);
        accountFrame->HideLists();
        accountFrame->txtNameA->setFocus();
    });
}

void AccountsEditorWindow::SaveAccountClicked()
{
    // As leaving their boxes does: the save writes the group, sides, units and member shown.
    accountFrame->LeaveFocusedList();
    accountFrame->TakeMember();
    AccountRow row = accountFrame->Row();
    // Every account needs its group, also one with personal details.
    if (!Passes(CheckAccountInput(row)) || !Passes(CheckAccountGroup(row), PromptIcon::Critical))
        return;
    if (!Passes(accountFrame->CheckFigures()))
        return;
    bool stockOrFixed = false;
    bool nameTaken = false;
    QString group;
    if (!Run([&] {
            const QSqlDatabase db = session_.MainConnection();
            // The stock/fixed answer feeds CheckAccountUnit. The group name feeds CheckGivenName
            // and the built-in check.
            stockOrFixed = IsStockOrFixedSubLedger(db, row.SubCode);
            group = GetSubLedgerName(db, row.SubCode);
            // When editing, the account's own code is excluded, so keeping its name does not count
            // as taken. A new account passes -1.
            nameTaken = AccountNameTaken(db, row.Name, IsEditing() ? row.Accode : -1);
        }))
        return;
    if (!Passes(CheckAccountUnit(row, stockOrFixed)))
        return;
    if (GivesName(row.Name)) {
        if (!Passes(CheckGivenName(row.Name, group, "account", "txtNameA")))
            return;
        // A built-in account's name is said once, where it is given, unless the save will
        // refuse it as taken; No goes back to it.
        const BuiltInAccount builtIn = BuiltInAccountNamed(row.Name, group);
        // The question's default answer is No. Answering No puts the cursor back on the selected
        // name.
        if (builtIn != BuiltInAccount::None && !nameTaken &&
            !AskYesNo(BuiltInAccountQuestion(builtIn), false, PromptIcon::Question)) {
            accountFrame->txtNameA->setFocus();
            accountFrame->txtNameA->selectAll();
            return;
        }
    }
    // The confirmation defaults to Yes and comes after every check, so a refused input never
    // reaches it.
    if (!AskYesNo("Are you sure to save the record?", true, PromptIcon::Information))
        return;
    if (!Run([&] {
            QString refusal;
            // Any outcome other than Saved, except a side refusal, shows the reason, then the
            // general line, and leaves the frame as it was.
            const SaveOutcome outcome = SaveAccount(session_, row, IsEditing(), &refusal);
            if (outcome == SaveOutcome::SideRefused) {
                ShowMessage(refusal);
                return false;
            }
            if (outcome != SaveOutcome::Saved) {
                ShowMessage(outcome == SaveOutcome::NotFound ? "Record not found."
                                                             : "Same Record already exists.",
                            PromptIcon::Critical);
                ShowMessage("Unable to perform operation.", PromptIcon::None);
                return false;
            }
            return true;
        }))
        return;
    // An edited account keeps its place under its group; one that moved to another group, or a
    // new one, goes last under its group.
    QTreeWidgetItem* parent = FindNode(NodeKey(ChartLevel::SubLedger, row.SubCode));
    QTreeWidgetItem* node = IsEditing() ? FindNode(editedKey_) : nullptr;
    editedKey_.clear();
    // Only an edited account still under the same sub-ledger node is renamed in place.
    if (node && parent && node->parent() == parent) {
        node->setText(0, row.Name);
    } else {
        // An account moved to another group loses its old node. If its new sub-ledger is not in
        // the tree, it gets no node, and nothing is selected.
        delete node;
        node = parent ? AddNode(parent, ChartLevel::Account, row.Accode, row.Name) : nullptr;
    }
    if (parent)
        parent->setExpanded(true);
    if (node)
        SelectSaved(node);
    // The frame stays open under the same group; "&Add" starts the next account.
    accountFrame->ClearForNext();
    ApplyMode(Mode::AccountSaved);
}

// ---- Deleting ------------------------------------------------------------------------------

void AccountsEditorWindow::DeleteNode(ChartLevel level, const char* tag)
{
    // Only a superuser may delete. The refusal comes before the node is even looked at.
    if (!session_.IsSuperUser) {
        ShowMessage("No Authority to delete Account or Ledger Name.", PromptIcon::Critical);
        return;
    }
    QTreeWidgetItem* node = RememberedNode();
    // The tag passed in makes sure, for example, the "Account" menu's Delete only acts on a
    // sub-ledger node.
    if (Tag(node) != tag)
        return;
    const int code = CodeOf(node);
    if (!Run([&] {
            QString words;
            // CheckDelete refuses before the question is asked. DeleteChartRow may still refuse
            // afterwards, and the node stays when it does.
            if (CheckDelete(session_.MainConnection(), level, code, &words) !=
                DeleteRefusal::None) {
                ShowMessage(words, PromptIcon::Critical);
                return false;
            }
            if (!AskYesNo("Are you sure to delete?", false, PromptIcon::Question))
                return false;
            if (DeleteChartRow(session_, level, code, &words) != DeleteRefusal::None) {
                ShowMessage(words, PromptIcon::Critical);
                return false;
            }
            return true;
        }))
        return;
    // Deleting the item also removes it from the tree. The remembered key and selection are
    // dropped with it, so the next right click needs a new choice.
    delete node;
    rememberedKey_.clear();
    selected_ = false;
}

void AccountsEditorWindow::DeleteLedger()
{
    DeleteNode(ChartLevel::Ledger, "ledger");
}

void AccountsEditorWindow::DeleteSubLedger()
{
    DeleteNode(ChartLevel::SubLedger, "subledger");
}

void AccountsEditorWindow::DeleteAccount()
{
    DeleteNode(ChartLevel::Account, "account");
}

// ---- Keys, Find and closing ----------------------------------------------------------------

void AccountsEditorWindow::ShowFind()
{
    if (!frame_)
        return;
    // The dialog is given the tree itself to search.
    auto* dialog = new FindDialog(*frame_, TreeView1, "LedgerAc");
    if (QMdiSubWindow* sub = frame_->ShowChild(dialog, {6400, 3000}))
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The editor takes no input while Find works for it (ReturnFromFind gives it back).
    setEnabled(false);
    dialog->LoadDialog();
}

bool AccountsEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Getting focus back re-runs NodeClicked on the current item. This also re-arms the
    // right-click menu after it cleared selected_.
    if (watched == TreeView1 && event->type() == QEvent::FocusIn) {
        if (QTreeWidgetItem* item = TreeView1->currentItem())
            NodeClicked(item);
    }
    // The right button's release is consumed here and opens the menu for the remembered node.
    if (watched == TreeView1->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        TreeRightClick();
        return true;
    }
    // Only key presses on the tree itself go on; everything else takes the default path.
    if (watched != TreeView1 || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    bool handled = true;
    if (key->key() == Qt::Key_F2)
        TreeDoubleClick();
    else if (key->key() == Qt::Key_F5)
        PopulateNode();
    else if (ctrl && key->key() == Qt::Key_N)
        TreeCtrlN();
    else if (key->key() == Qt::Key_Menu)
        TreeMenuKey();
    else
        handled = false;
    // Any key on the tree, handled or not, closes the ledger and sub-ledger type lists.
    HideTypeLists();
    return handled || QWidget::eventFilter(watched, event);
}

// With a frame open, Escape only closes it. In Browse it closes the window.
void AccountsEditorWindow::EscapePressed()
{
    if (mode_ != Mode::Browse)
        CancelAll();
    else
        CloseWindow();
}

// The opener recorded in LoadWindow is returned to as the window closes.
void AccountsEditorWindow::Closing()
{
    if (frame_)
        ReturnToOpener(*frame_, caller_);
}
