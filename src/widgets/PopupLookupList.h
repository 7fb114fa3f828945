// A text box paired with a hidden list of names that opens as the user types, selects the
// first name beginning with the typed text, moves with Up and Down and gives the chosen name
// to the box with Enter. The window fills the list (its own query) when Typed is emitted. An
// owner that reads the list itself (the voucher windows' account picker) takes the box's keys,
// its typing and its leaving instead.
#pragma once

#include <QListWidget>
#include <QStringList>

class QLineEdit;

class PopupLookupList : public QListWidget {
    Q_OBJECT
public:
    // Who answers the box's keys, typing and leaving: the list, or its owner.
    enum class BoxKeys { List, Owner };

    // The list is placed under the box, as a child of the box's window, and draws its names
    // in the box's font.
    explicit PopupLookupList(QLineEdit* box, BoxKeys keys = BoxKeys::List);

    QLineEdit* Box() const { return box_; }

    // Fills the list; codes, when given, stand at the same index as the names.
    void SetNames(const QStringList& names, const QStringList& codes = {});
    // The code of the name last given to the box (empty when the window keeps no codes).
    QString ChosenCode() const { return chosenCode_; }

    // Shows the list and selects the first name beginning with the typed text (none when no
    // name does).
    void ShowLookupList(const QString& typed);
    // The selected name, or the empty text; its row, or -1.
    QString GetListText() const;
    int SelectedRow() const { return GetListText().isEmpty() ? -1 : currentRow(); }
    // Up and Down show the list and move the selection by one where there is a name to move
    // to (Down with nothing selected selects the first); other keys do nothing.
    void MoveListSelection(int key);
    // Gives the box a name of the list (and remembers its code) and hides the list.
    void TakeName(int row);
    // Leaving the box: the first name beginning with the text, or else the first name (none
    // from an empty list); the list hidden. The list does it itself when it is open.
    void TakeOnLeave();

    // The first item beginning with the text, without regard to case; -1 for an empty text or
    // when none does.
    static int FindListPrefix(const QString& text, const QStringList& items);
    int FindListPrefix(const QString& text) const;

signals:
    // The user changed the box's text: fill the list with the matching names now.
    void Typed(const QString& text);
    // A name was given to the box.
    void Chosen(const QString& name, const QString& code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceUnderBox();

    QLineEdit* box_;
    BoxKeys keys_;
    QStringList codes_;
    QString chosenCode_;
};

// Expands every node of the tree whose text equals the name without regard to case and
// returns the key (data of column 0 under Qt::UserRole) of the last one; the empty text when
// the name is blank or no node matches.
class QTreeWidget;
QString ExpandTreeNode(const QString& name, QTreeWidget* tree);
