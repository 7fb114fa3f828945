// The pop-up look-up list. Its text box keeps the focus throughout: the list takes no focus,
// and the box's keys reach the list through a filter.
#include "widgets/PopupLookupList.h"

#include "core/Prompt.h"
#include "text/TextMatch.h"
#include "text/TextScript.h"
#include "widgets/EnterAsTab.h"
#include "widgets/FigureBoxes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

PopupLookupList::PopupLookupList(QLineEdit* box, BoxKeys keys)
    : QListWidget(EnterAsTab::FormOf(box)), box_(box), keys_(keys)
{
    // With no focus, clicks and arrow keys never move the caret away from the text box.
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFont(box->font());
    hide();
    EnterAsTab::KeepEnter(box);
    box->installEventFilter(this);
    // An owner-driven box gets no typing or click hookup. The filter installed above still follows
    // its font changes.
    if (keys == BoxKeys::Owner)
        return;
    // textEdited fires only for the user's edits, not for setText, so TakeName filling the box
    // does not emit Typed again or reopen the list.
    connect(box, &QLineEdit::textEdited, this, [this](const QString& text) {
        emit Typed(text);
        ShowLookupList(text);
    });
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { TakeName(row(item)); });
}

void PopupLookupList::SetNames(const QStringList& names, const QStringList& codes)
{
    clear();
    addItems(names);
    // Codes are kept as given even when there are fewer codes than names; TakeName then gives an
    // empty code for the rows past their end.
    codes_ = codes;
}

int PopupLookupList::FindListPrefix(const QString& text, const QStringList& items)
{
    return text.isEmpty() ? -1 : int(FirstBegunBy(text, items));
}

int PopupLookupList::FindListPrefix(const QString& text) const
{
    if (text.isEmpty())
        return -1;
    // The list is scanned in order, so the first matching row wins, not the shortest or the
    // closest.
    for (int i = 0; i < count(); ++i) {
        if (StartsWithNoCase(item(i)->text(), text))
            return i;
    }
    return -1;
}

namespace {

QStringList NamesOf(const QListWidget& list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.item(i)->text();
    return names;
}

} // namespace

void PopupLookupList::ShowLookupList(const QString& typed)
{
    PlaceUnderBox();
    // Names "Cashier" and "Cash" with typed "Cash" select row 1, the equal name, rather than row
    // 0, which only begins with it.
    const int found = int(ListedItemNamed(typed, NamesOf(*this)));
    setCurrentRow(found);
    // setCurrentRow(-1) alone can leave a selection behind; clearing it makes GetListText empty,
    // so Enter then falls to TakeOnLeave.
    if (found < 0)
        clearSelection();
}

QString PopupLookupList::GetListText() const
{
    const QListWidgetItem* current = currentItem();
    // A current item that is not selected counts as no name, so the empty text is returned.
    return current && current->isSelected() ? current->text() : QString();
}

void PopupLookupList::MoveListSelection(int key)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return;
    PlaceUnderBox();
    // The list is placed and shown before the empty check, so Up and Down open it even when it
    // holds no names.
    if (count() == 0)
        return;
    // An unselected current row counts as -1. With 3 names and none selected, Down goes to row 0
    // and Up does nothing; at row 2, Down does nothing.
    const int current = GetListText().isEmpty() ? -1 : currentRow();
    if (key == Qt::Key_Up && current > 0)
        setCurrentRow(current - 1);
    else if (key == Qt::Key_Down && current < count() - 1)
        setCurrentRow(current + 1);
}

void PopupLookupList::TakeName(int row)
{
    if (row >= 0 && row < count()) {
        const QString name = item(row)->text();
        chosenCode_ = row < codes_.size() ? codes_[row] : QString();
        // setText does not emit textEdited, so the list is not refilled by this call.
        box_->setText(name);
        emit Chosen(name, chosenCode_);
    }
    // The list is hidden even for an out-of-range row, which gives the box nothing.
    hide();
}

void PopupLookupList::TakeOnLeave()
{
    // The box's text decides, not the selection: a row selected with the arrow keys that the text
    // does not name is not taken.
    const int named = NamedRow();
    if (named >= 0)
        TakeName(named);
    else
        hide();
}

int PopupLookupList::NamedRow() const
{
    return int(ListedItemNamed(box_->text(), NamesOf(*this)));
}

InputCheck PopupLookupList::CheckNamed(const ListedName& name) const
{
    const QString text = box_->text();
    if (text.trimmed().isEmpty())
        return name.BlankAllowed
                   ? InputCheck::Pass()
                   : InputCheck::Fail(NoneChosenMessage(name.What), box_->objectName());
    if (NamedRow() >= 0)
        return InputCheck::Pass();
    const QString shown =
        ScriptOf(box_->font()) == TextScript::Legacy ? LegacyInMessage(text.trimmed()) : text;
    return InputCheck::Fail(NotListedMessage(name.What, shown, name.BlankAllowed),
                            box_->objectName());
}

bool PopupLookupList::LeaveNamed(const ListedName& name)
{
    // TakeOnLeave runs first, so a text that names a row through its beginning is replaced by that
    // row's whole name before the check.
    TakeOnLeave();
    // A blank box returns at once, with no refusal and no change of focus.
    if (box_->text().trimmed().isEmpty())
        return name.BlankAllowed;
    return !RefuseOnLeaving(box_, CheckNamed(name));
}

void PopupLookupList::PlaceUnderBox()
{
    QWidget* host = parentWidget();
    if (!host)
        return;
    // This is the box's bottom-left corner in the form's coordinates, since the list is a child of
    // the form, not of the box.
    const QPoint corner = box_->mapTo(host, QPoint(0, box_->height()));
    const int rows = std::clamp(count(), 1, 8);
    // With 20 names of 18 px rows and a 1 px frame, this gives 8 * 18 + 2 = 146. For an empty
    // list, the floor in the next statement keeps at least one line's height.
    const int height = rows * sizeHintForRow(0 < count() ? 0 : -1) + 2 * frameWidth();
    setGeometry(corner.x(), corner.y(), std::max(box_->width(), 200),
                std::max(height, fontMetrics().height() + 2 * frameWidth()));
    // raise is needed so the list draws above the other fields it overlaps on the form.
    raise();
    show();
}

bool PopupLookupList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_)
        return false;
    if (event->type() == QEvent::FontChange)
        setFont(box_->font()); // the list's names are of the box's script
    // For an owner, only the font is followed; its keys and focus changes go on to the box
    // untouched.
    if (keys_ == BoxKeys::Owner)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            MoveListSelection(key->key());
            // Up and Down are consumed, so the box never sees them.
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // When the list is hidden, Enter only moves the focus on.
            if (isVisible()) {
                const QString name = GetListText();
                if (name.isEmpty())
                    TakeOnLeave();
                else
                    TakeName(currentRow());
            }
            // Shift with Enter moves the focus to the previous field instead of the next one.
            EnterAsTab::FocusNextField(box_, !(key->modifiers() & Qt::ShiftModifier));
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::FocusOut && isVisible()) {
        // Switching to another program or opening a menu is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            TakeOnLeave();
    }
    return false;
}

QString ExpandTreeNode(const QString& name, QTreeWidget* tree)
{
    if (name.trimmed().isEmpty())
        return QString();
    QString key;
    // Every item of the tree is visited, so all nodes with the name are expanded, and the key of
    // the last one in iteration order is kept.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (EqualsNoCase((*it)->text(0), name)) {
            (*it)->setExpanded(true);
            key = (*it)->data(0, Qt::UserRole).toString();
        }
    }
    return key;
}
