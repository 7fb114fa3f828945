// A value of the books shown in a text box, held while the box shows the text it was shown with:
// whenever the box's text equals that text (untouched, a key typed and taken back with Backspace
// or Ctrl+Z, the same text typed or pasted again), the box holds the value as loaded; while it
// shows another text, the box holds what its text says. The program showing another text in the
// box (another record, a box emptied) forgets the value. Figures use it through
// widgets/FigureBoxes.h; a name box keeps the code of the name loaded with it (a voucher's
// counter and branch), a window its own derived figure while its sources show what they showed.
#pragma once

#include <QString>
#include <QVariant>

#include <optional>

class QLineEdit;

// Shows text in the box and holds value with it.
void ShowLoaded(QLineEdit* box, const QString& text, const QVariant& value);
// The value loaded while the box shows the text it was shown with; none otherwise, and none
// once the program showed another text in it.
std::optional<QVariant> LoadedIn(const QLineEdit* box);
// True while the box shows the text loaded with its value.
inline bool ShowsLoaded(const QLineEdit* box)
{
    return LoadedIn(box).has_value();
}
