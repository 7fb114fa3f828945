// Moving a picture between a binary column and a picture box.
#include "widgets/PictureField.h"

#include "db/Sql.h"
#include "db/SqlName.h"
#include "widgets/PictureBox.h"

#include <QSqlQuery>

// A Null value, or one of another type such as text or a number, clears the box. An empty byte
// array also ends with an empty box, through SetPictureBytes.
void LoadPictureFromField(const QVariant& field, PictureBox& box)
{
    // Only a binary value holds picture bytes.
    if (field.isNull() || field.typeId() != QMetaType::QByteArray)
        box.ClearPicture();
    else
        box.SetPictureBytes(field.toByteArray());
}

QVariant PictureFieldValue(const PictureBox& box)
{
    if (!box.HasPicture())
        return QVariant(QMetaType::fromType<QByteArray>());
    return box.PictureBytes();
}

void LoadPictureFromField(const QSqlDatabase& db, const QString& table, const QString& column,
                          const QString& keyColumn, const QVariant& key, PictureBox& box)
{
    QSqlQuery query = RunSql(db,
                             "SELECT " + QuoteName(column) + " FROM " + QuoteName(table) +
                                 " WHERE " + QuoteName(keyColumn) + " = ?",
                             {key});
    // When no row has the key, an invalid QVariant is passed and the box is cleared. Only the
    // first row's value is read.
    LoadPictureFromField(query.next() ? query.value(0) : QVariant(), box);
}

bool SavePictureToField(const QSqlDatabase& db, const QString& table, const QString& column,
                        const QString& keyColumn, const QVariant& key, const PictureBox& box)
{
    const QSqlQuery query = RunSql(db,
                                   "UPDATE " + QuoteName(table) + " SET " + QuoteName(column) +
                                       " = ? WHERE " + QuoteName(keyColumn) + " = ?",
                                   {PictureFieldValue(box), key});
    // Zero rows affected means no row has the key, so nothing was stored.
    return query.numRowsAffected() > 0;
}
