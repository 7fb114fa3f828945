// The bill type window.
#include "bills/windows/BillTypeWindow.h"

#include "bills/windows/BillControls.h"

#include "db/OfficeSchema.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "layout/ReportTexts.h"
#include "text/TextScript.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// Lists the bill types and lets the user add, edit or delete one, driven by EditButtons. Its
// callback enables the list while browsing and the three entry boxes otherwise. Clicking a type
// loads its name, pad size and sub-ledger and keeps the sub-ledger text and code it showed, so
// TakeSubLedger can accept that text unchanged even when it is not in the pick list. The Delete
// button deletes while browsing and saves while adding or editing; either way the list is reloaded
// and the mode goes back to Browse. subCode_ is the sub-ledger that a save writes.
BillTypeWindow::BillTypeWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame), buttons_(this, [this](bool browsing) {
          List1->setEnabled(browsing);
          // While browsing the entry boxes are off, so only a clicked list row puts values in
          // them.
          for (QWidget* box : std::initializer_list<QWidget*>{TxtBillName, TxtNOBPP, TxtType})
              box->setEnabled(!browsing);
          if (!browsing)
              TxtBillName->setFocus();
      })
{
    setObjectName("BillType");
    setWindowTitle("Bill Type");
    const QFont legacy = FontFor(TextScript::Legacy, 12);
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setFont(legacy);
    TxtBillName = NamedBox(this, "TxtBillName", ColumnWidth("BillType", "BillName"));
    TxtBillName->setFont(legacy);
    TxtNOBPP = NamedBox(this, "TxtNOBPP");
    CapFigureBox(TxtNOBPP, 9, kBillTypePadSizeBox);
    NumericKeyFilter::Install(TxtNOBPP);
    // Left as a save or a cancel locks it, the box is past typing: no refusal then.
    connect(TxtNOBPP, &QLineEdit::editingFinished, this, [this] {
        if (TxtNOBPP->isEnabled())
            RefuseOnLeaving(TxtNOBPP, kBillTypePadSizeBox);
    });
    TxtType = new QComboBox(this);
    TxtType->setObjectName("TxtType");
    // Editable with NoInsert, so TakeSubLedger resolves a typed sub-ledger and never adds it as an
    // item.
    TxtType->setEditable(true);
    TxtType->setInsertPolicy(QComboBox::NoInsert);
    TxtType->setFont(legacy);
    for (QWidget* box : std::initializer_list<QWidget*>{TxtBillName, TxtNOBPP})
        SelectOnFocus::Install(box);
    QuoteKeyMapping::Install(TxtBillName);
    QuoteKeyMapping::Install(TxtType);
    CmdAdd = buttons_.Add();
    CmdEdit = buttons_.Edit();
    CmdDelete = buttons_.Delete();

    auto* grid = new QGridLayout(this);
    grid->addWidget(List1, 0, 0, 4, 1);
    const std::pair<QString, QWidget*> rows[] = {{QStringLiteral("ljnsf] k|sf/"), TxtBillName},
                                                 {QStringLiteral("k|lt Kof*"), TxtNOBPP},
                                                 {QStringLiteral("cfDbfgL lzif{s"), TxtType}};
    int row = 0;
    for (const auto& [caption, box] : rows) {
        QLabel* label = NamedLabel(this, caption);
        label->setFont(legacy);
        grid->addWidget(label, row, 1);
        grid->addWidget(box, row++, 2);
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdAdd, CmdEdit, CmdDelete})
        buttons->addWidget(b);
    grid->addLayout(buttons, 3, 1, 1, 2);

    InstallKeys();
    connect(List1, &QListWidget::itemClicked, this, &BillTypeWindow::List1_Click);
    connect(TxtType, &QComboBox::activated, this, &BillTypeWindow::TxtType_Chosen);
    // Leaving the type's text resolves it at once, only while the box is enabled, as with the pad
    // size box; a refusal names TxtType.
    connect(TxtType->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (TxtType->isEnabled())
            RefuseOnLeaving(TxtType->lineEdit(), TakeSubLedger());
    });
    connect(CmdAdd, &QPushButton::clicked, this, &BillTypeWindow::CmdAdd_Click);
    connect(CmdEdit, &QPushButton::clicked, this, &BillTypeWindow::CmdEdit_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &BillTypeWindow::CmdDelete_Click);
}

void BillTypeWindow::LoadWindow()
{
    Run([this] {
        FillPickBox(TxtType, LoadIncomeSubLedgers(session_.MainConnection()));
        LoadBillType();
        // The window opens in Browse, with the list on and the boxes off.
        buttons_.Apply(EditButtons::Mode::Browse);
    });
}

void BillTypeWindow::LoadBillType()
{
    List1->clear();
    for (const BillPick& type : LoadBillTypePicks(session_.MainConnection())) {
        // Each row carries its type id in Qt::UserRole, which List1_Click reads back.
        auto* item = new QListWidgetItem(CodeText(type.Id, 3) + " " + type.Name, List1);
        item->setData(Qt::UserRole, type.Id);
    }
}

void BillTypeWindow::List1_Click(QListWidgetItem* item)
{
    if (!item)
        return;
    Run([this, item] {
        billId_ = item->data(Qt::UserRole).toInt();
        const QSqlDatabase db = session_.MainConnection();
        // The :: calls the free loader, which the member LoadBillType (the list filler) hides.
        const std::optional<BillTypeValues> type = ::LoadBillType(db, billId_);
        // billId_ already holds the clicked id, while the boxes keep their last values and the
        // buttons are not told that an entry was chosen.
        if (!type)
            return;
        TxtBillName->setText(type->Name);
        TxtNOBPP->setText(QString::number(type->Nobpp));
        subCode_ = type->SubCode;
        TxtType->setCurrentIndex(TxtType->findData(subCode_));
        // A sub-ledger missing from the income pick list is shown by its name from SubLedger, as
        // edit text with no item chosen.
        if (TxtType->currentIndex() < 0)
            TxtType->setEditText(GetFieldValue(db, "SubLedger", "Name", "SubCode", subCode_));
        // The text shown now is kept so that leaving the box untouched restores shownSubCode_ in
        // TakeSubLedger, even for an unlisted name.
        shownSubLedger_ = TxtType->currentText();
        shownSubCode_ = subCode_;
        buttons_.EntryChosen();
    });
}

void BillTypeWindow::TxtType_Chosen(int index)
{
    // A cleared choice (index -1) gives 0.
    subCode_ = index < 0 ? 0 : TxtType->itemData(index).toInt();
}

InputCheck BillTypeWindow::TakeSubLedger()
{
    // The item texts are collected so that TakeSubLedgerText can match the typed text against
    // them.
    QStringList listed;
    for (int i = 0; i < TxtType->count(); ++i)
        listed << TxtType->itemText(i);
    const SubLedgerTaken taken = TakeSubLedgerText(TxtType->currentText(), shownSubLedger_, listed);
    // AsShown keeps the loaded entry's sub-ledger; None clears the box and the code; Listed picks
    // the matching item and its id; NotListed refuses and leaves subCode_ as it was.
    switch (taken.Taken) {
    case SubLedgerTaken::Kind::AsShown:
        subCode_ = shownSubCode_;
        break;
    case SubLedgerTaken::Kind::None:
        TxtType->setCurrentIndex(-1);
        TxtType->clearEditText();
        subCode_ = 0;
        break;
    case SubLedgerTaken::Kind::Listed:
        TxtType->setCurrentIndex(int(taken.Index));
        subCode_ = TxtType->itemData(int(taken.Index)).toInt();
        break;
    case SubLedgerTaken::Kind::NotListed:
        return InputCheck::Fail(kSubLedgerNotListedMessage, TxtType->objectName());
    }
    return InputCheck::Pass();
}

void BillTypeWindow::CmdAdd_Click()
{
    buttons_.AddPressed();
}

void BillTypeWindow::CmdEdit_Click()
{
    buttons_.EditPressed();
}

void BillTypeWindow::CmdDelete_Click()
{
    // While adding or editing, Delete is the save: the pad size and the sub-ledger text are
    // checked first, and a refusal keeps the mode and the boxes.
    if (buttons_.Current() != EditButtons::Mode::Browse &&
        (Refused(CheckFigure(TxtNOBPP->text(), kBillTypePadSizeBox)) || Refused(TakeSubLedger())))
        return;
    Run([this] {
        const QSqlDatabase db = session_.MainConnection();
        switch (buttons_.Current()) {
        case EditButtons::Mode::Browse:
            // A type with pads in any year stays, without a word.
            if (HasPads(db, billId_) || !AskYesNo(kDeleteBillTypeQuestion))
                return;
            DeleteBillType(db, billId_);
            break;
        case EditButtons::Mode::Adding:
            // Typed() reads the pad size through WholeNumberIn, which the CheckFigure above has
            // already passed.
            AddBillType(db, Typed());
            ClearBoxes();
            break;
        case EditButtons::Mode::Editing:
            UpdateBillType(db, billId_, Typed());
            ClearBoxes();
            break;
        }
        // Each branch that reaches here reloads the list and returns to Browse; the delete's early
        // return skips both while still in Browse.
        LoadBillType();
        buttons_.Apply(EditButtons::Mode::Browse);
    });
}

// Escape steps back one level: first out of an add or edit, and only while browsing does it close
// the window.
void BillTypeWindow::EscapePressed()
{
    switch (buttons_.Current()) {
    case EditButtons::Mode::Browse:
        CloseWindow();
        break;
    case EditButtons::Mode::Adding:
        buttons_.AddPressed(); // its Cancel
        break;
    case EditButtons::Mode::Editing:
        buttons_.EditPressed(); // its Cancel
        break;
    }
}

BillTypeValues BillTypeWindow::Typed() const
{
    return {TxtBillName->text(), int(*WholeNumberIn(TxtNOBPP->text(), kBillTypePadSizeBox)),
            subCode_};
}

void BillTypeWindow::ClearBoxes()
{
    TxtBillName->clear();
    // The pad size goes back to "0", not to empty.
    TxtNOBPP->setText("0");
    TxtType->setCurrentIndex(-1);
    TxtType->clearEditText();
    // The sub-ledger held goes with the box that shows it.
    subCode_ = 0;
    // With shownSubLedger_ reset, leftover text no longer counts as the shown sub-ledger in
    // TakeSubLedger.
    shownSubLedger_.reset();
}
