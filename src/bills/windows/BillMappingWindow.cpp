// The mapping window.
#include "bills/windows/BillMappingWindow.h"

#include "bills/windows/BillControls.h"

#include "bills/BillTypes.h"
#include "db/Session.h"
#include "layout/ReportTexts.h"
#include "text/TextScript.h"
#include "widgets/FormControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// Shows the accounts of a bill type's sub-ledger as a tick list, with the mapped ones ticked, and
// on Apply stores the ticked codes. subCode_ holds the sub-ledger found for the last type chosen,
// and Apply writes under it. Text1 follows the ticks through ShowCodeList on every tick change.
// Apply first checks that Text1 has codes and that a type is chosen, and only then writes.
BillMappingWindow::BillMappingWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    setObjectName("BillMaping");
    setWindowTitle("Bill Mapping");
    const QFont legacy = FontFor(TextScript::Legacy, 12);
    TxtBillName = LegacyPickBox(this, "TxtBillName");
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setFont(legacy);
    Text1 = NamedBox(this, "Text1");
    // Read-only because only the ticks write it; Apply takes it being empty to mean that nothing
    // is ticked.
    Text1->setReadOnly(true);
    CmdOK = NamedButton(this, "Apply", "CmdOK");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NamedLabel(this, "Bill Name"));
    layout->addWidget(TxtBillName);
    layout->addWidget(List1, 1);
    layout->addWidget(Text1);
    layout->addWidget(CmdOK);

    InstallKeys(EnterAsTab::Keys(EnterAsTab::EscapeKey));
    connect(TxtBillName, &QComboBox::activated, this, &BillMappingWindow::TxtBillName_Chosen);
    connect(List1, &QListWidget::itemChanged, this, [this] { ShowCodeList(); });
    connect(CmdOK, &QPushButton::clicked, this, &BillMappingWindow::CmdOK_Click);
}

void BillMappingWindow::LoadWindow()
{
    Run([this] { FillPickBox(TxtBillName, LoadBillTypePicks(session_.MainConnection())); });
}

void BillMappingWindow::TxtBillName_Chosen(int index)
{
    Run([this, index] {
        const QSqlDatabase db = session_.MainConnection();
        // The type is found by its id, never by its name.
        const std::optional<BillTypeValues> type =
            LoadBillType(db, TxtBillName->itemData(index).toInt());
        // A type that is not found leaves subCode_ at 0, and the list is filled for code 0.
        subCode_ = type ? type->SubCode : 0;
        FillAccountTicks(List1, LoadSubLedgerAccounts(db, subCode_), "\t");
        // A second blocker is needed because the one in FillAccountTicks ended on return; ticking
        // the mapped accounts must not call ShowCodeList for each item, so it runs once after the
        // loop.
        const QSignalBlocker quiet(List1);
        const std::vector<int> mapped = LoadMapping(db, subCode_);
        for (int i = 0; i < List1->count(); ++i) {
            QListWidgetItem* item = List1->item(i);
            if (std::find(mapped.begin(), mapped.end(), item->data(Qt::UserRole).toInt()) !=
                mapped.end())
                item->setCheckState(Qt::Checked);
        }
        ShowCodeList();
    });
}

std::vector<int> BillMappingWindow::TickedCodes() const
{
    // The :: reaches the shared free function, which this member's own name hides.
    return ::TickedCodes(List1);
}

void BillMappingWindow::ShowCodeList()
{
    Text1->setText(MapInText(TickedCodes()));
}

void BillMappingWindow::CmdOK_Click()
{
    // The ticks are checked first, so with nothing ticked the user is sent to the list even when
    // no type is chosen.
    if (Text1->text().isEmpty()) {
        ShowMessage(kTickTopicMessage);
        List1->setFocus();
        return;
    }
    if (TxtBillName->currentIndex() < 0) {
        ShowMessage(kSelectBillNameMessage);
        TxtBillName->setFocus();
        return;
    }
    Run([this] {
        // Writes under the subCode_ of the last type chosen, with the box's current text as the
        // name and the codes read again from the ticks.
        ApplyMapping(session_.MainConnection(), subCode_, TxtBillName->currentText(),
                     TickedCodes());
        ShowMessage(kMappedMessage);
    });
}
