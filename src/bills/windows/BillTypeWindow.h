// The bill type window ("BillType"): the list of bill types, and the name, bills per pad and
// income sub-ledger of the one chosen, added, edited or deleted through the three buttons.
#pragma once

#include "admin/windows/EditButtons.h"
#include "bills/BillTypes.h"
#include "widgets/WorkingWindow.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// "BillType": its object name and registry key.
class BillTypeWindow : public WorkingWindow {
    Q_OBJECT
public:
    BillTypeWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    void LoadBillType();
    void List1_Click(QListWidgetItem* item);
    // A sub-ledger chosen from the box's list.
    void TxtType_Chosen(int index);
    void CmdAdd_Click();
    void CmdEdit_Click();
    // Deletes the chosen type, or saves or updates the one typed, as the mode says.
    void CmdDelete_Click();

    // The type shown and the sub-ledger held for it (0: none).
    int BillId() const { return billId_; }
    int SubCode() const { return subCode_; }

    QListWidget* List1;
    QLineEdit* TxtBillName;
    QLineEdit* TxtNOBPP;
    QComboBox* TxtType;
    QPushButton* CmdAdd;
    QPushButton* CmdEdit;
    QPushButton* CmdDelete;

protected:
    // Escape cancels an add or edit, and otherwise closes the window.
    void EscapePressed() override;

private:
    // The sub-ledger box's text taken, when it is left and at the save: the listed sub-ledger it
    // names (shown whole, and held), none for an empty box, the one a type was shown with while
    // its text is unchanged. Any other text is refused in words naming the box.
    InputCheck TakeSubLedger();
    void ClearBoxes();
    // The type the boxes hold, its bills per pad checked first.
    BillTypeValues Typed() const;

    EditButtons buttons_;
    int billId_ = 0;
    int subCode_ = 0;
    // What the sub-ledger box showed for the type clicked, and the sub-ledger it held.
    std::optional<QString> shownSubLedger_;
    int shownSubCode_ = 0;
};

inline const QString kSubLedgerNotListedMessage =
    QStringLiteral("The income sub-ledger typed is none of the box's list: choose one from the "
                   "list, or leave the box empty.");

inline const QString kDeleteBillTypeQuestion = QStringLiteral("Are you sure to delete BillType?");
