// The accounts editor's ledger frame.
#include "accounts/windows/LedgerFrame.h"

#include "accounts/ChartInputChecks.h"
#include "accounts/windows/EditorBoxes.h"
#include "text/EmptyFieldMark.h"
#include "text/TextScript.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

LedgerFrame::LedgerFrame(QWidget* parent) : QGroupBox("Creating/Editing Main Ledger", parent)
{
    setObjectName("Frame1");
    // The two code labels are only ever written by StartNew and Load; Row reads them back with
    // toInt, so whatever they show must parse as the ledger's and the group's codes.
    lblmainCode = NamedLabel(this, "", "lblmainCode");
    lblLcode = NamedLabel(this, "", "lblLcode");
    TxtName = EditorBox(this, "TxtName", 50);
    TxtName->setFont(FontFor(TextScript::Legacy, 12));
    QuoteKeyMapping::Install(TxtName);
    TxtLSortNo = EditorNumberBox(this, kLedgerSortNoBox);
    TxtType = EditorBox(this, "TxtType", 2);
    cmdgrcancel = NamedButton(this, "&Cancel", "cmdgrcancel");
    MarkDiscarding(cmdgrcancel);
    cmdSave = NamedButton(this, "&Save", "cmdSave");
    auto* g = new QGridLayout(this);
    g->addWidget(NamedLabel(this, "Default Code:"), 0, 0);
    g->addWidget(lblmainCode, 0, 1);
    g->addWidget(NamedLabel(this, "Group Code:"), 1, 0);
    g->addWidget(lblLcode, 1, 1);
    g->addWidget(NamedLabel(this, "Name:"), 2, 0);
    g->addWidget(TxtName, 2, 1, 1, 2);
    g->addWidget(NamedLabel(this, "Sort No"), 3, 0);
    g->addWidget(TxtLSortNo, 3, 1);
    g->addWidget(NamedLabel(this, "AC Type:"), 4, 0);
    g->addWidget(TxtType, 4, 1);
    g->addWidget(cmdgrcancel, 5, 1);
    g->addWidget(cmdSave, 5, 2);
    // The type list is built on TxtType and stays with the frame: TakeType reads it and
    // HideTypeList hides it.
    cmbType = TypeLookup(TxtType, "cmbType");
    RefuseQuotes(TxtName);
}

void LedgerFrame::Reset()
{
    // findChildren reaches every QLineEdit below the frame, so a box added later is reset too; the
    // two code labels are not boxes and keep their text.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setText(EmptyFieldMark);
}

void LedgerFrame::StartNew(int lcode, int did, const QString& type)
{
    lblLcode->setText(ZeroPadded(lcode, 4));
    lblmainCode->setText(ZeroPadded(did, 4));
    TxtType->setText(type);
    // The name box is not touched, so a StartNew after Reset leaves it holding the empty-field
    // mark.
    TxtLSortNo->setText(EmptyFieldMark);
}

void LedgerFrame::Load(const LedgerRow& row)
{
    lblmainCode->setText(ZeroPadded(row.DID, 4));
    lblLcode->setText(ZeroPadded(row.Lcode, 4));
    TxtName->setText(row.Name);
    TxtType->setText(row.Type);
    ShowStoredFigure(TxtLSortNo, row.SortNo);
}

LedgerRow LedgerFrame::Row() const
{
    // A sort number that does not read as a number is stored as 0, so CheckFigures has to run
    // first for a bad entry to be refused rather than saved as 0.
    return {lblLcode->text().toInt(), lblmainCode->text().toInt(), TxtName->text(),
            TxtType->text().trimmed(),
            EditorNumber(HeldIn(TxtLSortNo), kLedgerSortNoBox).value_or(0)};
}

InputCheck LedgerFrame::CheckFigures() const
{
    // It reads the box through HeldIn exactly as Row does, so the check and the value written see
    // the same figure.
    return CheckFigure(HeldIn(TxtLSortNo), kLedgerSortNoBox);
}

InputCheck LedgerFrame::TakeType()
{
    return TakeTypeNamed(cmbType);
}

void LedgerFrame::HideTypeList()
{
    cmbType->hide();
}
