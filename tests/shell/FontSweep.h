// The font sweep of the windows and printed layouts. A text cannot tell its own script, so the
// sweep knows the scripts of the texts it meets from tables: the program's captions and the data
// of the book the windows show. It walks a window's texts (labels, buttons, boxes, lists, grids
// with their headings and cells, menu bars, menus and their items, pop-up lists) and notes each
// known text that is not drawn in its script's font (FontFor), each printed item whose
// declared family (ScriptOfFamily) is of the other script, and each text in the legacy font,
// shown or printed, that puts an apostrophe before a date.
#pragma once

#include "layout/LayoutItem.h"
#include "text/TextScript.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <utility>

class ExportTable;
class QAbstractItemView;
class QStatusBar;
class QTreeWidget;
class QTableView;
class QWidget;
class ReportLayout;
struct PagedReport;

class FontSweep {
public:
    // Texts of the book's data drawn in the script, besides the program's own captions; and
    // texts that one window draws in another script than the others do.
    void AddData(TextScript script, const QStringList& texts);
    void AddWindowData(const QString& window, TextScript script, const QStringList& texts);
    // The script of a known text where it is drawn ("window/control"); none for a text the
    // sweep does not know.
    std::optional<TextScript> ScriptOfText(const QString& where, const QString& text) const;

    // A text drawn in the font.
    void Text(const QString& where, const QString& text, const QFont& font);
    // A control or column that must draw in the script.
    void Is(const QString& where, TextScript expected, const QFont& font);

    void Grid(const QString& where, QTreeWidget* grid);
    void Table(const QString& where, QTableView* grid);
    // Every text of the window and its children, menus and pop-up lists included.
    void Window(const QString& name, QWidget* window);
    // The status bar's message and its labels.
    void StatusBar(const QString& where, QStatusBar* bar);
    // The items of a layout, and the items placed on printed pages, in their declared families.
    void Layout(const ReportLayout& layout);
    void Printed(const QString& where, const PagedReport& report);
    // Every cell of an export, in the font the spreadsheet gets for it: besides the known texts
    // and stored dates, a date written with "/" in the legacy font (which draws "/" as a letter).
    void Exported(const QString& where, const ExportTable& table);

    QStringList Faults;

private:
    void Item(const QString& where, const QString& text, const LayoutFont& font);
    // Notes the dates a text shows wrongly in the script that draws it: a stored date in the
    // ordinary font, an apostrophe before a date in the legacy font.
    void DatesDrawn(const QString& where, const QString& text, TextScript drawnIn);

    QStringList latinData_;
    QStringList legacyData_;
    std::map<QString, std::pair<TextScript, QStringList>> windowData_;
};
