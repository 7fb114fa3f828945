// The accounts editor ("Ledger Accounts"): the chart tree on the left, and on the right one of
// three frames for creating or editing a ledger, a sub-ledger or an account. Popup menus on the
// nodes add, edit, delete and refresh; Ctrl+F opens the Find dialog. Closing returns to the
// window that opened it.
#pragma once

#include "accounts/ChartEditing.h"
#include "core/InputCheck.h"
#include "widgets/WorkingWindow.h"

#include <QString>

class AccountFrame;
class LedgerFrame;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class SubLedgerFrame;
struct Session;

// "LedgerAc": its object name and registry key.
class AccountsEditorWindow : public WorkingWindow {
    Q_OBJECT
public:
    AccountsEditorWindow(Session& session, WindowHost* frame);

    // Item data of the tree's nodes.
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int CodeRole = Qt::UserRole + 1;
    static constexpr int TagRole = Qt::UserRole + 2;

    void LoadWindow() override;
    // The Find dialog gave the editor back: its input again.
    void ReturnFromFind() { setEnabled(true); }
    void PopulateNode();
    QTreeWidgetItem* FindNode(const QString& key) const;
    QTreeWidgetItem* RememberedNode() const;
    QString RememberedKey() const { return rememberedKey_; }

    // What the window is doing; ApplyMode shows it (which frame is open under which title, and
    // the account frame's buttons).
    enum class Mode {
        Browse, // no frame open: the tree has the input
        CreatingLedger,
        EditingLedger,
        CreatingSubLedger,
        EditingSubLedger,
        CreatingAccount,
        EditingAccount,
        AccountSaved,  // the account frame after a save: Save waits until Add starts the next
        AddingAccount, // Add started the next account: the button offers Cancel
    };
    Mode CurrentMode() const { return mode_; }
    // A frame is open on an existing row.
    bool IsEditing() const;

    // Tree events.
    void NodeClicked(QTreeWidgetItem* item);
    void TreeRightClick();
    void TreeMenuKey();
    void TreeDoubleClick();
    void TreeCtrlN();
    QMenu* LastPopup() const { return lastPopup_; }

    // Ledger frame.
    void NewLedger();
    void EditLedger();
    void SaveLedgerClicked();
    // Sub-ledger frame.
    void NewSubLedger();
    void EditSubLedger();
    void SaveSubLedgerClicked();
    // Account frame.
    void NewAccount();
    void EditAccount();
    void SaveAccountClicked();
    void AddClicked();
    // Deleting.
    void DeleteLedger();
    void DeleteSubLedger();
    void DeleteAccount();

    void ShowFind();
    void CancelAll();
    // Escape: closes the open frame, or else the window.
    void EscapePressed() override;

    QTreeWidget* TreeView1;
    QLabel* LblMode;                // what the open frame does: creates, edits or has saved
    QLabel* LblProtected;           // why the tree did not open the row of a built-in name
    QLineEdit* TxtOwner;            // the owner of the member an account is mapped to
    LedgerFrame* ledgerFrame;       // "Frame1"
    SubLedgerFrame* subLedgerFrame; // "Frame2"
    AccountFrame* accountFrame;     // "Frame3"

    // Popup menus.
    QMenu* ledger;
    QMenu* subledger;
    QMenu* account;
    QMenu* mnuacc2;
    QAction* mnuledger;
    QAction* mnurnode;
    QAction* mnusubledger;
    QAction* mnuedititem;
    QAction* mnuDelItem1;
    QAction* mnurefnode1;
    QAction* mnuaccount;
    QAction* mnuedititem1;
    QAction* mnudelItem;
    QAction* mnurefnode;
    QAction* mnuaEitem;
    QAction* mnudelItemacc2;
    QAction* mnurefnode11;

    // Opens a popup menu without waiting (tests read LastPopup instead of clicking).
    static bool PopupsForTests;

protected:
    void Closing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void ApplyMode(Mode mode);
    void ResetAll();
    void MenuEnabled(bool enabled);
    void AMenu();
    void HideTypeLists();
    // Says why a command of the tree left the node of a built-in name alone; the note goes
    // when another node is chosen or a frame opens.
    void ShowProtectedNote(const QTreeWidgetItem* node);
    void ClearProtectedNote();
    void StartAccount(const QString& group, int subCode, const QString& type);
    void DeleteNode(ChartLevel level, const char* tag);
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, ChartLevel level, int code,
                             const QString& name);
    // The node of a saved row becomes the selection, in view; the rows around it stay put.
    void SelectSaved(QTreeWidgetItem* node);
    // Shows a failed check and puts the focus in its box; true when the check passed.
    bool Passes(const InputCheck& check, PromptIcon icon = PromptIcon::Information);
    // Whether a save gives this name: a new row, or one renamed (a row keeps its name unasked).
    bool GivesName(const QString& name) const;

    QString caller_; // the window that opened the editor (DialogCaller at load)
    QString rememberedKey_ = "def";
    bool selected_ = false; // a node was chosen since the last right click
    Mode mode_ = Mode::Browse;
    QString editedKey_; // node of the row the open frame edits
    QMenu* lastPopup_ = nullptr;
};
