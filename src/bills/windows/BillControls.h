// Controls the bill windows share: the legacy-font pick box, the income accounts' tick list,
// the pad lists, and the edit frame of the registration and issue windows (the "&Edit" caption
// colour that tells whether the loaded entry may change, and the shade of its number box).
#pragma once

#include "bills/BillRecords.h"

#include <QColor>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QListWidget;
class QTreeWidget;
class QWidget;

// A list-only box in the legacy font.
QComboBox* LegacyPickBox(QWidget* owner, const char* name);
// Fills a box with the picks, each carrying its id, none chosen; digits > 0 writes the id
// before the name ("001 name").
void FillPickBox(QComboBox* box, const std::vector<BillPick>& picks, int digits = 0);

// A hidden list of accounts with a tick box each, in the legacy font.
QListWidget* AccountTickList(QWidget* owner);
// The accounts as "0411 name" (separated as given), unticked, each carrying its code.
void FillAccountTicks(QListWidget* list, const std::vector<BillPick>& accounts,
                      const QString& separator = QStringLiteral(" "));
// The codes of the ticked accounts, top to bottom.
std::vector<int> TickedCodes(const QListWidget* list);

// A list of pads with the headings given (legacy font).
QTreeWidget* PadList(QWidget* owner, const char* name, const QStringList& headings);

// The "&Edit" caption: yellow before an entry is loaded, black when the loaded one may change,
// dark red when its pads have moved.
QColor EditCaptionColour(bool loaded, bool mayChange);
void ShowEditCaption(QCheckBox* tick, const QColor& colour);
// The number box of the edit frame: light grey while the frame is on, else the window's colour.
void ShadeNumberBox(QComboBox* box, bool on, const QWidget* window);

inline const QString kSureToSaveQuestion = QStringLiteral("Sure to save.");
inline const QString kSureToDeleteQuestion = QStringLiteral("Sure to delete?");

// Delete in the edit frame: refused ("Related transaction found.") while the loaded entry's pads
// have moved, else asked; true when the user agrees.
bool MayDeleteLoaded(bool mayChange);
// Runs a write of pads; a refusal (BillRefused) is shown as it stands, without an icon. False
// when it was refused.
bool WriteOrShowRefusal(const std::function<void()>& write);
