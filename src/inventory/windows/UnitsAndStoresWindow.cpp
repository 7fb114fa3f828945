// The units and stores window.
#include "inventory/windows/UnitsAndStoresWindow.h"

#include "core/Prompt.h"
#include "db/OfficeSchema.h"
#include "db/Session.h"
#include "layout/ReportTexts.h"
#include "text/TextScript.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/WindowHost.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Captions that ApplyMode swaps by mode: Add becomes Save while adding, Edit becomes Update while
// editing, and Close becomes Cancel while either is under way.
const QString kAdd = QStringLiteral("Add");
const QString kSave = QStringLiteral("Save");
const QString kEdit = QStringLiteral("Edit");
const QString kUpdate = QStringLiteral("Update");
const QString kClose = QStringLiteral("Close");
const QString kCancel = QStringLiteral("Cancel");

// The line's serial and name are kept beside its text.
constexpr int kSnRole = Qt::UserRole;
// The name has a role of its own because the line's shown text is built by StockListLineText;
// LineClicked and SelectedName read the name from this role.
constexpr int kNameRole = Qt::UserRole + 1;

QPushButton* Button(const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    return b;
}
} // namespace

UnitsAndStoresWindow::UnitsAndStoresWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    setObjectName("frmSetting");
    setWindowTitle("Info Setting");

    // Checkable and auto-exclusive, so the two act as one choice: Show checks the button of the
    // list shown and Qt unchecks the other.
    Option1 = Button("Unit", "Option1");
    Option3 = Button("Stores && Location", "Option3");
    for (QPushButton* option : {Option1, Option3}) {
        option->setCheckable(true);
        option->setAutoExclusive(true);
    }
    lstData = new QListWidget;
    lstData->setObjectName("lstData");
    lstData->setFont(FontFor(TextScript::Legacy, 12));
    LblCaption = new QLabel;
    LblCaption->setObjectName("LblCaption");
    txtName = new QLineEdit;
    txtName->setObjectName("txtName");
    txtName->setFont(FontFor(TextScript::Legacy, 12));
    // Read-only while browsing; ApplyMode makes it writable only while a name is being added or
    // edited.
    txtName->setReadOnly(true);
    cmdAdd = Button(kAdd, "cmdAdd");
    cmdEdit = Button(kEdit, "cmdEdit");
    // Edit and Delete stay off until LineClicked finds a chosen line.
    cmdEdit->setEnabled(false);
    cmdDelete = Button("Delete", "cmdDelete");
    cmdDelete->setEnabled(false);
    cmdclose = Button(kClose, "cmdclose");

    auto* layout = new QVBoxLayout(this);
    auto* options = new QHBoxLayout;
    options->addWidget(Option1);
    options->addWidget(Option3);
    layout->addLayout(options);
    layout->addWidget(lstData);
    layout->addWidget(LblCaption);
    layout->addWidget(txtName);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdclose})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    // Every control passes its key presses through eventFilter, so Up and Down move the list's
    // selection wherever the focus is.
    SelectOnFocus::Install(txtName);
    QuoteKeyMapping::Install(txtName);
    InstallKeys();
    for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option3, lstData, txtName, cmdAdd,
                                                      cmdEdit, cmdDelete, cmdclose})
        w->installEventFilter(this);

    connect(Option1, &QPushButton::clicked, this, &UnitsAndStoresWindow::ShowUnits);
    connect(Option3, &QPushButton::clicked, this, &UnitsAndStoresWindow::ShowStores);
    // The list follows the current line rather than clicks, so moves made by eventFilter also fill
    // the name box; the previous-item argument is dropped.
    connect(lstData, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { LineClicked(item); });
    connect(cmdAdd, &QPushButton::clicked, this, &UnitsAndStoresWindow::AddClicked);
    connect(cmdEdit, &QPushButton::clicked, this, &UnitsAndStoresWindow::EditClicked);
    connect(cmdDelete, &QPushButton::clicked, this, &UnitsAndStoresWindow::DeleteClicked);
    connect(cmdclose, &QPushButton::clicked, this, &UnitsAndStoresWindow::CloseClicked);
}

void UnitsAndStoresWindow::LoadWindow()
{
    // The main menu is held while this window is open; Closing enables the host's panel again.
    HoldMainMenu();
    ShowUnits();
}

void UnitsAndStoresWindow::Closing()
{
    if (frame_)
        frame_->SetPanelEnabled(true);
}

void UnitsAndStoresWindow::ShowUnits()
{
    Show(StockList::Units);
}

void UnitsAndStoresWindow::ShowStores()
{
    Show(StockList::Stores);
}

void UnitsAndStoresWindow::Show(StockList list)
{
    // Set first, because LoadList and the later saves and deletes all read list_ to know which
    // table they work on.
    list_ = list;
    const bool units = list == StockList::Units;
    (units ? Option1 : Option3)->setChecked(true);
    // A label shows ampersands as they stand.
    LblCaption->setText(units ? "Unit Name" : "Store & Location");
    // The name box accepts no more characters than the Name column of the shown list's table
    // holds.
    txtName->setMaxLength(ColumnWidth(StockListTable(list), "Name"));
    LoadList();
}

void UnitsAndStoresWindow::LoadList()
{
    // Signals are blocked while the list is rebuilt, so clearing and refilling it never calls
    // LineClicked; they are unblocked only once no line is current.
    lstData->blockSignals(true);
    lstData->clear();
    Run([this] {
        for (const StockListEntry& e : LoadStockList(session_.MainConnection(), list_)) {
            auto* item = new QListWidgetItem(StockListLineText(e), lstData);
            item->setData(kSnRole, e.Sn);
            item->setData(kNameRole, e.Name);
        }
    });
    // No line is current after a reload, so SelectedSn is 0 until the user picks one.
    lstData->setCurrentItem(nullptr);
    lstData->blockSignals(false);
    txtName->clear();
    // No line is chosen now.
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
}

int UnitsAndStoresWindow::SelectedSn() const
{
    const QListWidgetItem* item = lstData->currentItem();
    // 0 stands for no chosen line; EditClicked, DeleteClicked and ApplyMode test for it.
    return item ? item->data(kSnRole).toInt() : 0;
}

QString UnitsAndStoresWindow::SelectedName() const
{
    const QListWidgetItem* item = lstData->currentItem();
    return item ? item->data(kNameRole).toString() : QString();
}

void UnitsAndStoresWindow::LineClicked(QListWidgetItem* item)
{
    // A null item (the list cleared) or a line with empty text leaves the box and the buttons as
    // they are.
    if (!item || item->text().isEmpty())
        return;
    txtName->setText(item->data(kNameRole).toString());
    cmdEdit->setEnabled(true);
    cmdDelete->setEnabled(true);
}

void UnitsAndStoresWindow::RefuseName(const QString& message)
{
    ShowMessage(message, PromptIcon::Critical);
    txtName->setFocus();
}

void UnitsAndStoresWindow::AddClicked()
{
    // The first press only opens the box for a new name; the second press, captioned Save, writes
    // it.
    if (mode_ == Mode::Browse) {
        ApplyMode(Mode::Adding);
        txtName->clear();
        txtName->setFocus();
        return;
    }
    QString refused;
    int sn = 0;
    // If Run returns false, the window stays in Adding with the typed name kept for another try; a
    // non-empty text from AddStockListName is a refusal, shown while the box keeps the focus.
    if (!Run([&] {
            refused = AddStockListName(session_.MainConnection(), list_, txtName->text(), &sn);
        }))
        return;
    if (!refused.isEmpty())
        return RefuseName(refused);
    // Browse is applied before the reload; the reload leaves no line chosen, so Edit and Delete
    // end up off.
    ApplyMode(Mode::Browse);
    LoadList();
    // The name is in the legacy font's letters: the status bar names the line by its serial.
    if (frame_)
        frame_->ShowStatusMessage(QString("%1 %2 added.")
                                      .arg(list_ == StockList::Units ? "Unit" : "Store")
                                      .arg(CodeText(sn, 3)));
}

void UnitsAndStoresWindow::EditClicked()
{
    if (mode_ == Mode::Browse) {
        // Edit needs a chosen line; without one the press does nothing.
        if (SelectedSn() == 0)
            return;
        ApplyMode(Mode::Editing);
        txtName->setFocus();
        return;
    }
    QString refused;
    // The chosen line cannot change while editing, because ApplyMode disables the list, so
    // SelectedSn still names the line the edit began on.
    if (!Run([&] {
            refused = RenameStockListName(session_.MainConnection(), list_, SelectedSn(),
                                          txtName->text());
        }))
        return;
    if (!refused.isEmpty())
        return RefuseName(refused);
    ApplyMode(Mode::Browse);
    LoadList();
}

void UnitsAndStoresWindow::DeleteClicked()
{
    const int sn = SelectedSn();
    // A delete needs a chosen line and works only while browsing.
    if (sn == 0 || mode_ != Mode::Browse)
        return;
    const QSqlDatabase db = session_.MainConnection();
    QString use;
    // A non-empty text from StockListNameUse stops the delete before the question is asked and is
    // shown as the reason.
    if (!Run([&] { use = StockListNameUse(db, list_, sn); }))
        return;
    if (!use.isEmpty()) {
        ShowMessage(use, PromptIcon::Critical);
        return;
    }
    // Only a yes answer goes on to DeleteStockListName; a refusal from it leaves the list as it
    // was.
    if (!AskYesNo("Confirm to delete ?", false, PromptIcon::Question, "Confirm"))
        return;
    QString refused;
    if (!Run([&] { refused = DeleteStockListName(db, list_, sn); }))
        return;
    if (!refused.isEmpty()) {
        ShowMessage(refused, PromptIcon::Critical);
        return;
    }
    LoadList();
}

void UnitsAndStoresWindow::CloseClicked()
{
    // As Cancel, the press restores the chosen line's name, or empties the box when no line is
    // chosen, since SelectedName then returns an empty text.
    if (mode_ == Mode::Browse) {
        CloseWindow();
        return;
    }
    ApplyMode(Mode::Browse);
    txtName->setText(SelectedName());
}

void UnitsAndStoresWindow::ApplyMode(Mode mode)
{
    mode_ = mode;
    const bool browsing = mode == Mode::Browse;
    cmdAdd->setText(mode == Mode::Adding ? kSave : kAdd);
    cmdEdit->setText(mode == Mode::Editing ? kUpdate : kEdit);
    cmdclose->setText(browsing ? kClose : kCancel);
    cmdAdd->setEnabled(mode != Mode::Editing);
    // Read before the list is reloaded, so on the way back to Browse the chosen line still counts.
    const bool chosen = SelectedSn() != 0;
    cmdEdit->setEnabled(mode == Mode::Editing || (browsing && chosen));
    cmdDelete->setEnabled(browsing && chosen);
    // The list and the table it shows stay as they are until the name is saved or cancelled.
    lstData->setEnabled(browsing);
    Option1->setEnabled(browsing);
    Option3->setEnabled(browsing);
    txtName->setReadOnly(browsing);
}

bool UnitsAndStoresWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Up and Down move the list's selection while nothing is being added or edited.
    if (event->type() == QEvent::KeyPress && mode_ == Mode::Browse) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && lstData->count() > 0) {
            // The new row is clamped to the list: on row 0, Up stays on 0; with no current row
            // (-1), Down gives 0 and Up gives -2, which is clamped to 0.
            const int row = std::clamp(lstData->currentRow() + (key == Qt::Key_Up ? -1 : 1), 0,
                                       lstData->count() - 1);
            lstData->setCurrentRow(row);
            // The key is consumed, so it never reaches the focused control.
            return true;
        }
    }
    return WorkingWindow::eventFilter(watched, event);
}
