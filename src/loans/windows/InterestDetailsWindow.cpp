// The interest details window.
#include "loans/windows/InterestDetailsWindow.h"

#include "core/Prompt.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "layout/Twips.h"
#include "loans/InterestDetails.h"
#include "text/TextScript.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/ListWidth.h"
#include "widgets/SelectOnFocus.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// Width of each interest-detail column in twips; it fixes the list's overall width here, and
// CalculateClicked applies it to every column again after clearing the list.
constexpr int kDetailsColumnTwips = 1800;
} // namespace

InterestDetailsWindow::InterestDetailsWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    SetFixedWindow(this, "IntDetails", "Interest Calculated");
    const QFont legacy = FontFor(TextScript::Legacy, 12);
    TxtAcName = NamedBox(this, "TxtAcName");
    TxtAcName->setFont(legacy);
    TxtAcName->setEnabled(false);
    txtDate2 = new DateBox(this);
    txtDate2->setObjectName("txtDate2");
    SelectOnFocus::Install(txtDate2);
    cmdCalc = NamedButton(this, "Calculate", "cmdCalc");
    lblInt = NamedLabel(this, "0.00", "lblInt");
    QFont arial = FontFor(TextScript::Latin, 12);
    lblInt->setFont(arial);
    lblInt->setStyleSheet("color: #C04000");
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->header()->setFont(legacy);
    // The list is sized for all columns at the same width, e.g. six columns would need 6 × 1800 =
    // 10800 twips.
    FitListToColumns(ListView1, int(kInterestDetailsColumns.size()) * kDetailsColumnTwips);
    LblCode = NamedLabel(this, "000", "LblCode");
    // The hidden label carries the account code; LoadWindow and CalculateClicked read it with
    // toInt, so text that is no number reads as 0.
    LblCode->hide();

    auto* grid = new QGridLayout(this);
    grid->addWidget(NamedLabel(this, "Account Name", "Label1"), 0, 0);
    grid->addWidget(TxtAcName, 0, 1, 1, 2);
    grid->addWidget(NamedLabel(this, "Current Date", "Label6"), 1, 0);
    grid->addWidget(txtDate2, 1, 1);
    grid->addWidget(cmdCalc, 1, 2);
    grid->addWidget(ListView1, 2, 0, 1, 3);
    grid->addWidget(lblInt, 3, 0, 1, 3);
    resize(TwipsToPixels(7800), TwipsToPixels(4200));

    InstallKeys();
    connect(cmdCalc, &QPushButton::clicked, this, &InterestDetailsWindow::CalculateClicked);
}

void InterestDetailsWindow::LoadWindow()
{
    // An empty Account falls back to "000", which reads as code 0, so a later Calculate shows
    // kNoAccountIdMessage instead of computing anything.
    LblCode->setText(Args().Account.isEmpty() ? "000" : Args().Account);
    txtDate2->SetDate(Args().ToDate);
    // The name is looked up by code in Acc on every load, so a reopened window shows the newly
    // handed account's name.
    Run([this] {
        TxtAcName->setText(GetFieldValue(session_.MainConnection(), "Acc", "Name", "Accode",
                                         LblCode->text().toInt()));
    });
}

void InterestDetailsWindow::Reopen(const CommandArgs& args)
{
    // The base takes the new arguments first, so that LoadWindow reads the new account and date
    // rather than the previous ones.
    WorkingWindow::Reopen(args);
    LoadWindow();
}

void InterestDetailsWindow::CalculateClicked()
{
    Run([this] {
        const int code = LblCode->text().toInt();
        // The name is refreshed before the zero check, so code 0 still puts the lookup's result
        // for 0 into the name box.
        TxtAcName->setText(GetFieldValue(session_.MainConnection(), "Acc", "Name", "Accode", code));
        if (code == 0) {
            ShowMessage(kNoAccountIdMessage);
            return;
        }
        const std::optional<InterestDetailsLines> details =
            DispInt(session_, code, txtDate2->Date());
        // The list is cleared and its headers are reset before the empty check. When DispInt gives
        // nothing, the list stays empty with headers only, and lblInt keeps its previous total.
        ListView1->clear();
        ListView1->setColumnCount(int(kInterestDetailsColumns.size()));
        ListView1->setHeaderLabels(kInterestDetailsColumns);
        for (int c = 0; c < int(kInterestDetailsColumns.size()); ++c)
            ListView1->setColumnWidth(c, TwipsToPixels(kDetailsColumnTwips));
        if (!details)
            return;
        for (const QStringList& cells : details->Lines) {
            auto* item = new QTreeWidgetItem(ListView1, cells);
            // Column 0 keeps its default left alignment, and every later cell is aligned right as
            // a figure.
            for (int c = 1; c < int(cells.size()); ++c)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        lblInt->setText(details->Total);
    });
}
