// Controls the bill windows share.
#include "bills/windows/BillControls.h"

#include "bills/BillRefused.h"
#include "core/Prompt.h"
#include "layout/ReportTexts.h"
#include "text/TextScript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTreeWidget>

// Builds and fills the widgets that the bill windows share, and runs their shared prompts. Pick
// boxes and tick lists store each record's id in Qt::UserRole data, so callers read ids back
// instead of parsing texts. The edit frame helpers only change palette colours, or ask or tell the
// user through the prompt functions. A tick list is filled with FillAccountTicks before
// TickedCodes reads it, and both walk the items in list order.
QComboBox* LegacyPickBox(QWidget* owner, const char* name)
{
    auto* box = new QComboBox(owner);
    box->setObjectName(name);
    box->setFont(FontFor(TextScript::Legacy, 12));
    return box;
}

void FillPickBox(QComboBox* box, const std::vector<BillPick>& picks, int digits)
{
    box->clear();
    for (const BillPick& pick : picks)
        box->addItem(digits > 0 ? CodeText(pick.Id, digits) + " " + pick.Name : pick.Name, pick.Id);
    // Index -1 leaves no pick shown, so currentIndex() stays below zero until the user chooses;
    // BillLedgerWindow::Query sends that as id 0.
    box->setCurrentIndex(-1);
}

QListWidget* AccountTickList(QWidget* owner)
{
    auto* list = new QListWidget(owner);
    list->setObjectName("LstAc");
    list->setFont(FontFor(TextScript::Legacy, 12));
    list->hide();
    return list;
}

void FillAccountTicks(QListWidget* list, const std::vector<BillPick>& accounts,
                      const QString& separator)
{
    // Signals stay blocked while items are added and unticked, so itemChanged handlers such as
    // LstAc_ItemCheck or ShowCodeList do not run once per item; the block ends on return.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const BillPick& account : accounts) {
        auto* item = new QListWidgetItem(CodeText(account.Id, 4) + separator + account.Name, list);
        item->setData(Qt::UserRole, account.Id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// Walks every row in order and keeps the Qt::UserRole code of each ticked one; an empty or wholly
// unticked list gives an empty vector.
std::vector<int> TickedCodes(const QListWidget* list)
{
    std::vector<int> codes;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            codes.push_back(list->item(i)->data(Qt::UserRole).toInt());
    return codes;
}

QTreeWidget* PadList(QWidget* owner, const char* name, const QStringList& headings)
{
    auto* list = new QTreeWidget(owner);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setHeaderLabels(headings);
    list->header()->setFont(FontFor(TextScript::Legacy, 12));
    return list;
}

QColor EditCaptionColour(bool loaded, bool mayChange)
{
    // Not loaded wins over mayChange: (false, true) still gives yellow, and (true, false) gives
    // dark red.
    if (!loaded)
        return Qt::yellow;
    return mayChange ? QColor(Qt::black) : QColor(192, 0, 0);
}

void ShowEditCaption(QCheckBox* tick, const QColor& colour)
{
    QPalette palette = tick->palette();
    palette.setColor(QPalette::WindowText, colour);
    tick->setPalette(palette);
}

void ShadeNumberBox(QComboBox* box, bool on, const QWidget* window)
{
    QPalette palette = box->palette();
    // Only the Base role, the field behind the text, changes; when off it takes the window's own
    // Window colour.
    palette.setColor(QPalette::Base,
                     on ? QColor(0xE0, 0xE0, 0xE0) : window->palette().color(QPalette::Window));
    box->setPalette(palette);
}

bool MayDeleteLoaded(bool mayChange)
{
    if (!mayChange) {
        ShowMessage(kPadsMovedMessage, PromptIcon::None);
        return false;
    }
    // The answer is returned as given; when the pads have moved the message is shown and false
    // comes back without asking.
    return AskYesNo(kSureToDeleteQuestion);
}

bool WriteOrShowRefusal(const std::function<void()>& write)
{
    try {
        write();
        return true;
    } catch (const BillRefused& refused) {
        ShowMessage(refused.Message(), PromptIcon::None);
        return false;
    }
}
