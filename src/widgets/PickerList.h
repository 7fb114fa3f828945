// A voucher picker's list (a combo box of voucher numbers or serials) filled in one step.
#pragma once

#include <QString>
#include <QStringList>

#include <iterator>

class QComboBox;

// The box takes the whole list at once through a string-list model of its own, its text left
// empty and no entry current: one reset of the model, where adding entry by entry costs the box
// and its completer their signals and bookkeeping for each of a year's thousands of vouchers.
void SetPickerList(QComboBox* box, const QStringList& entries);

// The same for voucher numbers, listed as decimal texts.
template <typename Numbers> void SetPickerNumbers(QComboBox* box, const Numbers& numbers)
{
    QStringList entries;
    entries.reserve(qsizetype(std::size(numbers)));
    for (const int n : numbers)
        entries << QString::number(n);
    SetPickerList(box, entries);
}
