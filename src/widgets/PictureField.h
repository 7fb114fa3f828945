// Moving a picture between a binary column (SQLite BLOB, PostgreSQL bytea) and a picture box
// as one bound value: no chunks and no scratch files.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

class PictureBox;

// Shows the field's picture in the box; a Null, empty or non-binary value empties the box.
void LoadPictureFromField(const QVariant& field, PictureBox& box);
// The value to store for the box: its picture bytes, or a binary Null when it is empty.
QVariant PictureFieldValue(const PictureBox& box);

// Reads `column` of the row of `table` whose `keyColumn` equals key into the box (emptied when
// there is no row). Table and column names are the program's constants. Throws DbError.
void LoadPictureFromField(const QSqlDatabase& db, const QString& table, const QString& column,
                          const QString& keyColumn, const QVariant& key, PictureBox& box);
// Stores the box's picture (or Null) in that row; nothing is written when there is no row.
// Gives whether a row was written. Throws DbError.
bool SavePictureToField(const QSqlDatabase& db, const QString& table, const QString& column,
                        const QString& keyColumn, const QVariant& key, const PictureBox& box);
