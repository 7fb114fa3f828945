// The pad registration window.
#include "bills/windows/PadRegistrationWindow.h"

#include "bills/windows/BillControls.h"

#include "bills/BillRecords.h"
#include "bills/BillRefused.h"
#include "db/OfficeSchema.h"
#include "db/Session.h"
#include "layout/ReportTexts.h"
#include "layout/Twips.h"
#include "text/TextScript.h"
#include "widgets/DateBox.h"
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

// A read-only named box for figures the window works out itself: quantity, number of pads and
// total amount.
QLineEdit* LockedBox(QWidget* owner, const char* name)
{
    QLineEdit* box = NamedBox(owner, name);
    box->setReadOnly(true);
    return box;
}

} // namespace

PadRegistrationWindow::PadRegistrationWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    setObjectName("FRMBILLENTRY");
    setWindowTitle("Bill Entry");
    const QFont legacy = FontFor(TextScript::Legacy, 12);
    cmbBt = LegacyPickBox(this, "cmbBt");
    txtDate = new DateBox(this);
    txtDate->setObjectName("txtDate");
    txtF = NamedBox(this, "txtF");
    CapFigureBox(txtF, 10, kPadFromBox);
    txtT = NamedBox(this, "txtT");
    CapFigureBox(txtT, 10, kPadToBox);
    NumericKeyFilter::Install(txtF);
    NumericKeyFilter::Install(txtT);
    txtQty = LockedBox(this, "txtQty");
    txtNop = LockedBox(this, "txtNop");
    txtRemarks = NamedBox(this, "txtRemarks", ColumnWidth("TblBill", "remarks"));
    txtRemarks->setFont(legacy);
    QuoteKeyMapping::Install(txtRemarks);
    for (QWidget* box :
         std::initializer_list<QWidget*>{txtF, txtT, txtQty, txtNop, txtRemarks, txtDate})
        SelectOnFocus::Install(box);
    cmdOK = NamedButton(this, "OK", "cmdOK");
    // Five columns, matching the five texts that ShowPads writes for each pad.
    ListView1 = PadList(this, "ListView1", {"b]lv", ";Dd", "k|ltKof* lan", "b/", "/sd"});
    txtTamt = LockedBox(this, "txtTamt");
    cmdAdd = NamedButton(this, "Add", "cmdAdd");
    cmdSave = NamedButton(this, "Save", "cmdSave");
    cmdCancel = NamedButton(this, "Close", "cmdCancel");
    MarkDiscarding(cmdCancel);
    Check1 = NamedTick(this, "&Edit", "Check1");
    cmbTid = new QComboBox(this);
    cmbTid->setObjectName("cmbTid");
    cmdDelete = NamedButton(this, "Delete", "cmdDelete");

    auto* grid = new QGridLayout(this);
    // Each caption and box pair takes one row in columns 0 and 1. The edit frame is placed after
    // them, in columns 2 and 3 of rows 0 to 2.
    const std::pair<QString, QWidget*> boxes[] = {
        {"Bill's Type", cmbBt}, {"Date", txtDate},     {"From", txtF},         {"To", txtT},
        {"Qty", txtQty},        {"No of pad", txtNop}, {"Remarks", txtRemarks}};
    int row = 0;
    for (const auto& [caption, box] : boxes) {
        grid->addWidget(NamedLabel(this, caption), row, 0);
        grid->addWidget(box, row++, 1);
    }
    grid->addWidget(cmdOK, row++, 1);
    grid->addWidget(NamedLabel(this, "List of bills."), row++, 0, 1, 4);
    grid->addWidget(ListView1, row++, 0, 1, 4);
    grid->addWidget(NamedLabel(this, "Total Amount deserve:"), row, 0);
    grid->addWidget(txtTamt, row++, 1);
    grid->addWidget(cmdAdd, row, 0);
    grid->addWidget(cmdSave, row, 1);
    grid->addWidget(cmdCancel, row++, 2);
    grid->addWidget(Check1, 0, 2);
    grid->addWidget(NamedLabel(this, "Enter Tran ID"), 1, 2);
    grid->addWidget(cmbTid, 1, 3);
    grid->addWidget(cmdDelete, 2, 3);

    InstallKeys();
    connect(cmbBt, &QComboBox::activated, this, &PadRegistrationWindow::cmbBt_Chosen);
    // The quantity follows every keystroke. A bad number is refused only when its box is left
    // (editingFinished).
    connect(txtF, &QLineEdit::textChanged, this, &PadRegistrationWindow::ShowQuantity);
    connect(txtT, &QLineEdit::textChanged, this, &PadRegistrationWindow::ShowQuantity);
    connect(txtF, &QLineEdit::editingFinished, this,
            [this] { RefuseOnLeaving(txtF, kPadFromBox); });
    connect(txtT, &QLineEdit::editingFinished, this, [this] { RefuseOnLeaving(txtT, kPadToBox); });
    connect(txtDate, &QLineEdit::editingFinished, this, [this] { CheckDateBox(*txtDate); });
    connect(cmdOK, &QPushButton::clicked, this, &PadRegistrationWindow::cmdOK_Click);
    connect(cmdSave, &QPushButton::clicked, this, &PadRegistrationWindow::cmdSave_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &PadRegistrationWindow::cmdAdd_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseWindow(); });
    connect(Check1, &QCheckBox::clicked, this, &PadRegistrationWindow::Check1_Click);
    connect(cmbTid, &QComboBox::activated, this, &PadRegistrationWindow::cmbTid_Chosen);
    connect(cmdDelete, &QPushButton::clicked, this, &PadRegistrationWindow::cmdDelete_Click);
}

void PadRegistrationWindow::LoadWindow()
{
    cmdAdd_Click();
}

void PadRegistrationWindow::cmdAdd_Click()
{
    // Clearing loaded_ first means the Check1_Click below disables Delete. OK and Save stay off
    // until a type is chosen and a range is checked.
    loaded_.reset();
    pads_.clear();
    ShowPads({});
    for (QLineEdit* box : {txtF, txtT, txtQty, txtNop, txtRemarks})
        box->clear();
    Check1->setChecked(false);
    Check1_Click();
    cmdOK->setEnabled(false);
    cmdSave->setEnabled(false);
    ShowEditCaption();
    Run([this] {
        const QSqlDatabase db = session_.MainConnection();
        FillPickBox(cmbBt, LoadBillTypePicks(db));
        // 0 is the id BillId gives when no type is chosen.
        LoadTranIds(0);
        // tranId_ is the registration id that cmdOK_Click passes to CheckPadRange.
        tranId_ = NextRegistrationId(db);
        txtDate->SetDate(session_.WorkingDate);
    });
}

int PadRegistrationWindow::BillId() const
{
    return cmbBt->currentIndex() < 0 ? 0 : cmbBt->currentData().toInt();
}

int PadRegistrationWindow::Nobpp() const
{
    // Read from the database on each call. With no type chosen it asks for id 0.
    return GetBillTypeNOBPP(session_.MainConnection(), BillId());
}

void PadRegistrationWindow::LoadTranIds(int billId)
{
    // Blocked so the combo's signals stay silent while it is cleared and refilled.
    const QSignalBlocker quiet(cmbTid);
    cmbTid->clear();
    listYear_ = session_.CurrentFyear;
    for (int id : LoadRegistrationIds(session_.MainConnection(), listYear_, billId))
        cmbTid->addItem(QString::number(id), id);
    cmbTid->setCurrentIndex(-1);
}

void PadRegistrationWindow::cmbBt_Chosen(int)
{
    Run([this] {
        // A type is needed before OK can cut pads. The registration numbers narrow to that type,
        // and the counts are redone for its pad size.
        cmdOK->setEnabled(true);
        LoadTranIds(BillId());
        ShowQuantity();
    });
}

void PadRegistrationWindow::ShowQuantity()
{
    const std::optional<qint64> from = WholeNumberIn(txtF->text(), kPadFromBox);
    const std::optional<qint64> to = WholeNumberIn(txtT->text(), kPadToBox);
    if (!from || !to) {
        // No count of a text that is no bill number.
        txtQty->clear();
        txtNop->clear();
        return;
    }
    // For example, From 1001 and To 1100 give 100. With 50 bills per pad that shows 2 pads, and To
    // 1125 would show 2.5. A To below From gives zero or a negative count here.
    const qint64 qty = *to - *from + 1;
    txtQty->setText(QString::number(qty));
    Run([&] {
        const int n = Nobpp();
        // No pads without a pad size (the type cannot register).
        txtNop->setText(n < 1 ? QString() : GeneralNumber(double(qty) / n));
    });
}

void PadRegistrationWindow::ShowPads(const std::vector<BillPad>& pads)
{
    // pads_ mirrors the list's rows. Each pad id is kept in column 0's UserRole.
    pads_ = pads;
    ListView1->clear();
    for (const BillPad& pad : pads) {
        auto* item = new QTreeWidgetItem(
            ListView1,
            {QString::number(pad.From), QString::number(pad.To), QString::number(pad.Qty),
             GeneralNumber(pad.Rate.ToRupees()), AmountText(pad.Amount)});
        item->setData(0, Qt::UserRole, pad.PadId);
    }
    txtTamt->setText(AmountText(PadsTotal(pads)));
}

void PadRegistrationWindow::cmdOK_Click()
{
    Run([this] {
        const QSqlDatabase db = session_.MainConnection();
        // The list is emptied first, so a refused range leaves pads_ empty and Save then declines.
        ShowPads({});
        const PadRangeInput input{tranId_, Nobpp(), txtF->text(), txtT->text(), BillId()};
        const InputCheck check = [&] {
            const WaitCursor wait;
            return CheckPadRange(db, input);
        }();
        if (Refused(check))
            return;
        // The checked range is cut into pads of the type's bills per pad, at the type's rate read
        // from the database.
        ShowPads(CutIntoPads(PadBoxNumber(input.FromText, kPadFromBox),
                             PadBoxNumber(input.ToText, kPadToBox), input.Nobpp,
                             BillTypeRate(db, input.BillId)));
        cmdSave->setEnabled(true);
    });
}

void PadRegistrationWindow::cmdSave_Click()
{
    if (!AskYesNo(kSureToSaveQuestion) || pads_.empty())
        return;
    // A loaded registration whose pads have moved cannot be saved over. It is refused with
    // kPadsMovedMessage before anything is written.
    if (loaded_ && loaded_->Moved) {
        ShowMessage(kPadsMovedMessage, PromptIcon::None);
        return;
    }
    Run([this] {
        // TranId and Fyear are 0 for a new registration; for an edit they are the loaded one's
        // values.
        const RegistrationSave save{
            loaded_ ? loaded_->TranId : 0, BillId(), txtDate->Date(), txtRemarks->text(), pads_,
            loaded_ ? loaded_->Fyear : 0};
        SavedRegistration saved;
        const WaitCursor wait;
        if (!WriteOrShowRefusal([&] { saved = SaveRegistration(session_, save); }))
            return;
        tranId_ = saved.TranId;
        // After an edit the pads written are the registration a further Save replaces.
        if (loaded_) {
            loaded_->TranId = saved.TranId;
            loaded_->BillId = save.BillId;
        }
        std::vector<BillPad> written = pads_;
        for (size_t i = 0; i < written.size(); ++i)
            written[i].PadId = saved.PadIds[i];
        ShowPads(written);
        // The number list is refreshed so it holds the saved registration. OK, Save and Delete
        // stay off until a new range or choice is made.
        LoadTranIds(BillId());
        cmdSave->setEnabled(false);
        cmdOK->setEnabled(false);
        cmdDelete->setEnabled(false);
        if (frame_)
            frame_->ShowStatusMessage(QString("Registration %1 saved: %2 pad(s) in stock.")
                                          .arg(saved.TranId)
                                          .arg(written.size()));
    });
}

void PadRegistrationWindow::Check1_Click()
{
    // Unlike the issue window, unticking keeps any loaded registration and its pads. It only
    // disables the number box and Delete.
    const bool on = Check1->isChecked();
    cmbTid->setEnabled(on);
    ShadeNumberBox(cmbTid, on, this);
    if (on)
        cmbTid->setFocus();
    cmdDelete->setEnabled(on && loaded_.has_value());
}

void PadRegistrationWindow::cmbTid_Chosen(int index)
{
    if (index < 0)
        return;
    const int tranId = cmbTid->itemData(index).toInt();
    Run([this, tranId] {
        const WaitCursor wait;
        const std::optional<LoadedRegistration> loaded =
            LoadRegistration(session_.MainConnection(), listYear_, tranId);
        ShowPads({});
        // tranId_ takes the chosen id even when nothing loads, and the list is left empty.
        tranId_ = tranId;
        if (!loaded)
            return;
        loaded_ = loaded;
        // When the type differs, the type box is switched and the numbers are reloaded for it.
        // That reload clears the combo, so the chosen id is picked again.
        if (loaded->BillId != BillId()) {
            cmbBt->setCurrentIndex(cmbBt->findData(loaded->BillId));
            LoadTranIds(loaded->BillId);
            cmbTid->setCurrentIndex(cmbTid->findData(tranId));
        }
        txtDate->SetDate(loaded->Date);
        txtRemarks->setText(loaded->Remarks);
        // front() and back() need at least one pad in a loaded registration. Setting these texts
        // fires textChanged, which redoes the quantity and pad count.
        txtF->setText(QString::number(loaded->Pads.front().From));
        txtT->setText(QString::number(loaded->Pads.back().To));
        ShowPads(loaded->Pads);
        // OK and Save are offered only while none of the registration's pads have moved. Delete is
        // offered either way and is decided by MayDeleteLoaded.
        cmdOK->setEnabled(!loaded->Moved);
        cmdDelete->setEnabled(true);
        cmdSave->setEnabled(!loaded->Moved);
        ShowEditCaption();
    });
}

void PadRegistrationWindow::cmdDelete_Click()
{
    // MayDeleteLoaded is told whether the pads are unmoved, and must agree before anything is
    // written.
    if (!loaded_ || !MayDeleteLoaded(!loaded_->Moved))
        return;
    Run([this] {
        if (WriteOrShowRefusal(
                [this] { DeleteRegistration(session_, loaded_->TranId, loaded_->Fyear); }))
            cmdAdd_Click();
    });
}

QColor PadRegistrationWindow::EditCaptionColour() const
{
    // The colour depends on whether a registration is loaded and whether its pads are all unmoved.
    return ::EditCaptionColour(loaded_.has_value(), loaded_ && !loaded_->Moved);
}

void PadRegistrationWindow::ShowEditCaption()
{
    ::ShowEditCaption(Check1, EditCaptionColour());
}
