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

// A box whose every text the program sets (a figure it proposes or works out) is one the window
// takes as the program's while the box shows it: TrackProgramText keeps the last text the program
// showed in the box, and ShowsProgramText tells whether the box shows it, also once the user's
// changes are taken back (a key and Backspace, Ctrl+Z, the same text typed again).
void TrackProgramText(QLineEdit* box);
bool ShowsProgramText(const QLineEdit* box);
