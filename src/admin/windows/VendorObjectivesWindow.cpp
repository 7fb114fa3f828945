// The vendor objectives window.
#include "admin/windows/VendorObjectivesWindow.h"

#include "admin/VendorListing.h"
#include "db/Session.h"
#include "layout/Twips.h"
#include "text/TextScript.h"
#include "widgets/FormControls.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Builds the objectives window. ListView1 shows each objective's id and name, and clicking a row
// puts the id in selectedId_ and the name in TxtObjectives, then tells buttons_ that an entry is
// chosen. buttons_ holds the mode, and its callback enables the list only while browsing and the
// text box only while adding or editing. CmdDelete_Click deletes, adds or updates according to
// that mode, then goes back to Browse and reloads the list.
constexpr int kObjectiveLength = 200;
} // namespace

VendorObjectivesWindow::VendorObjectivesWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame), buttons_(this, [this](bool browsing) {
          ListView1->setEnabled(browsing);
          TxtObjectives->setEnabled(!browsing);
          // Focus moves to the box on entering Adding or Editing so typing starts at once.
          if (!browsing)
              TxtObjectives->setFocus();
      })
{
    setObjectName("CustomerObjectives");
    setWindowTitle("Objectives for listed customer");
    const QFont legacy = FontFor(TextScript::Legacy, 12);
    // kObjectiveLength is passed to NamedBox as the box's size.
    TxtObjectives = NamedBox(this, "TxtObjectives", kObjectiveLength);
    TxtObjectives->setFont(legacy);
    TxtObjectives->setEnabled(false);
    SelectOnFocus::Install(TxtObjectives);
    QuoteKeyMapping::Install(TxtObjectives);
    CmdAdd = buttons_.Add();
    CmdEdit = buttons_.Edit();
    CmdDelete = buttons_.Delete();
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setFont(legacy);
    ListView1->header()->setFont(legacy);

    auto* caption = NamedLabel(this, "sf/f]af/ p@]Zo");
    caption->setFont(legacy);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {CmdAdd, CmdEdit, CmdDelete})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(TxtObjectives);
    layout->addLayout(buttons);
    layout->addWidget(ListView1, 1);

    InstallKeys();
    connect(ListView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ListView1_Click(item); });
    connect(CmdAdd, &QPushButton::clicked, this, [this] { CmdAdd_Click(); });
    connect(CmdEdit, &QPushButton::clicked, this, [this] { CmdEdit_Click(); });
    connect(CmdDelete, &QPushButton::clicked, this, [this] { CmdDelete_Click(); });
}

void VendorObjectivesWindow::LoadWindow()
{
    Run([this] { LoadOB(); });
}

void VendorObjectivesWindow::LoadOB()
{
    ListView1->clear();
    // Columns and headers are set again on every reload. The widths are given in twips and
    // converted: 1200 twips for the number, 5600 for the name.
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({"l;=g+=", "u|fxssf] pB]Zox?"});
    ListView1->setColumnWidth(0, TwipsToPixels(1200));
    ListView1->setColumnWidth(1, TwipsToPixels(5600));
    for (const PickEntry& objective : LoadObjectives(session_.MainConnection()))
        new QTreeWidgetItem(ListView1, {QString::number(objective.Id), objective.Name});
}

void VendorObjectivesWindow::ListView1_Click(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // The id is read back from the text of the first column, because the row keeps no other data.
    selectedId_ = item->text(0).toInt();
    TxtObjectives->setText(item->text(1));
    buttons_.EntryChosen();
}

void VendorObjectivesWindow::CmdAdd_Click()
{
    buttons_.AddPressed();
}

void VendorObjectivesWindow::CmdEdit_Click()
{
    buttons_.EditPressed();
}

void VendorObjectivesWindow::CmdDelete_Click()
{
    Run([this] {
        const QSqlDatabase db = session_.MainConnection();
        const EditButtons::Mode mode = buttons_.Current();
        if (mode == EditButtons::Mode::Browse) {
            const QString refused = DeleteObjective(db, selectedId_);
            // A non-empty return is the refusal message. The method returns before Apply, so the
            // mode and the list stay unchanged.
            if (!refused.isEmpty()) {
                ShowMessage(refused, PromptIcon::Critical);
                return;
            }
        } else if (mode == EditButtons::Mode::Adding) {
            // The text is saved exactly as typed; no check happens here.
            AddObjective(db, TxtObjectives->text());
        } else {
            UpdateObjective(db, selectedId_, TxtObjectives->text());
        }
        buttons_.Apply(EditButtons::Mode::Browse);
        LoadOB();
    });
}
