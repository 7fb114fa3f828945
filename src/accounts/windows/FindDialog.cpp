// The Find dialog of the accounts editor.
#include "accounts/windows/FindDialog.h"

#include "accounts/windows/EditorLook.h"
#include "core/Prompt.h"
#include "text/TextMatch.h"
#include "text/TextScript.h"
#include "widgets/Commands.h"
#include "widgets/EnterAsTab.h"
#include "widgets/FormControls.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/WindowHost.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItemIterator>

// The caller's name decides whether Find searches at all and which window the dialog returns to
// when closed.
FindDialog::FindDialog(WindowHost& frame, QTreeWidget* tree, const QString& caller)
    : frame_(frame), tree_(tree), caller_(caller)
{
    SetFixedWindow(this, "Dialog", "Find");
    ApplyEditorLook(this);

    Label1 = new QLabel("Enter item name to find.", this);
    Label1->setObjectName("Label1");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setFont(FontFor(TextScript::Legacy, 12));
    QuoteKeyMapping::Install(Text1);
    Check1 = new QCheckBox("Find whole word only. ", this);
    Check1->setObjectName("Check1");
    CancelButton = new QPushButton("Cancel", this);
    CancelButton->setObjectName("CancelButton");
    OKButton = new QPushButton("Find", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);

    auto* g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0, 1, 2);
    g->addWidget(Text1, 1, 0, 1, 2);
    g->addWidget(Check1, 2, 0, 1, 2);
    g->addWidget(OKButton, 3, 0);
    g->addWidget(CancelButton, 3, 1);
    // The fixed size works out to 216 by 112.
    setFixedSize(3240 / 15, 1680 / 15);

    // Text1 keeps its Enter key, so returnPressed can start the search.
    EnterAsTab::KeepEnter(Text1);
    EnterAsTab::Install(this, EnterAsTab::EscapeKey);
    connect(Text1, &QLineEdit::returnPressed, this, &FindDialog::FindClicked);
    connect(OKButton, &QPushButton::clicked, this, &FindDialog::FindClicked);
    connect(CancelButton, &QPushButton::clicked, this, [this] { EnterAsTab::CloseWindow(this); });
}

void FindDialog::LoadDialog()
{
    Text1->setFocus();
}

void FindDialog::FindClicked()
{
    try {
        const QString text = Text1->text();
        // Only a search for the accounts editor with a non-blank text walks the tree; otherwise
        // the completion message shows at once.
        if (caller_ == "LedgerAc" && tree_ && !text.trimmed().isEmpty()) {
            const bool whole = Check1->isChecked();
            const QString wanted = AsciiUpper(text);
            // Collapsing first leaves only the branches of the matches shown afterwards expanded.
            tree_->collapseAll();
            // The iterator visits every node in tree order, parents before children, and each
            // match is shown in turn.
            for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
                QTreeWidgetItem* node = *it;
                const QString name = AsciiUpper(node->text(0));
                // Both sides are upper-cased, so case does not matter: with whole word the names
                // must be equal, else the name must begin with the text, e.g. "CASH" matches "Cash
                // in hand" but not "Petty cash".
                if (whole ? name != wanted : !name.startsWith(wanted))
                    continue;
                // Every ancestor is opened so the match can be seen and scrolled to.
                for (QTreeWidgetItem* p = node->parent(); p; p = p->parent())
                    p->setExpanded(true);
                node->setExpanded(true);
                tree_->setCurrentItem(node);
                tree_->scrollToItem(node);
                // No ends the search at this match without the completion message; Yes goes on,
                // and the message shows after the last node.
                if (!AskYesNo(whole ? "Record found. Do you find next ? "
                                    : "Record Found. Do you find next ? ",
                              true, PromptIcon::Question))
                    return;
            }
        }
        ShowMessage("Record Search Completed.");
    } catch (const std::exception& e) {
        // The error's text is shown in place of the completion message.
        ShowMessage(QString::fromUtf8(e.what()));
    }
}

void FindDialog::closeEvent(QCloseEvent* event)
{
    // Closing by any route, Cancel or Escape included, hands the input back to the caller.
    ReturnToOpener(frame_, caller_);
    event->accept();
}
