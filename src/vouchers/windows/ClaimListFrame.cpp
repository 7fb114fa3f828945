// The journal window's claim list.
#include "vouchers/windows/ClaimListFrame.h"

#include "layout/Twips.h"
#include "text/TextScript.h"
#include "widgets/ColumnScripts.h"
#include "widgets/FormControls.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

void ClaimListFrame::BuildClaimFrame(QWidget* window)
{
    // The frame belongs to the window passed in and stays hidden until ShowClaims is called.
    Frame3 = new QGroupBox(window);
    Frame3->setObjectName("Frame3");
    ListView2 = new QTreeWidget(Frame3);
    ListView2->setObjectName("ListView2");
    CmdClaimOK = NamedButton(Frame3, "&OK", "CmdClaimOK");
    auto* claims = new QVBoxLayout(Frame3);
    claims->addWidget(NamedLabel(Frame3, "Claim Received from:"));
    claims->addWidget(ListView2);
    claims->addWidget(CmdClaimOK);
    Frame3->hide();
}

void ClaimListFrame::StartClaimsAfresh()
{
    // claims_ and the list are emptied together, which keeps them row for row as TickedNow
    // expects.
    claims_.clear();
    ListView2->clear();
    Frame3->hide();
}

void ClaimListFrame::ShowClaims(std::vector<ClaimEntry> claims)
{
    claims_ = std::move(claims);
    ListView2->clear();
    ListView2->setColumnCount(4);
    // The header texts are written for the legacy font set on the header on the next line.
    ListView2->setHeaderLabels({"ef}=g+=", "ldlt", "/sd", "s}lkmot"});
    ListView2->header()->setFont(FontFor(TextScript::Legacy, 12));
    for (int c : {1, 3}) // the date and the narration
        SetColumnScript(ListView2, c, TextScript::Legacy, 12);
    // The amount column's header is right-aligned to match its cells.
    ListView2->headerItem()->setTextAlignment(2, Qt::AlignRight);
    // With the usual 15 twips to a pixel, the first width, 1200 twips, is 80 pixels.
    const int widths[] = {1200, 1500, 2000, 1800};
    for (int c = 0; c < 4; ++c)
        ListView2->setColumnWidth(c, TwipsToPixels(widths[c]));
    for (const ClaimEntry& e : claims_) {
        // Each claim becomes one top-level item in order, so item i stands for claims_[i].
        auto* item = new QTreeWidgetItem(ListView2, e.Columns());
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // The checkbox in the first column starts from each claim's Ticked flag.
        item->setCheckState(0, e.Ticked ? Qt::Checked : Qt::Unchecked);
    }
    Frame3->show();
}

std::vector<ClaimRef> ClaimListFrame::TickedNow()
{
    // Both counts bound the loop, so a list longer than claims_ never indexes past the end. The
    // checks are copied back before TickedClaims picks the ticked claims.
    for (int i = 0; i < ListView2->topLevelItemCount() && i < int(claims_.size()); ++i)
        claims_[i].Ticked = ListView2->topLevelItem(i)->checkState(0) == Qt::Checked;
    return TickedClaims(claims_);
}
