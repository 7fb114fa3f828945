// The journal window's "Bill Records" frame.
#include "vouchers/windows/BillRecordsFrame.h"

#include "core/Prompt.h"
#include "layout/Twips.h"
#include "vouchers/BillFrameChecks.h"
#include "widgets/EnterAsTab.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/KeyTable.h"
#include "widgets/ShowInputCheck.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

// Builds the frame's controls inside FrmBill on a grid: the captions on row 0, the three boxes on
// row 1, the list across all three columns on row 2, the amount on row 3 and the buttons on row 4.
// The frame starts hidden, and OpenBillFrame shows it.
void BillRecordsFrame::BuildBillFrame(QWidget* window)
{
    FrmBill = new QGroupBox("Bill Records", window);
    FrmBill->setObjectName("FrmBill");
    TxtFrom = NamedBox(FrmBill, "TxtFrom");
    // From and To are capped at 12 characters under their own figure rules. Cancel is capped at
    // kCancelBoxChars.
    CapFigureBox(TxtFrom, 12, kBillFromBox);
    TxtTo = NamedBox(FrmBill, "TxtTo");
    CapFigureBox(TxtTo, 12, kBillToBox);
    TxtCancel = NamedBox(FrmBill, "TxtCancel");
    CapFigureBox(TxtCancel, kCancelBoxChars, [] { return kCancelBoxWhat; });
    // Enter is kept in Cancel and in the list below, so that the Enter handlers bound in
    // FillBillKeys receive it.
    EnterAsTab::KeepEnter(TxtCancel);
    LstBill = new QTreeWidget(FrmBill);
    LstBill->setObjectName("LstBill");
    LstBill->setRootIsDecorated(false);
    LstBill->setToolTip("Press 'Delete' key to remove record.");
    EnterAsTab::KeepEnter(LstBill);
    CmdClear = NamedButton(FrmBill, "Clea&r", "CmdClear");
    CmdBilPrint = NamedButton(FrmBill, "Print Bill Record", "CmdBilPrint");
    CmdBillOK = NamedButton(FrmBill, "&Done", "CmdBillOK");
    LblCaption = NamedLabel(FrmBill, "Amount (@100) Rs.", "LblCaption");
    LblAmount = NamedLabel(FrmBill, "0.00", "LblAmount");
    auto* bills = new QGridLayout(FrmBill);
    bills->addWidget(NamedLabel(FrmBill, "From"), 0, 0);
    bills->addWidget(TxtFrom, 1, 0);
    bills->addWidget(NamedLabel(FrmBill, "To"), 0, 1);
    bills->addWidget(TxtTo, 1, 1);
    bills->addWidget(NamedLabel(FrmBill, "Cancel"), 0, 2);
    bills->addWidget(TxtCancel, 1, 2);
    bills->addWidget(LstBill, 2, 0, 1, 3);
    bills->addWidget(LblCaption, 3, 0);
    bills->addWidget(LblAmount, 3, 1);
    bills->addWidget(CmdClear, 4, 0);
    bills->addWidget(CmdBilPrint, 4, 1);
    bills->addWidget(CmdBillOK, 4, 2);
    FrmBill->hide();
    MakeColumnB();
    QObject::connect(CmdClear, &QPushButton::clicked, FrmBill, [this] { ClearBillList(); });
    // A double-click takes a row back into the boxes, the same as Enter in the list.
    QObject::connect(LstBill, &QTreeWidget::itemDoubleClicked, FrmBill, [this] { TakeBillRow(); });
}

void BillRecordsFrame::MakeColumnB()
{
    // clear() removes every row, so MakeColumnB also empties the list. OpenBillFrame and
    // ClearBillList rely on this.
    LstBill->clear();
    LstBill->setColumnCount(4);
    LstBill->setHeaderLabels({"From", "To", "Cancel", "Count"});
    // The column widths are in twips and are turned into pixels for the screen.
    const int widths[] = {1770, 1845, 1800, 800};
    for (int c = 0; c < 4; ++c)
        LstBill->setColumnWidth(c, TwipsToPixels(widths[c]));
}

void BillRecordsFrame::OpenBillFrame(const BillTexts& texts, double rate)
{
    // The rate is kept so that ShowBillAmount can recompute the amount after each later change to
    // the list.
    rate_ = rate;
    FrmBill->show();
    MakeColumnB();
    // The list was just emptied, so any row taken back no longer exists and the edit must be
    // forgotten.
    EndRowEdit();
    // When the line's texts cannot be split into ranges, no value comes back and the list stays
    // empty. Each range is added as a new row.
    for (const BillRange& r :
         SplitBillRanges(texts.Bills, texts.Cancelled).value_or(std::vector<BillRange>{}))
        AddBillRow(r, nullptr);
    ShowBillAmount();
    TxtFrom->setFocus();
}

void BillRecordsFrame::HideBillFrame()
{
    FrmBill->hide();
}

void BillRecordsFrame::EndRowEdit()
{
    editBillItem_ = nullptr;
}

void BillRecordsFrame::AddBillRow(const BillRange& range, QTreeWidgetItem* replacing)
{
    // A row taken back is rewritten in place and keeps its position; otherwise the range is
    // appended. Count is inclusive: From 101 To 150 gives 50.
    QTreeWidgetItem* row = replacing ? replacing : new QTreeWidgetItem(LstBill);
    row->setText(0, QString::number(range.First));
    row->setText(1, QString::number(range.Last));
    row->setText(2, range.Cancelled);
    row->setText(3, QString::number(range.Last - range.First + 1));
}

std::vector<BillRange> BillRecordsFrame::BillRanges() const
{
    std::vector<BillRange> ranges;
    for (int i = 0; i < LstBill->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = LstBill->topLevelItem(i);
        // The ranges are rebuilt from the texts the list shows, so the list is the only store of
        // the entered ranges.
        ranges.push_back({row->text(0).toLongLong(), row->text(1).toLongLong(), row->text(2)});
    }
    return ranges;
}

std::vector<BillListRow> BillRecordsFrame::ListedBills() const
{
    std::vector<BillListRow> rows;
    for (int i = 0; i < LstBill->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = LstBill->topLevelItem(i);
        rows.push_back({row->text(0), row->text(1), row->text(2), row->text(3)});
    }
    return rows;
}

void BillRecordsFrame::ShowBillAmount()
{
    // The caption and amount are recomputed from the whole list at rate_ each time the list
    // changes.
    const BillAmount amount = BillAmountOf(BillRanges(), rate_);
    LblCaption->setText(amount.Caption);
    LblAmount->setText(amount.Amount.ToText("0.00"));
}

void BillRecordsFrame::EnterBillRange()
{
    // The leading :: calls the free rule of the same name, not this member.
    const BillRangeEntry entry =
        ::EnterBillRange(TxtFrom->text(), TxtTo->text(), TxtCancel->text());
    if (!entry.Check.Passed()) {
        // A refusal that names To clears To so it is typed again; other refusals leave the boxes
        // as typed.
        if (entry.Check.Box == "TxtTo")
            TxtTo->clear();
        ShowFailedCheck(FrmBill, entry.Check);
        return;
    }
    // With no row taken back, editBillItem_ is null and the range is appended. Ending the edit
    // afterwards makes the next entry append.
    AddBillRow(*entry.Range, editBillItem_);
    EndRowEdit();
    ShowBillAmount();
    for (QLineEdit* b : {TxtFrom, TxtTo, TxtCancel})
        b->clear();
    TxtFrom->setFocus();
}

void BillRecordsFrame::TakeBillRow()
{
    QTreeWidgetItem* row = LstBill->currentItem();
    // With no current row there is nothing to take back.
    if (!row)
        return;
    TxtFrom->setText(row->text(0));
    TxtTo->setText(row->text(1));
    TxtCancel->setText(row->text(2));
    // The row is remembered so that the next EnterBillRange replaces it instead of adding a new
    // one.
    editBillItem_ = row;
    TxtFrom->setFocus();
}

void BillRecordsFrame::DeleteBillRow()
{
    QTreeWidgetItem* row = LstBill->currentItem();
    if (!row)
        return;
    // Deleting the item removes it from the list. The edit is ended because the deleted row may be
    // the one taken back.
    delete row;
    EndRowEdit();
    ShowBillAmount();
}

void BillRecordsFrame::ClearBillList()
{
    // MakeColumnB empties the list, which is why the edit is ended just after.
    MakeColumnB();
    EndRowEdit();
    ShowBillAmount();
    TxtFrom->setFocus();
}

void BillRecordsFrame::FillBillKeys(KeyTable& keys)
{
    keys.On(TxtCancel, KeyTable::Enter(), [this] { EnterBillRange(); });
    // Only a single printable character is handled here; any other key gets false back.
    keys.OnAnyKey(TxtCancel, [this](QKeyEvent* key) {
        const QString typed = key->text();
        if (typed.size() != 1 || !typed.at(0).isPrint())
            return false;
        // CancelBoxKey judges the character against the box text and cursor, and gives the
        // character to insert or nothing. The selected text does not count toward the cap, since
        // insert replaces it.
        const auto accepted =
            CancelBoxKey(typed.at(0), TxtCancel->text(), TxtCancel->cursorPosition());
        // Typing stops at the box's cap, as in every capped box.
        if (accepted &&
            TxtCancel->text().size() - TxtCancel->selectedText().size() < kCancelBoxChars)
            TxtCancel->insert(QString(*accepted));
        return true;
    });
    keys.On(LstBill, KeyTable::Enter(), [this] { TakeBillRow(); });
    // Delete in the list removes the current row and updates the amount.
    keys.On(LstBill, KeyTable::Any(Qt::Key_Delete), [this] { DeleteBillRow(); });
}

// Returns true when the control is From or To and is handled here. It returns false for any other
// control, which the caller deals with.
bool BillRecordsFrame::BillBoxLeft(QWidget* control)
{
    if (control == TxtFrom) {
        // When leaving From is not refused, From's text is replaced by BillFromLeft's form of it.
        if (!RefuseOnLeaving(TxtFrom, kBillFromBox))
            TxtFrom->setText(BillFromLeft(TxtFrom->text()));
    } else if (control == TxtTo) {
        // To is only completed when To is not refused and From holds a valid figure, because
        // BillToLeft works from both.
        if (RefuseOnLeaving(TxtTo, kBillToBox) ||
            !CheckFigure(TxtFrom->text(), kBillFromBox).Passed())
            return true;
        const BillToResult to = BillToLeft(TxtFrom->text(), TxtTo->text());
        TxtTo->setText(to.Text);
        // A failed To check shows its message, but the completed text is still set and leaving is
        // not stopped.
        if (!to.Check.Passed())
            ShowMessage(to.Check.Message, to.Check.Icon);
    } else {
        return false;
    }
    return true;
}
