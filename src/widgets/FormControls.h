// Building windows: controls carry the object names that their windows, tests and look-ups use,
// and working windows share one frame style.
#pragma once

#include <QString>

class QCheckBox;
class QFont;
class QWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// A working window inside the frame: fixed border, no minimise or maximise button.
void SetFixedWindow(QWidget* window, const char* objectName, const QString& caption);

QLabel* NamedLabel(QWidget* owner, const QString& text, const char* name = nullptr);
// maxLength 0 leaves the box's own limit.
QLineEdit* NamedBox(QWidget* owner, const char* name, int maxLength = 0);
// A search box takes at most the width of the field it searches (ColumnWidth): a longer text
// can match no value. Typing or pasting past it is cut there, and the box says so in a tip.
void LimitSearchBox(QLineEdit* box, int fieldWidth);
inline const QString kSearchTextLimitMessage = QStringLiteral(
    "A search text takes at most %1 characters, the width of the field it searches.");
QCheckBox* NamedTick(QWidget* owner, const QString& text, const char* name);
QPushButton* NamedButton(QWidget* owner, const QString& text, const char* name);
// A list of legacy texts (in that font) that a box shows under itself while the user types: it
// never takes the focus from the box, and it is hidden until shown.
QListWidget* NamedValueList(QWidget* owner, const char* name, const QFont& font);
