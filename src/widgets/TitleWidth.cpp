// The width that shows a window's whole title.
#include "widgets/TitleWidth.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace {

constexpr int kSubWindowBorder = 4; // each side of a sub-window's title bar

// The font of the title, bold: the widest that a title bar draws it.
QFontMetrics TitleMetrics(const QWidget* window)
{
    QFont font = qobject_cast<const QMdiSubWindow*>(window)
                     ? QApplication::font("QMdiSubWindowTitleBar")
                     : QApplication::font();
    font.setBold(true);
    return QFontMetrics(font);
}

// What a sub-window's title bar keeps beside its label: icon, buttons and borders.
int SubWindowTitleBarRest(const QMdiSubWindow* sub)
{
    QStyleOptionTitleBar bar;
    bar.initFrom(sub);
    bar.text = sub->windowTitle();
    bar.icon = sub->windowIcon();
    bar.titleBarFlags = sub->windowFlags();
    bar.titleBarState = int(sub->windowState());
    bar.subControls = QStyle::SC_All;
    bar.state |= QStyle::State_Active;
    const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub);
    bar.rect = QRect(0, 0, 1000, height); // room to spare: the label takes what is left
    const QRect label =
        sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, sub);
    return bar.rect.width() - label.width() + 2 * kSubWindowBorder;
}

void WidenFixed(QWidget* widget, int width)
{
    if (widget->maximumWidth() < width)
        widget->setMaximumWidth(width);
    if (widget->minimumWidth() == widget->maximumWidth() || widget->width() < width)
        widget->setMinimumWidth(width);
}

} // namespace

int TitleWidth(const QWidget* window)
{
    const QString title = window->windowTitle();
    if (title.isEmpty())
        return 0;
    const int text = TitleMetrics(window).horizontalAdvance(title);
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(window))
        return text + SubWindowTitleBarRest(sub);
    // The desktop draws the title bar: room for its icon, three buttons and margins.
    const int bar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return text + 5 * bar;
}

void FitWidthToTitle(QWidget* window)
{
    const int needed = TitleWidth(window);
    if (window->width() >= needed)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window); sub && sub->widget())
        WidenFixed(sub->widget(), sub->widget()->width() + needed - window->width());
    WidenFixed(window, needed);
    window->resize(needed, window->height());
}
