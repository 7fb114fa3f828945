// The accounts editor's sub-ledger frame.
#include "accounts/windows/SubLedgerFrame.h"

#include "accounts/ChartInputChecks.h"
#include "accounts/windows/EditorBoxes.h"
#include "db/OfficeSchema.h"
#include "money/TypedFigure.h"
#include "text/EmptyFieldMark.h"
#include "text/TextScript.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Builds every box and tick and lays them out on a four-column grid: captions sit in column 0 and
// boxes in column 1, and the name box, the three wide ticks and the bill pad row use the columns
// to the right.
SubLedgerFrame::SubLedgerFrame(QWidget* parent) : QGroupBox("Creating/Editing Sub Ledger", parent)
{
    setObjectName("Frame2");
    lblSlCode = NamedLabel(this, "", "lblSlCode");
    lblPcode = NamedLabel(this, "", "lblPcode");
    txtSname = EditorBox(this, "txtSname", 50);
    txtSname->setFont(FontFor(TextScript::Legacy, 12));
    QuoteKeyMapping::Install(txtSname);
    cmbLtype = EditorBox(this, "cmbLtype", 6);
    TxtSortNo = EditorNumberBox(this, kSubLedgerSortNoBox);
    TxtAcNum = EditorBox(this, "TxtAcNum", ColumnWidth("SubLedger", "AcNum"));
    QuoteKeyMapping::Install(TxtAcNum);
    // These two ticks show in the legacy-script font set just below, the same font as the name
    // box.
    ChCGS = NamedTick(this, QStringLiteral("ljlqm nfutdf ;dfj]z ug{] ."), "ChCGS");
    ChBudget = NamedTick(this, QStringLiteral("jflif{s ah]^df ;dfj]z ug{] ."), "ChBudget");
    for (QCheckBox* c : {ChCGS, ChBudget})
        c->setFont(FontFor(TextScript::Legacy, 12));
    chkSubbill = NamedTick(this, "Behaves as general bill pad.", "chkSubbill");
    lbl1 = NamedLabel(this, "Bill per pad", "lbl1");
    txtNBPPs = EditorNumberBox(this, kBillsPerPadBox);
    lbl2 = NamedLabel(this, "Rate", "lbl2");
    txtbRATEs = EditorNumberBox(this, kPadRateBox);
    ChCareOf = NamedTick(this, "Care Of Account", "ChCareOf");
    ChClaim = NamedTick(this, "Claim Account", "ChClaim");
    cmdldcancel = NamedButton(this, "&Cancel", "cmdldcancel");
    MarkDiscarding(cmdldcancel);
    cmdSaveS = NamedButton(this, "&Save", "cmdSaveS");
    // Row 9 holds both bill pad pairs side by side, and ShowBillPadBoxes hides or shows that row's
    // four widgets together.
    auto* g = new QGridLayout(this);
    g->addWidget(NamedLabel(this, "Sub ledger Code:"), 0, 0);
    g->addWidget(lblSlCode, 0, 1);
    g->addWidget(NamedLabel(this, "Parent Code:"), 1, 0);
    g->addWidget(lblPcode, 1, 1);
    g->addWidget(NamedLabel(this, "Name:"), 2, 0);
    g->addWidget(txtSname, 2, 1, 1, 3);
    g->addWidget(NamedLabel(this, "AC Type:"), 3, 0);
    g->addWidget(cmbLtype, 3, 1);
    g->addWidget(NamedLabel(this, "Sort No"), 4, 0);
    g->addWidget(TxtSortNo, 4, 1);
    g->addWidget(NamedLabel(this, "Ac Num"), 5, 0);
    g->addWidget(TxtAcNum, 5, 1);
    g->addWidget(ChCGS, 6, 0, 1, 4);
    g->addWidget(ChBudget, 7, 0, 1, 4);
    g->addWidget(chkSubbill, 8, 0, 1, 4);
    g->addWidget(lbl1, 9, 0);
    g->addWidget(txtNBPPs, 9, 1);
    g->addWidget(lbl2, 9, 2);
    g->addWidget(txtbRATEs, 9, 3);
    g->addWidget(ChCareOf, 10, 0, 1, 2);
    g->addWidget(ChClaim, 10, 2, 1, 2);
    g->addWidget(cmdldcancel, 11, 2);
    g->addWidget(cmdSaveS, 11, 3);
    // The type lookup list belongs to the type box; TakeType reads it, and StartNew, Load and
    // HideTypeList hide it.
    List1 = TypeLookup(cmbLtype, "List1");
    // The bill pad row starts hidden until the bill pad is ticked or Load shows a bill-pad row.
    ShowBillPadBoxes(false);
    RefuseQuotes(txtSname);
    // Ticking or unticking the bill pad starts it at 100 bills a pad, rate 100.
    connect(chkSubbill, &QCheckBox::toggled, this, [this](bool on) {
        ShowBillPadBoxes(on);
        txtNBPPs->setText("100");
        txtbRATEs->setText("100");
    });
}

// Only line edits change, found at any depth under the frame; the code labels keep their text and
// the ticks keep their state.
void SubLedgerFrame::Reset()
{
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setText(EmptyFieldMark);
}

void SubLedgerFrame::ShowBillPadBoxes(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lbl1, txtNBPPs, lbl2, txtbRATEs})
        w->setVisible(shown);
}

void SubLedgerFrame::ShowExpenseTicks(bool expense)
{
    ChCGS->setVisible(expense);
    ChCareOf->setVisible(!expense);
    // The claim tick shows for either kind of ledger.
    ChClaim->show();
}

// Each code is shown zero-padded to four digits, so 12 shows as "0012"; Row reads it back with
// toInt, which gives 12.
void SubLedgerFrame::StartNew(int subCode, int lcode, const QString& type, bool expense)
{
    lblSlCode->setText(ZeroPadded(subCode, 4));
    lblPcode->setText(ZeroPadded(lcode, 4));
    ShowExpenseTicks(expense);
    // Unticking the bill pad here can fire the toggled handler, which writes 100 into both bill
    // pad boxes; the next line keeps them hidden, and CheckFigures ignores them while unticked.
    for (QCheckBox* c : {ChCGS, ChBudget, chkSubbill, ChCareOf, ChClaim})
        c->setChecked(false);
    ShowBillPadBoxes(false);
    cmbLtype->setText(type);
    // Only the sort number box is blanked; the name and account-number boxes keep whatever they
    // held.
    TxtSortNo->setText(EmptyFieldMark);
    List1->hide();
}

void SubLedgerFrame::Load(const SubLedgerRow& row, bool expense)
{
    // Unlike StartNew, Load shows the codes unpadded; Row reads either form with toInt.
    lblPcode->setText(QString::number(row.LCode));
    lblSlCode->setText(QString::number(row.SubCode));
    txtSname->setText(row.Name);
    cmbLtype->setText(row.Type);
    ShowStoredFigure(TxtSortNo, row.SortNo);
    TxtAcNum->setText(row.AcNum);
    chkSubbill->setChecked(row.SubBill);
    ShowBillPadBoxes(row.SubBill);
    // These come after setChecked above on purpose: a change of the tick fires the toggled
    // handler, which writes 100 into both boxes, so the stored figures must be written after it to
    // win.
    ShowStoredFigure(txtNBPPs, row.NoBPP, 0);
    ShowStoredFigure(txtbRATEs, row.BillRate, 0);
    ChCGS->setChecked(row.CGS);
    ChBudget->setChecked(row.Budget);
    ChCareOf->setChecked(row.CareOf);
    ChClaim->setChecked(row.ClaimAc);
    // Hiding a tick leaves its checked state as loaded, so Row still returns the flag.
    ShowExpenseTicks(expense);
    List1->hide();
}

SubLedgerRow SubLedgerFrame::Row() const
{
    SubLedgerRow row;
    row.SubCode = lblSlCode->text().toInt();
    row.LCode = lblPcode->text().toInt();
    row.Name = txtSname->text();
    // The type is trimmed before it is stored, but the name is stored exactly as typed.
    row.Type = cmbLtype->text().trimmed();
    // Each figure passed CheckFigures before the row is read.
    row.SortNo = EditorNumber(HeldIn(TxtSortNo), kSubLedgerSortNoBox).value_or(0);
    row.AcNum = TxtAcNum->text();
    row.SubBill = chkSubbill->isChecked();
    row.Budget = ChBudget->isChecked();
    row.CGS = ChCGS->isChecked();
    row.CareOf = ChCareOf->isChecked();
    row.ClaimAc = ChClaim->isChecked();
    // A box that yields no number gives 0, as the sort number does.
    row.BillRate = EditorNumber(HeldIn(txtbRATEs), kPadRateBox).value_or(0);
    row.NoBPP = int(EditorNumber(HeldIn(txtNBPPs), kBillsPerPadBox).value_or(0));
    return row;
}

// The sort number is always checked. The bill pad figures are checked only while the bill pad is
// ticked, and then the three checks go to FirstFailed in the order sort number, bills per pad,
// rate.
InputCheck SubLedgerFrame::CheckFigures() const
{
    const InputCheck sortNo = CheckFigure(HeldIn(TxtSortNo), kSubLedgerSortNoBox);
    if (!chkSubbill->isChecked())
        return sortNo;
    return FirstFailed({sortNo, CheckFigure(HeldIn(txtNBPPs), kBillsPerPadBox),
                        CheckFigure(HeldIn(txtbRATEs), kPadRateBox)});
}

InputCheck SubLedgerFrame::TakeType()
{
    return TakeTypeNamed(List1);
}

void SubLedgerFrame::HideTypeList()
{
    List1->hide();
}
