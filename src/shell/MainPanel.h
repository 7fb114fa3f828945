// The main panel: the program's command centre inside the frame. It owns the main menu (shown
// in the frame's menu bar), the column of option buttons and their pop-up menus, the panel's
// own hot keys, the weekday label and the branch label, and runs the panel load.
#pragma once

#include <QHash>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <optional>

class QLabel;

class MainFrame;
class QAction;
class QMenu;
struct Session;

// A large option button of the panel: double click or Enter runs it; releasing a mouse button
// on it may pop up a menu.
class OptionButton : public QPushButton {
    Q_OBJECT
public:
    OptionButton(const QString& name, const QString& caption, QWidget* parent);
    QLabel* HotKeyLabel = nullptr;

signals:
    void Activated();                     // double click or Enter
    void Released(QPoint globalPosition); // a mouse button released on it
    void Highlighted();                   // mouse over it or focus on it

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
};

// "Ac": its object name and registry key.
class MainPanel : public QWidget {
    Q_OBJECT
public:
    explicit MainPanel(MainFrame& frame);
    ~MainPanel() override;

    // Runs the panel load; without a current fiscal year it opens the fiscal-year window and
    // resumes with ResumeLoad once a year is current.
    void LoadPanel();
    void ResumeLoad();

    // The six items a working window disables while it is open.
    void SetMainMenuEnabled(bool enabled);
    // The four top menus a report preview hides while it is open ("Help" stays).
    void SetMainMenuVisible(bool visible);
    // Enabled state of every action from the registered windows, the lock and the user.
    void UpdateMenus();

    QAction* Action(const QString& id) const { return actions_.value(id); }
    QMenu* Menu(const QString& name) const { return menus_.value(name); }
    OptionButton* Button(const QString& name) const { return buttons_.value(name); }
    QLabel* lblweek;
    QLabel* lblbranch;

    void PopupWindowsMenu(QPoint globalPosition);
    // Status bar and caption, as on every activation of the panel (which also brings it to the
    // top of the frame).
    void ShowStatus();
    // Runs a command as the menu would (used by buttons and hot keys).
    void Run(const QString& id);

    static inline const QString kBranchDesignCaption = QStringLiteral("x]^F}+*F sfof{no");

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void BuildMenus();
    void BuildButtons();
    void BuildHotKeys();
    QAction* AddCommand(QMenu* menu, const QString& caption, const QString& id,
                        const QKeySequence& key = {});
    void ExitQuestion(const QString& text);
    void HighlightButton(OptionButton* button);
    void ReportLoadError(const std::exception& e);

    MainFrame& frame_;
    Session& session_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QHash<QString, OptionButton*> buttons_;
    QList<QAction*> lockable_;  // the six items of MainMenuLock
    QList<QAction*> superOnly_; // the user-administration items
    // Report items of the pop-up menus that do nothing while the session is read-only.
    QList<QAction*> quietWhileReadOnly_;
    QTimer timer_;
    bool menuLocked_ = false;
    bool loadPending_ = false;
};
