// The in-memory record set a layout is filled from: named text fields and rows of values.
// Field names are found without regard to ASCII letter case.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class ReportRecordSet {
public:
    ReportRecordSet() = default;
    explicit ReportRecordSet(const QStringList& fields) : fields_(fields) {}

    void AddField(const QString& name) { fields_ << name; }
    const QStringList& Fields() const { return fields_; }
    // Index of a field, or -1.
    int FieldIndex(const QString& name) const;

    // Appends a row; missing values are empty, extra values are dropped. Gives its index.
    int AddRow(const QStringList& values = {});
    void SetValue(int row, const QString& field, const QString& value);
    // The value of a field in a row; empty for an unknown field.
    QString Value(int row, const QString& field) const;
    QString Value(int row, int field) const;

    int RowCount() const { return int(rows_.size()); }
    bool IsEmpty() const { return rows_.empty(); }

private:
    QStringList fields_;
    std::vector<QStringList> rows_;
};
