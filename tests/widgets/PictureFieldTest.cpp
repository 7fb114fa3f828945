// Picture fields: a picture goes into a binary column and comes back byte for byte, a large
// one included; an empty box stores Null, and Null or non-binary values empty the box.
#include "widgets/PictureField.h"
#include "db/Sql.h"
#include "support/OfficeFixture.h"
#include "widgets/PictureBox.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <random>

namespace {

// A PNG of noise: it hardly compresses, so it is larger than 1 MiB.
QByteArray LargePicture()
{
    QImage image(700, 700, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random() | 0xff000000u;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void CreatePictureTable(const OfficeFixture& office)
{
    ExecSql(office.Db(), office.engine() == "pg"
                             ? "CREATE TABLE PictureTest (CID integer PRIMARY KEY, Logo bytea)"
                             : "CREATE TABLE PictureTest (CID integer PRIMARY KEY, Logo BLOB)");
    RunSql(office.Db(), "INSERT INTO PictureTest (CID) VALUES (?)", {1});
}

} // namespace

TEST(PictureField, LargePictureComesBackByteForByte)
{
    OfficeFixture office(OfficeFixture::Contents::Empty);
    CreatePictureTable(office);
    const QByteArray bytes = LargePicture();
    ASSERT_GT(bytes.size(), 1 << 20);

    PictureBox saved;
    saved.SetPictureBytes(bytes);
    EXPECT_FALSE(saved.pixmap().isNull());
    ASSERT_TRUE(SavePictureToField(office.Db(), "PictureTest", "Logo", "CID", 1, saved));

    PictureBox loaded;
    LoadPictureFromField(office.Db(), "PictureTest", "Logo", "CID", 1, loaded);
    EXPECT_EQ(loaded.PictureBytes().size(), bytes.size());
    EXPECT_TRUE(loaded.PictureBytes() == bytes);
    EXPECT_EQ(loaded.pixmap().size(), QSize(700, 700));
}

TEST(PictureField, EmptyBoxStoresNullAndNullEmptiesTheBox)
{
    OfficeFixture office(OfficeFixture::Contents::Empty);
    CreatePictureTable(office);
    PictureBox box;
    box.SetPictureBytes(LargePicture());
    ASSERT_TRUE(SavePictureToField(office.Db(), "PictureTest", "Logo", "CID", 1, box));

    PictureBox empty;
    ASSERT_TRUE(SavePictureToField(office.Db(), "PictureTest", "Logo", "CID", 1, empty));
    EXPECT_TRUE(ScalarSql(office.Db(), "SELECT Logo FROM PictureTest WHERE CID = ?", {1}).isNull());
    LoadPictureFromField(office.Db(), "PictureTest", "Logo", "CID", 1, box);
    EXPECT_FALSE(box.HasPicture());
    EXPECT_TRUE(box.pixmap().isNull());

    // No such row: nothing is written, and loading empties the box.
    box.SetPictureBytes("not a picture");
    EXPECT_FALSE(SavePictureToField(office.Db(), "PictureTest", "Logo", "CID", 2, box));
    EXPECT_EQ(ScalarSql(office.Db(), "SELECT count(*) FROM PictureTest").toInt(), 1);
    LoadPictureFromField(office.Db(), "PictureTest", "Logo", "CID", 2, box);
    EXPECT_FALSE(box.HasPicture());

    // A value that is not binary never fills the box.
    box.SetPictureBytes("x");
    LoadPictureFromField(QVariant(QString("picture")), box);
    EXPECT_FALSE(box.HasPicture());
}
