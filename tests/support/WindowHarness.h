// Window tests open a window as the program does: the library under test registers its
// windows, and the test runs the window's command on a frame of its own.
#pragma once

#include "shell/MainFrame.h"
#include "widgets/Commands.h"

#include <QHeaderView>
#include <QListWidget>
#include <QStringList>
#include <QTableView>
#include <QTreeWidget>
#include <QWidget>

struct Session;

class WindowHarness {
public:
    // A shown frame on the session, with the windows of registerLibrary (for example
    // RegisterAccountsCommands) registered. The frame's load runs only when asked.
    WindowHarness(Session& session, void (*registerLibrary)());
    // Ends the frame without the exit question.
    ~WindowHarness();
    WindowHarness(const WindowHarness&) = delete;
    WindowHarness& operator=(const WindowHarness&) = delete;

    // The frame's load: the banner, the main panel and its load.
    void LoadFrame() { frame.LoadFrame(); }

    // Runs the command and gives the window of that object name (inside the frame, or a
    // dialog over it), or null when none opened.
    template <typename W = QWidget>
    W* Open(const QString& command, const QString& objectName, const CommandArgs& args = {})
    {
        RunCommand(command, frame, args);
        return qobject_cast<W*>(FindWindow(objectName));
    }
    QWidget* FindWindow(const QString& objectName) const;

    MainFrame frame;
};

// The texts of a list's entries, in their order.
inline QStringList ListTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The list shows every column whole: its shown columns fit beside one another in its viewport.
inline bool ColumnsFit(const QTreeWidget* list)
{
    int width = 0;
    for (int c = 0; c < list->columnCount(); ++c)
        if (!list->isColumnHidden(c))
            width += list->columnWidth(c);
    return width > 0 && width <= list->viewport()->width();
}
inline bool ColumnsFit(const QTableView* grid)
{
    int width = 0;
    for (int c = 0; grid->model() && c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c))
            width += grid->columnWidth(c);
    return width > 0 && width <= grid->viewport()->width();
}
