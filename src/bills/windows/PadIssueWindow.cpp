// The pad issue window.
#include "bills/windows/PadIssueWindow.h"

#include "bills/windows/BillControls.h"

#include "bills/BillRecords.h"
#include "bills/BillRefused.h"
#include "db/OfficeSchema.h"
#include "db/PrefixMatch.h"
#include "db/Session.h"
#include "layout/ReportTexts.h"
#include "text/TextScript.h"
#include "widgets/ColumnScripts.h"
#include "widgets/DateBox.h"
#include "widgets/EnterAsTab.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/WindowHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The caption over the stock list, before its count.
const QString kAvailableCaption = QStringLiteral(" Pad Available to issue");

// Texts for a pad's first four columns: first bill, last bill, quantity and rate in rupees.
// ShowStock appends the pad figure, giving ListView2's five columns. BuildIssueList inserts the
// quantity again at index 2 and appends the amount and the type's name, giving ListView1's seven.
QStringList PadTexts(const BillPad& pad)
{
    return {QString::number(pad.From), QString::number(pad.To), QString::number(pad.Qty),
            GeneralNumber(pad.Rate.ToRupees())};
}

} // namespace

PadIssueWindow::PadIssueWindow(Session& session, WindowHost* frame) : WorkingWindow(session, frame)
{
    setObjectName("FRMISSUE");
    setWindowTitle("Bill Issue");
    const QFont legacy = FontFor(TextScript::Legacy, 12);
    cmbBt = LegacyPickBox(this, "cmbBt");
    txtFrom = NamedBox(this, "txtFrom");
    CapFigureBox(txtFrom, kIntTextWidth, [] { return QStringLiteral("first bill number"); });
    txtTo = NamedBox(this, "txtTo");
    CapFigureBox(txtTo, kIntTextWidth, [] { return QStringLiteral("last bill number"); });
    for (QLineEdit* box : {txtFrom, txtTo}) {
        // Enter in these boxes runs ShowBill through the returnPressed connections below, so the
        // box keeps the key.
        NumericKeyFilter::Install(box, NumericBox::Digits); // search prefixes of digits
        EnterAsTab::KeepEnter(box);
    }
    lblmes = NamedLabel(this, kAvailableCaption, "lblmes");
    // Row i of this list always stands for stock_[i]. ShowStock fills both in the same order, and
    // BuildIssueList reads ticks by that index.
    ListView2 = PadList(this, "ListView2", {"b]lv", ";Dd", ";+Vof", "b/", "Kof*"});
    cmbuser = LegacyPickBox(this, "cmbuser");
    txtDate = new DateBox(this);
    txtDate->setObjectName("txtDate");
    txtRemarks = NamedBox(this, "txtRemarks", ColumnWidth("TBLTRANSACTION", "REMARKS"));
    txtRemarks->setFont(legacy);
    QuoteKeyMapping::Install(txtRemarks);
    SelectOnFocus::Install(txtDate);
    SelectOnFocus::Install(txtRemarks);
    ListView1 = PadList(this, "ListView1",
                        {"b]lv", ";Dd", "k|ltKof* lan", ";+Vof", "b/", "/sd", "lansf] k|sf/"});
    // Column 6 holds cmbBt's current text. That box is a legacy pick box, so this column is given
    // the same script.
    SetColumnScript(ListView1, 6, TextScript::Legacy, 12); // the bill type's name
    txtAtbp = NamedLabel(this, "0.00", "txtAtbp");
    txtAtbp->setFrameShape(QFrame::Box);
    txtAtbp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdNew = NamedButton(this, "New", "cmdNew");
    cmdSave = NamedButton(this, "Save", "cmdSave");
    cmdCancel = NamedButton(this, "Close", "cmdCancel");
    MarkDiscarding(cmdCancel);
    Check1 = NamedTick(this, "&Edit", "Check1");
    cmbTid = new QComboBox(this);
    cmbTid->setObjectName("cmbTid");
    cmdDelete = NamedButton(this, "Delete", "cmdDelete");

    auto* grid = new QGridLayout(this);
    grid->addWidget(NamedLabel(this, "Bill's Type"), 0, 0);
    grid->addWidget(cmbBt, 0, 1, 1, 3);
    grid->addWidget(Check1, 0, 4);
    grid->addWidget(NamedLabel(this, "Enter Tran ID"), 0, 5);
    grid->addWidget(cmbTid, 0, 6);
    grid->addWidget(cmdDelete, 0, 7);
    grid->addWidget(NamedLabel(this, "From"), 1, 0);
    grid->addWidget(txtFrom, 1, 1);
    grid->addWidget(NamedLabel(this, "To"), 1, 2);
    grid->addWidget(txtTo, 1, 3);
    grid->addWidget(lblmes, 1, 4, 1, 4);
    grid->addWidget(ListView2, 2, 0, 1, 8);
    // The caption and box pairs fill row 3 left to right, taking columns 0 to 5.
    const std::pair<QString, QWidget*> boxes[] = {
        {"Counter", cmbuser}, {"Date", txtDate}, {"Remarks", txtRemarks}};
    int column = 0;
    for (const auto& [caption, box] : boxes) {
        grid->addWidget(NamedLabel(this, caption), 3, column++);
        grid->addWidget(box, 3, column++);
    }
    grid->addWidget(NamedLabel(this, "List of Bill going to issue."), 4, 0, 1, 8);
    grid->addWidget(ListView1, 5, 0, 1, 8);
    grid->addWidget(NamedLabel(this, "Amount to be collected"), 6, 4, 1, 2);
    grid->addWidget(txtAtbp, 6, 6, 1, 2);
    grid->addWidget(cmdNew, 7, 5);
    grid->addWidget(cmdSave, 7, 6);
    grid->addWidget(cmdCancel, 7, 7);

    InstallKeys();
    // QComboBox::activated fires only on a user's choice. Because of that, setting cmbBt in code
    // (cmbTid_Chosen, cmdSave_Click) does not run ShowBill.
    connect(cmbBt, &QComboBox::activated, this, [this] { ShowBill(); });
    connect(txtFrom, &QLineEdit::returnPressed, this, &PadIssueWindow::ShowBill);
    connect(txtTo, &QLineEdit::returnPressed, this, &PadIssueWindow::ShowBill);
    // itemChanged fires for any change to an item. Only a change in column 0, the tick, rebuilds
    // the issue list. ShowStock, PaintRow and the header toggle block the list's signals, so their
    // own changes never reach here.
    connect(ListView2, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 0)
            ListView2_ItemCheck(item);
    });
    // Every header column reaches ListView2_HeaderClick, but only column 0 toggles the ticks.
    connect(ListView2->header(), &QHeaderView::sectionClicked, this,
            &PadIssueWindow::ListView2_HeaderClick);
    connect(cmbuser, &QComboBox::activated, this, &PadIssueWindow::cmbuser_Chosen);
    connect(txtDate, &QLineEdit::editingFinished, this, [this] { CheckDateBox(*txtDate); });
    connect(cmdSave, &QPushButton::clicked, this, &PadIssueWindow::cmdSave_Click);
    connect(cmdNew, &QPushButton::clicked, this, &PadIssueWindow::cmdNew_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseWindow(); });
    connect(Check1, &QCheckBox::clicked, this, &PadIssueWindow::Check1_Click);
    connect(cmbTid, &QComboBox::activated, this, &PadIssueWindow::cmbTid_Chosen);
    connect(cmdDelete, &QPushButton::clicked, this, &PadIssueWindow::cmdDelete_Click);
}

void PadIssueWindow::LoadWindow()
{
    cmdNew_Click();
}

// Check1 is unticked before LeaveEditMode. That way its closing Check1_Click finds the box off,
// re-enables the From/To filters and disables the number box. The pick boxes and issue numbers are
// then reloaded from the database.
void PadIssueWindow::cmdNew_Click()
{
    Check1->setChecked(false);
    LeaveEditMode();
    lblmes->setText(kAvailableCaption);
    Run([this] {
        const QSqlDatabase db = session_.MainConnection();
        FillPickBox(cmbBt, LoadBillTypePicks(db));
        FillPickBox(cmbuser, LoadCounterPicks(db, true));
        cmbTid->clear();
        // listYear_ keeps the year these numbers came from, and cmbTid_Chosen loads from that
        // year, not from whatever CurrentFyear holds later.
        listYear_ = session_.CurrentFyear;
        for (int id : LoadIssueIds(db, listYear_))
            cmbTid->addItem(QString::number(id), id);
        // No number starts chosen, so the first pick is a real activation.
        cmbTid->setCurrentIndex(-1);
        txtDate->SetDate(session_.WorkingDate);
        txtRemarks->clear();
    });
}

// 0 stands for no counter chosen, and BuildIssueList then keeps Save disabled.
int PadIssueWindow::Counter() const
{
    return cmbuser->currentIndex() < 0 ? 0 : cmbuser->currentData().toInt();
}

void PadIssueWindow::ShowBill()
{
    // Nothing is shown until a type is chosen.
    if (cmbBt->currentIndex() < 0)
        return;
    Run([this] {
        const WaitCursor wait;
        lines_.clear();
        ListView1->clear();
        // The From and To texts go to LoadStockPads as they stand, whether empty or partial. The
        // pads come back unticked.
        ShowStock(LoadStockPads(session_.MainConnection(), session_.CurrentFyear,
                                cmbBt->currentData().toInt(), txtFrom->text(), txtTo->text()),
                  false);
        // For example, 3 pads in stock gives " Pad Available to issue ( 3 ).".
        lblmes->setText(kAvailableCaption + " ( " + QString::number(stock_.size()) + " ).");
    });
}

void PadIssueWindow::ShowStock(const std::vector<StockPad>& pads, bool ticked)
{
    // Blocked so that setting each row's tick does not fire itemChanged and rebuild the issue list
    // once per row.
    const QSignalBlocker quiet(ListView2);
    stock_ = pads;
    ListView2->clear();
    for (const StockPad& pad : pads) {
        auto* item = new QTreeWidgetItem(ListView2, PadTexts(pad.Pad) << pad.PadFigure);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
        PaintRow(item);
    }
}

void PadIssueWindow::PaintRow(QTreeWidgetItem* item)
{
    // Ticked rows are bold and blue in every column; unticked rows are plain and red.
    const bool ticked = item->checkState(0) == Qt::Checked;
    QFont font = ListView2->font();
    font.setBold(ticked);
    for (int c = 0; c < ListView2->columnCount(); ++c) {
        item->setFont(c, font);
        item->setForeground(c, ticked ? QColor(Qt::blue) : QColor(Qt::red));
    }
}

void PadIssueWindow::ListView2_ItemCheck(QTreeWidgetItem* item)
{
    {
        // setFont and setForeground change the item, including column 0. Without the blocker,
        // itemChanged would run this method again for every column.
        const QSignalBlocker quiet(ListView2);
        PaintRow(item);
    }
    BuildIssueList();
}

void PadIssueWindow::ListView2_HeaderClick(int column)
{
    if (column == 0) {
        const QSignalBlocker quiet(ListView2);
        // allTicked_ flips first, so one click ticks every row and the next unticks them.
        // BuildIssueList resets it from the actual ticks.
        allTicked_ = !allTicked_;
        for (int i = 0; i < ListView2->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = ListView2->topLevelItem(i);
            item->setCheckState(0, allTicked_ ? Qt::Checked : Qt::Unchecked);
            PaintRow(item);
        }
    }
    BuildIssueList();
}

void PadIssueWindow::BuildIssueList()
{
    std::vector<StockPad> ticked;
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i)
        if (ListView2->topLevelItem(i)->checkState(0) == Qt::Checked)
            ticked.push_back(stock_[size_t(i)]);
    lines_ = IssueList(ticked);
    ListView1->clear();
    for (const BillPad& line : lines_) {
        QStringList texts = PadTexts(line);
        texts.insert(2, QString::number(line.Qty));
        new QTreeWidgetItem(ListView1, texts << AmountText(line.Amount) << cmbBt->currentText());
    }
    txtAtbp->setText(AmountText(PadsTotal(lines_)));
    // Two or more ticks make the next header click untick all. With zero or one tick it ticks all
    // instead.
    allTicked_ = ticked.size() >= 2;
    // Save needs a counter, at least one line, and either no loaded issue or a loaded one marked
    // Free.
    cmdSave->setEnabled(Counter() != 0 && !lines_.empty() && (!loaded_ || loaded_->Free));
}

void PadIssueWindow::cmbuser_Chosen(int)
{
    // A counter has just been chosen, so only the lines and the loaded issue's Free flag are
    // tested.
    cmdSave->setEnabled(!lines_.empty() && (!loaded_ || loaded_->Free));
}

void PadIssueWindow::cmdSave_Click()
{
    // The question is asked before the empty check, so an empty list still asks and then does
    // nothing.
    if (!AskYesNo(kSureToSaveQuestion) || lines_.empty())
        return;
    Run([this] {
        // TranId and Fyear are 0 for a new issue; for an edit they are the loaded issue's own
        // values.
        const IssueSave save{
            loaded_ ? loaded_->TranId : 0, Counter(), txtDate->Date(), txtRemarks->text(), lines_,
            loaded_ ? loaded_->Fyear : 0};
        int tranId = 0;
        if (!WriteOrShowRefusal([&] { tranId = SaveIssue(session_, save); }))
            return;
        // The window afresh, with the type's pads left in stock and their count.
        const int billId = cmbBt->currentData().toInt();
        // The type id is read before cmdNew_Click refills the type box. It is then chosen again,
        // so ShowBill lists what remains of that type; if the type is no longer listed, findData
        // gives -1 and ShowBill shows nothing.
        cmdNew_Click();
        cmbBt->setCurrentIndex(cmbBt->findData(billId));
        ShowBill();
        // frame_ may be null (the constructor's default), and then no status message is shown.
        if (frame_)
            frame_->ShowStatusMessage(
                QString("Issue %1 saved: %2 pad(s) issued.").arg(tranId).arg(save.Lines.size()));
    });
}

void PadIssueWindow::LeaveEditMode()
{
    // loaded_ is cleared before Check1_Click runs, so that call cannot come back here through its
    // unticking branch.
    loaded_.reset();
    cmbBt->setEnabled(true);
    ShowStock({}, false);
    lines_.clear();
    ListView1->clear();
    txtAtbp->setText(AmountText(Money()));
    cmdSave->setEnabled(false);
    ShowEditCaption();
    Check1_Click();
}

void PadIssueWindow::Check1_Click()
{
    // Each click empties the stock list. In edit mode the list comes only from a loaded issue, and
    // the From/To filter boxes are disabled.
    const bool on = Check1->isChecked();
    if (!on && loaded_) {
        // Unticking leaves edit mode: the loaded issue is put aside whole.
        LeaveEditMode();
        return;
    }
    cmbTid->setEnabled(on);
    ShadeNumberBox(cmbTid, on, this);
    if (on)
        cmbTid->setFocus();
    txtFrom->setEnabled(!on);
    txtTo->setEnabled(!on);
    cmdDelete->setEnabled(on && loaded_.has_value());
    ShowStock({}, false);
}

void PadIssueWindow::cmbTid_Chosen(int index)
{
    if (index < 0)
        return;
    // The item data is the issue id, filled by cmdNew_Click.
    const int tranId = cmbTid->itemData(index).toInt();
    Run([this, tranId] {
        const std::optional<LoadedIssue> issue =
            LoadIssue(session_.MainConnection(), listYear_, tranId);
        // An id that loads nothing leaves the window as it was.
        if (!issue)
            return;
        loaded_ = issue;
        // Set in code, so activated does not fire and ShowBill does not replace the issue's pads.
        cmbBt->setCurrentIndex(cmbBt->findData(issue->BillId));
        // The issue's own pads are the list: the type stays while it is loaded.
        cmbBt->setEnabled(false);
        txtDate->SetDate(issue->Date);
        txtRemarks->setText(issue->Remarks);
        // If the issue's counter is no longer listed, the index becomes -1. Counter() then gives 0
        // and Save stays disabled.
        cmbuser->setCurrentIndex(cmbuser->findData(issue->Counter));
        // The issue's own pads are shown ticked. BuildIssueList then refills the issue list and
        // the total from them.
        ShowStock(issue->Pads, true);
        cmdDelete->setEnabled(true);
        BuildIssueList();
        lblmes->setText("Pad issued ( " + QString::number(stock_.size()) + " )");
        ShowEditCaption();
    });
}

void PadIssueWindow::cmdDelete_Click()
{
    // MayDeleteLoaded is given the issue's Free flag and must agree before anything is written.
    if (!loaded_ || !MayDeleteLoaded(loaded_->Free))
        return;
    Run([this] {
        // After a delete, the window is reset to New, which also refills the issue numbers.
        if (WriteOrShowRefusal([this] { DeleteIssue(session_, loaded_->TranId, loaded_->Fyear); }))
            cmdNew_Click();
    });
}

QColor PadIssueWindow::EditCaptionColour() const
{
    // The colour depends on whether an issue is loaded and whether it is Free.
    return ::EditCaptionColour(loaded_.has_value(), loaded_ && loaded_->Free);
}

void PadIssueWindow::ShowEditCaption()
{
    ::ShowEditCaption(Check1, EditCaptionColour());
}
