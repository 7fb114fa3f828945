// A text box paired with a hidden list of names that opens as the user types, selects the
// first name beginning with the typed text, moves with Up and Down and gives the chosen name
// to the box with Enter. The window fills the list (its own query) when Typed is emitted. An
// owner that reads the list itself (the voucher windows' account picker) takes the box's keys,
// its typing and its leaving instead.
#pragma once

#include "core/InputCheck.h"

#include <QListWidget>
#include <QStringList>

class QLineEdit;

// How a box that takes a name of its list is named in its refusals ("counter", "unit"), and
// whether its record may go without one (a blank box passes).
struct ListedName {
    QString What;
    bool BlankAllowed = false;
};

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

    // Shows the list and selects the name the typed text names (text/TextMatch.h's
    // ListedItemNamed: equal to it, else equal with Latin letters folded, else the first it
    // begins; none when no name is).
    void ShowLookupList(const QString& typed);
    // The selected name, or the empty text; its row, or -1.
    QString GetListText() const;
    int SelectedRow() const { return GetListText().isEmpty() ? -1 : currentRow(); }
    // Up and Down show the list and move the selection by one where there is a name to move
    // to (Down with nothing selected selects the first); other keys do nothing.
    void MoveListSelection(int key);
    // Gives the box a name of the list (and remembers its code) and hides the list.
    void TakeName(int row);
    // Leaving the box: the box takes the name its text names (ListedItemNamed), never another;
    // a blank text, and one that names none, stay as they are, for the window to refuse
    // (CheckNamed, LeaveNamed). The list is hidden. The list does it itself when it is open.
    void TakeOnLeave();
    // The row of the name the box's text names; -1 for a blank text or when none is.
    int NamedRow() const;
    // The box's text as its save reads it: passes a text that names a name of the list, and a
    // blank one where the record may go without one; otherwise the refusal in words naming the
    // box (the focus goes to it).
    InputCheck CheckNamed(const ListedName& name) const;
    // The box left: TakeOnLeave, then a text that names none is refused in words as a figure
    // box refuses (RefuseOnLeaving of widgets/FigureBoxes.h: the focus put back, nothing said
    // when the box is left for a button that discards what it holds). A blank box is left as it
    // is (the save refuses it where the record needs a name). True when the box holds a name of
    // the list, or is blank where allowed.
    bool LeaveNamed(const ListedName& name);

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
