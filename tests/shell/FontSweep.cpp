// The font sweep: the tables of known texts and the walk over a window's texts.
#include "shell/FontSweep.h"

#include "layout/ExportTable.h"
#include "layout/LayoutBand.h"
#include "layout/PagedReport.h"
#include "layout/ReportLayout.h"
#include "text/BsDate.h"
#include "text/LegacyText.h"
#include "widgets/ColumnScripts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>

namespace {

const QString kPhone = QStringLiteral("041-520000");

// Texts as the windows and prints show them. An entry that ends in a blank is a caption that a
// value follows: it matches the texts that begin with it.
const QStringList kLatinTexts = {
    // Grid headings of the journal, inventory and purchase-order windows, and of fiscal years.
    "SN", "CODE", "PARTICULARS", "NARRATION", "CareOf", "BILLNO", "CBILLN", "DEBIT", "CREDIT",
    "ClaimR", "Remarks", "BillNo", "Unit", "Qty", "Rate", "Description", "Amount", "fyear",
    // The budget and period report windows' English captions, and the printing date.
    "Dated From", "Dated To", "Stock Only", "Upto Date", "Sort by", "Total:", "Accode", "SortNo",
    "Ledger", "SubLedger", "Code", "%D",
    // The stock position's line naming its valuation method, the empty budget sheet's note.
    "Stock Valuation Method: ", "No account of this side is on the annual budget. ",
    // The account line under the inventory entry row, figures typed in Latin boxes, the
    // office's telephone and the page numbers of the list reports.
    "A/C: ", "500.50", kPhone, "Page %p", "%p", "User",
    // The program's line at the foot of the final reports.
    "Vessa Jux: Nepali Accounting Software.", "Vessa Jux: Accounting Software.",
    // The statements: captions of their windows, headings of the reference statement before
    // its first Show, and the English lines of their prints.
    "Select A/C Name", "Beginning Date", "Ending Date", "Bill Details", "Main Account",
    "Account Name", "With Account", "A/C Group", "Search:", "Source Accounts", "Selected A/C Name",
    "With Remarks", "Selected Period Only", "Starting Date", "Send to Excel", "Begining Date",
    "&Print Preview", "VNO", "Particulars", "VType", "Debit", "Credit", "Balance", "Status",
    "VessaJux: Nepali Accounting Software", "Source Account Statement",
    "Report Status:", "Balance Status:", "Computer generated requires no signature.",
    "Reference Account Statement", "Grand Total",
    // The loan reports' English captions and the foot of the loan statement's print.
    "Ac Name", "Show Loan", "CHECKING LOAN SCHEDULE",
    "Vessa Jux: A Complete Cooperative Finance Software.",
    "Vessa Jux: Cooperative Finance Software.",
    // The windows' menus, their items and the grids' pop-up menu.
    "Data", "SMS", "Refresh", "Load Voucher", "Export to Excel", "Export to Ms Excel",
    "Account Statement", "Summary Report", "Statement", "Received Bill", "Not Received Bill",
    "Issued Bill", "Check All", "Copy Mobile Numbers", "Sort by Member ID",
    "Objectives of Listed Vendor", "Apply Opening Balance", "Advance Search",
    "Advance Search Option", "Show Accounts (Dr/Cr) Both", "All Accounts"};
const QStringList kLegacyTexts = {LegacyRupeeMark, QString::fromUtf8("\u20AC "), "cf=j=M ",
                                  "ldltM ", "rfnÚ cfly{s jif{M ", "cf=a=", "ldlt b]lv", "ldlt ;Dd",
                                  "c=Nof= -*]=_", "hg{n ef}r/", "hDdf", "ah]^ zLif{s", "k|ltj]bg",
                                  "/sd ?=", "df}Hbft ?=", "tof/ ug{]", "l;=g+=", "ljj/)f", "k]h %p",
                                  "k]h", "k]h g+= %p", "s'n hDdf", "hDdf /sdM", "c=Nof= ;f/]sf]",
                                  "hl/dfgf ljj/)fM", "klxnf] ls:tf", "rf}yf]b]lv dfly",
                                  // The loan set-up window's menu "Data" and its item.
                                  "*f^f", "C)f ljj/)f agfpg]"};
// Columns under English headings hold Latin figures, but for these.
const QStringList kLegacyColumns = {"PARTICULARS", "NARRATION", "Remarks",
                                    "Description", "Unit",      "fyear"};

bool Matches(const QString& text, const QStringList& table)
{
    for (const QString& entry : table)
        if (entry.endsWith(' ') ? text.startsWith(entry) : text == entry)
            return true;
    return false;
}

// A stored date or month ("2083÷08÷29", "2083÷08"), whose "÷" only the legacy font draws as
// the date's "/".
bool HoldsStoredDate(const QString& text)
{
    static const QRegularExpression date(QString("\\d{4}%1\\d{2}").arg(BsDateSeparator));
    return text.contains(date);
}

// A date after an apostrophe (as the bank cash book's date column once held its dates): the
// legacy font draws the apostrophe as a vowel sign before the date.
bool MarksADate(const QString& text)
{
    static const QRegularExpression marked(QString::fromUtf8("'\\d{4}[÷/]\\d{2}[÷/]\\d{2}"));
    return text.contains(marked);
}

// A date as the ordinary font shows it ("2083/08/29").
bool HoldsPrintedDate(const QString& text)
{
    static const QRegularExpression date(QStringLiteral("\\d{4}/\\d{2}/\\d{2}"));
    return text.contains(date);
}

QString Described(const QFont& font)
{
    return ScriptOf(font) == TextScript::Legacy ? QStringLiteral("the legacy font")
                                                : QString("\"%1\"").arg(font.family());
}

QString Described(TextScript script)
{
    return script == TextScript::Legacy ? "the legacy font" : "a Latin font";
}

// The font a menu draws an item in: the item's own where it has one, else the menu's. A menu
// bar draws every title in its own font.
QFont ItemFont(const QAction* action, const QMenu* menu)
{
    return action->font().resolveMask() ? action->font().resolve(menu->font()) : menu->font();
}

// The font a model gives a cell or heading, or the view's.
QFont ModelFont(const QVariant& font, const QFont& otherwise)
{
    return font.canConvert<QFont>() ? font.value<QFont>() : otherwise;
}

} // namespace

void FontSweep::AddData(TextScript script, const QStringList& texts)
{
    (script == TextScript::Latin ? latinData_ : legacyData_) << texts;
}

void FontSweep::AddWindowData(const QString& window, TextScript script, const QStringList& texts)
{
    windowData_[window] = {script, texts};
}

std::optional<TextScript> FontSweep::ScriptOfText(const QString& where, const QString& text) const
{
    const auto own = windowData_.find(where.section('/', 0, 0));
    if (own != windowData_.end() && own->second.second.contains(text))
        return own->second.first;
    if (Matches(text, kLatinTexts) || latinData_.contains(text))
        return TextScript::Latin;
    if (Matches(text, kLegacyTexts) || legacyData_.contains(text))
        return TextScript::Legacy;
    return std::nullopt;
}

void FontSweep::Is(const QString& where, TextScript expected, const QFont& font)
{
    const QFont wanted = FontFor(expected);
    if (font.family().compare(wanted.family(), Qt::CaseInsensitive) != 0)
        Faults << QString("%1 in %2, not in %3").arg(where, Described(font), Described(wanted));
}

void FontSweep::Text(const QString& where, const QString& text, const QFont& font)
{
    if (text.isEmpty())
        return;
    DatesDrawn(where, text, ScriptOf(font));
    if (const auto script = ScriptOfText(where, text))
        Is(QString("%1: \"%2\"").arg(where, text), *script, font);
}

void FontSweep::Grid(const QString& where, QTreeWidget* grid)
{
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QString heading = grid->headerItem()->text(c);
        Text(where + " heading", heading, grid->header()->font());
        if (Matches(heading, kLatinTexts))
            Is(QString("%1 column %2").arg(where, heading),
               kLegacyColumns.contains(heading) ? TextScript::Legacy : TextScript::Latin,
               CellFont(grid, c));
        for (int r = 0; r < grid->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* item = grid->topLevelItem(r);
            Text(where, item->text(c), ModelFont(item->data(c, Qt::FontRole), CellFont(grid, c)));
        }
    }
}

void FontSweep::Table(const QString& where, QTableView* grid)
{
    const QAbstractItemModel* model = grid->model();
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c) {
        Text(where + " heading", model->headerData(c, Qt::Horizontal).toString(),
             ModelFont(model->headerData(c, Qt::Horizontal, Qt::FontRole),
                       grid->horizontalHeader()->font()));
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex cell = model->index(r, c);
            Text(where, cell.data().toString(),
                 ModelFont(cell.data(Qt::FontRole), CellFont(grid, c)));
        }
    }
}

void FontSweep::Window(const QString& name, QWidget* window)
{
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const QString where = name + "/" + w->objectName();
        if (auto* label = qobject_cast<QLabel*>(w))
            Text(where, label->text(), label->font());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            Text(where, button->text(), button->font());
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            Text(where, box->text(), box->font());
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            Text(where, group->title(), group->font());
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                Text(where, combo->itemText(i),
                     ModelFont(combo->itemData(i, Qt::FontRole), combo->font()));
        else if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                Text(where, list->item(i)->text(),
                     ModelFont(list->item(i)->data(Qt::FontRole), list->font()));
        else if (auto* grid = qobject_cast<QTreeWidget*>(w))
            Grid(where, grid);
        else if (auto* table = qobject_cast<QTableView*>(w))
            Table(where, table);
        else if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (const QAction* action : bar->actions())
                Text(where + " menu", action->text(), bar->font());
        else if (auto* menu = qobject_cast<QMenu*>(w))
            for (const QAction* action : menu->actions())
                Text(where + " item", action->text(), ItemFont(action, menu));
        else if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                Text(where, tabs->tabText(i), tabs->font());
    }
}

void FontSweep::StatusBar(const QString& where, QStatusBar* bar)
{
    Text(where, bar->currentMessage(), bar->font());
    Window(where, bar);
}

void FontSweep::DatesDrawn(const QString& where, const QString& text, TextScript drawnIn)
{
    if (drawnIn == TextScript::Latin && HoldsStoredDate(text))
        Faults << QString("%1: \"%2\" in the ordinary font, a date with its stored separator")
                      .arg(where, text);
    if (drawnIn == TextScript::Legacy && MarksADate(text))
        Faults << QString("%1: \"%2\": the legacy font draws the apostrophe before the date as a "
                          "vowel sign")
                      .arg(where, text);
}

void FontSweep::Item(const QString& where, const QString& text, const LayoutFont& font)
{
    const auto script = ScriptOfText(where, text);
    const TextScript printed = ScriptOfFamily(font.Family);
    DatesDrawn(where, text, printed);
    if (script && *script != printed)
        Faults << QString("%1: \"%2\" in %3").arg(where, text, Described(printed));
}

void FontSweep::Layout(const ReportLayout& layout)
{
    for (const LayoutBand& band : layout.Bands())
        for (const LayoutItem& item : band.Items)
            Item(layout.Name + "/" + item.Name, item.Text, item.Font);
}

void FontSweep::Printed(const QString& where, const PagedReport& report)
{
    for (const PlacedPage& page : report.Pages)
        for (const PlacedItem& item : page.Items)
            Item(where + "/" + item.Name, item.Text, item.Font);
}

void FontSweep::Exported(const QString& where, const ExportTable& table)
{
    table.ForEachCell([&](int line, int c, const ExportCellView& cell) {
        const QString at = QString("%1 line %2 cell %3").arg(where).arg(line).arg(c);
        const QString text = cell.Text.toString();
        Text(at, text, FontFor(cell.Script));
        if (cell.Script == TextScript::Legacy && HoldsPrintedDate(text))
            Faults << QString("%1: \"%2\" in the legacy font, a date with \"/\"").arg(at, text);
    });
}
