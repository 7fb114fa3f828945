// A picture box that keeps the picture's file bytes.
#include "widgets/PictureBox.h"

#include <QFile>
#include <QPixmap>

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
}

void PictureBox::SetPictureBytes(const QByteArray& bytes)
{
    // The bytes are kept exactly as given, even when they do not decode, so PictureBytes and
    // HasPicture still report them while the box shows an empty pixmap.
    bytes_ = bytes;
    QPixmap picture;
    if (!bytes.isEmpty())
        picture.loadFromData(bytes);
    setPixmap(picture);
}

bool PictureBox::LoadPictureFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    SetPictureBytes(file.readAll());
    return true;
}
