// The in-memory record set a layout is filled from.
#include "layout/ReportRecordSet.h"

#include "text/TextMatch.h"

#include <stdexcept>

int ReportRecordSet::FieldIndex(const QString& name) const
{
    // This is a linear search; with duplicate names, the first match is the one returned.
    for (int i = 0; i < fields_.size(); ++i)
        if (EqualsNoCase(fields_[i], name))
            return i;
    return -1;
}

int ReportRecordSet::AddRow(const QStringList& values)
{
    // Five values into three fields keep the first three, and one value into three fields gets two
    // empty ones, so a new row holds one entry per field.
    QStringList row = values.mid(0, fields_.size());
    while (row.size() < fields_.size())
        row << QString();
    rows_.push_back(row);
    return RowCount() - 1;
}

void ReportRecordSet::SetValue(int row, const QString& field, const QString& value)
{
    const int f = FieldIndex(field);
    if (row < 0 || row >= RowCount() || f < 0)
        throw std::out_of_range("No field " + field.toStdString() + " in this record set");
    rows_[size_t(row)][f] = value;
}

QString ReportRecordSet::Value(int row, const QString& field) const
{
    return Value(row, FieldIndex(field));
}

// An unknown name arrives here from the named overload as -1 and gives an empty text.
QString ReportRecordSet::Value(int row, int field) const
{
    if (row < 0 || row >= RowCount() || field < 0 || field >= fields_.size())
        return {};
    return rows_[size_t(row)][field];
}
