// A picture box that keeps the picture's file bytes as they were loaded, so that saving it
// again stores the same bytes, and shows the picture scaled into the box.
#pragma once

#include <QByteArray>
#include <QLabel>

class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Takes the bytes of a picture file (JPEG, PNG, BMP, ...). Empty bytes empty the box.
    void SetPictureBytes(const QByteArray& bytes);
    // Reads a picture file; gives false (and leaves the box as it was) when it cannot be read.
    bool LoadPictureFile(const QString& path);
    void ClearPicture() { SetPictureBytes({}); }

    const QByteArray& PictureBytes() const { return bytes_; }
    bool HasPicture() const { return !bytes_.isEmpty(); }

private:
    QByteArray bytes_;
};
