// Draws the legacy keyboard layout as a picture: every key of a US keyboard with the letters
// that the bundled legacy font draws for it, alone and with Shift. Run by
// docs/keyboard/draw-keyboard.
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

struct KeyRow {
    double Indent; // in keys, as the rows of a keyboard are staggered
    QString Plain;
    QString Shifted;
};

const KeyRow kRows[] = {
    {0, "`1234567890-=", "~!@#$%^&*()_+"},
    {1.5, "qwertyuiop[]\\", "QWERTYUIOP{}|"},
    {1.75, "asdfghjkl;'", "ASDFGHJKL:\""},
    {2.25, "zxcvbnm,./", "ZXCVBNM<>?"},
};

constexpr int kKey = 80; // pixels from one key to the next
constexpr int kGap = 6;
constexpr int kMargin = 20;
constexpr int kTitle = 50;
constexpr int kLegend = 60;

// Draws the text centred on its inked shape: marks have no width of their own, so the
// font's advance would place them beside the key.
void DrawCentred(QPainter& p, const QFont& font, const QString& text, QPointF centre,
                 const QColor& colour)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    if (ink.isEmpty())
        return; // a key that draws nothing alone (the hook) keeps only its Latin letter
    p.fillPath(path.translated(centre - ink.center()), colour);
}

void DrawKey(QPainter& p, QRectF box, QChar plain, QChar shifted, const QFont& legacy,
             const QFont& latin)
{
    p.setPen(QPen(QColor(120, 120, 120), 1.5));
    p.setBrush(QColor(250, 250, 246));
    p.drawRoundedRect(box, 8, 8);

    // The key cap as a US keyboard prints it, small in the left column.
    p.setFont(latin);
    p.setPen(QColor(110, 110, 110));
    const QRectF caps(box.left() + 6, box.top() + 4, 18, box.height() - 8);
    p.drawText(caps, Qt::AlignLeft | Qt::AlignTop, QString(shifted));
    if (!plain.isLetter()) // a letter key shows its capital only
        p.drawText(caps, Qt::AlignLeft | Qt::AlignBottom, QString(plain));

    // What the legacy font draws: with Shift above, the key alone below.
    const double x = box.left() + box.width() * 0.6;
    DrawCentred(p, legacy, QString(shifted), {x, box.top() + box.height() * 0.28},
                QColor(30, 70, 160));
    DrawCentred(p, legacy, QString(plain), {x, box.top() + box.height() * 0.72}, Qt::black);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: draw_keyboard FONT.ttf OUT.png\n";
        return 2;
    }
    const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
    if (id < 0) {
        err << "cannot load the font " << argv[1] << "\n";
        return 1;
    }
    QFont legacy(QFontDatabase::applicationFontFamilies(id).first());
    legacy.setPixelSize(30);
    QFont latin("DejaVu Sans");
    latin.setPixelSize(13);
    QFont text("DejaVu Sans");
    text.setPixelSize(16);

    const int width = 2 * kMargin + int(14.5 * kKey);
    const int height = kTitle + 4 * kKey + kLegend;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setFont(text);
    p.setPen(Qt::black);
    p.drawText(QRectF(kMargin, 0, width - 2 * kMargin, kTitle), Qt::AlignVCenter,
               "Nepali boxes: the legacy keyboard layout");

    for (int r = 0; r < 4; ++r) {
        const KeyRow& row = kRows[r];
        for (int k = 0; k < row.Plain.size(); ++k) {
            const QRectF box(kMargin + (row.Indent + k) * kKey, kTitle + r * kKey, kKey - kGap,
                             kKey - kGap);
            DrawKey(p, box, row.Plain.at(k), row.Shifted.at(k), legacy, latin);
        }
    }

    p.setFont(text);
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRectF(kMargin, kTitle + 4 * kKey, width - 2 * kMargin, kLegend),
               Qt::AlignVCenter | Qt::TextWordWrap,
               "Black: the key alone. Blue: with Shift. Grey: the key's letter on a US keyboard. "
               "Marks are typed after their letter, the short i before it.");
    p.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]))) {
        err << "cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
