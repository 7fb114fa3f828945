// A delegate per column that draws its cells in the column's font.
#include "widgets/ColumnScripts.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

namespace {

class ScriptDelegate : public QStyledItemDelegate {
public:
    ScriptDelegate(const QFont& font, QObject* parent) : QStyledItemDelegate(parent), font_(font) {}
    const QFont& Font() const { return font_; }

protected:
    // The base sets the row's own font first; only its bold and italic carry over onto the
    // column's font, and the metrics are rebuilt so elision and sizing match.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        QFont font = font_;
        font.setBold(option->font.bold());
        font.setItalic(option->font.italic());
        option->font = font;
        option->fontMetrics = QFontMetrics(font);
    }

private:
    QFont font_;
};

} // namespace

void SetColumnScript(QAbstractItemView* view, int column, TextScript script, double points)
{
    // A repeated call replaces its own earlier delegate instead of piling them up under the view;
    // another kind of delegate casts to null and is left alone.
    delete dynamic_cast<ScriptDelegate*>(view->itemDelegateForColumn(column));
    view->setItemDelegateForColumn(column, new ScriptDelegate(FontFor(script, points), view));
}

QFont CellFont(const QAbstractItemView* view, int column)
{
    if (const auto* d = dynamic_cast<const ScriptDelegate*>(view->itemDelegateForColumn(column)))
        return d->Font();
    // A column without a script delegate is drawn in the view's font.
    return view->font();
}
