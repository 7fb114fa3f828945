// Making a voucher window's controls.
#include "vouchers/windows/VoucherBoxes.h"

#include "text/AmountInWords.h"
#include "text/EmptyFieldMark.h"
#include "vouchers/windows/LineGrid.h"
#include "widgets/DateBox.h"
#include "widgets/EnterAsTab.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

// The legacy font is built once, and every Legacy-script box and label shares it.
VoucherBoxes::VoucherBoxes(QWidget* window, double legacyPoints)
    : window_(window), legacy_(FontFor(TextScript::Legacy, legacyPoints))
{
}

QLineEdit* VoucherBoxes::Box(const char* name, int maxLength, TextScript script) const
{
    QLineEdit* box = NamedBox(window_, name, maxLength);
    // Only Legacy-script boxes take the legacy font. Latin ones keep the window's font.
    if (script == TextScript::Legacy)
        box->setFont(legacy_);
    return box;
}

QLineEdit* VoucherBoxes::Figure(const FigureBox& figure, int plainChars) const
{
    // The figure's name becomes the object name as Latin-1 bytes. The box is made with no length
    // limit, and CapFigureBox then sets its limits from plainChars.
    QLineEdit* box = Box(figure.Name.toLatin1().constData());
    CapFigureBox(box, plainChars, figure);
    return box;
}

QLabel* VoucherBoxes::Label(const char* name, const QString& text, TextScript script) const
{
    QLabel* label = NamedLabel(window_, text, name);
    if (script == TextScript::Legacy)
        label->setFont(legacy_);
    return label;
}

DateBox* VoucherBoxes::Date(const char* name) const
{
    auto* box = new DateBox(window_);
    box->setObjectName(name);
    return box;
}

QComboBox* VoucherBoxes::Combo(const char* name, const QStringList& items) const
{
    auto* box = new QComboBox(window_);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert); // a typed text never joins the list
    box->addItems(items);
    // Index -1 leaves no item chosen and the edit text empty. NoInsert keeps whatever is typed out
    // of the items.
    box->setCurrentIndex(-1);
    return box;
}

PopupLookupList* VoucherBoxes::Lookup(QLineEdit* box, const char* name) const
{
    auto* list = new PopupLookupList(box);
    list->setObjectName(name);
    return list;
}

QTreeWidget* VoucherBoxes::Grid(const char* name, LineGrid& grid) const
{
    auto* view = new QTreeWidget(window_);
    view->setObjectName(name);
    view->setRootIsDecorated(false);
    // The grid view keeps Enter for itself instead of moving on as Tab.
    EnterAsTab::KeepEnter(view);
    // The line grid is attached before the view is returned, so it draws the view from the start.
    grid.Attach(view);
    return view;
}

QAction* MenuAction(QMenu* menu, const QString& text, const char* name,
                    const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    // An empty sequence sets neither a shortcut nor a shortcut context.
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    return action;
}

void ShowTexts(std::initializer_list<std::pair<QWidget*, QString>> texts)
{
    for (const auto& [control, text] : texts)
        control->setProperty("text", text);
}

void MarkIfBlank(QLineEdit* box)
{
    // A text of spaces only counts as blank and is replaced by the mark. Any other text is left as
    // it is.
    if (box->text().trimmed().isEmpty())
        box->setText(EmptyFieldMark);
}

void ShowTotals(const LineTotals& totals, QLabel* debit, QLabel* credit, QLineEdit* inWords)
{
    // Both totals use the same "#,##0.00" pattern.
    debit->setText(totals.Debit.ToText("#,##0.00"));
    credit->setText(totals.Credit.ToText("#,##0.00"));
    // Words show only while the totals balance. Otherwise the box is emptied, so no old words
    // stay.
    inWords->setText(totals.Balanced() ? GetAmountInWords(totals.Credit) : QString());
}

void ShowEntryStatus(QLabel* status, bool takingLine, VoucherMode mode)
{
    // Adding a line to a voucher being edited shows "Adding new item...!(Editing Voucher)".
    status->setText(QString(takingLine ? "Editing item...!" : "Adding new item...!") +
                    (mode == VoucherMode::Edit ? "(Editing Voucher)" : "(New Voucher)"));
}
