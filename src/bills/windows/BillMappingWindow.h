// The mapping window ("BillMaping"): for the income sub-ledger of a bill type, which of its
// accounts carry the type's bills. Apply stores the ticked codes for the sub-ledger.
#pragma once

#include "widgets/WorkingWindow.h"

#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "BillMaping": its object name and registry key.
class BillMappingWindow : public WorkingWindow {
    Q_OBJECT
public:
    BillMappingWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    // A bill type chosen: its sub-ledger's accounts, the mapped ones ticked.
    void TxtBillName_Chosen(int index);
    void CmdOK_Click();

    // The codes of the ticked accounts, top to bottom.
    std::vector<int> TickedCodes() const;

    QComboBox* TxtBillName;
    QListWidget* List1;
    QLineEdit* Text1;
    QPushButton* CmdOK;

private:
    // The code list below the accounts follows the ticks.
    void ShowCodeList();

    int subCode_ = 0;
};

inline const QString kTickTopicMessage = QStringLiteral("Select & tick the bill topic.");
inline const QString kSelectBillNameMessage = QStringLiteral("Select Bill Name from the list.");
inline const QString kMappedMessage = QStringLiteral("Selected Bill Name and topic mapped.");
