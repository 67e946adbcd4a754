// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Draws the placeholder artwork of the compiled resources into a folder and
// writes artwork.qrc there, which names each picture by its resource path
// (":/icons/NAME", ":/images/NAME"). The build runs it; the pictures are plain
// drawings in the program's greens, at the sizes the code expects.
//
//     gen_artwork OUTDIR

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Each picture is one row of a table: a resource prefix and alias, an output path, a size and a
// function object that paints it. The factory functions return these objects with their colours
// and symbols captured by value, so nothing is painted until Render calls one with a painter and
// the image's full rectangle. main builds the table once, renders its rows and then writes
// artwork.qrc from the same table, so that the list and the files agree. The folders must exist
// before the first Render and the application object before text is drawn. The first failure ends
// the run with a non-zero status.
const QColor GREEN(0x01, 0x84, 0x57);
const QColor LIGHT_GREEN(0x1a, 0xb0, 0x6c);
const QColor DARK_GREEN(0x15, 0x3f, 0x30);
const QColor PALE_GREEN(0xbc, 0xed, 0x91);
const QColor TESTNET_ORANGE(0xd9, 0x82, 0x2b);
const QColor GREY(0x8a, 0x8f, 0x8c);
const QColor RED(0xc0, 0x39, 0x2b);

// Paints into the given rectangle and may leave pen, brush and font changed. Render gives each
// picture a fresh painter, so such changes do not reach the next picture; within one drawing, a
// step must set what it relies on.
typedef std::function<void(QPainter&, const QRectF&)> Drawing;

// One row of the table. The prefix must be one of the two that WriteQrc loops over; a picture with
// another would be drawn but not listed.
struct Picture {
    QString prefix; // "icons" or "images"
    QString alias;  // the name after the prefix
    // The ending also selects the format: Render writes a JPEG for .jpg and a PNG for anything
    // else.
    QString file;   // relative to the output folder
    // In pixels; it is also the rectangle handed to draw.
    QSize size;
    Drawing draw;
};

QFont GlyphFont(qreal pixels, bool fBold = true)
{
    // Qt substitutes another family when this one is not installed, and the shapes of the symbols
    // then change with it.
    QFont font(QStringLiteral("DejaVu Sans"));
    // Qt rejects a pixel size of zero or less, hence the lower bound of 1. The fraction is cut
    // off: a symbol at 0.8 of 64 pixels asks for 51.2 and gets 51.
    font.setPixelSize(qMax(1, int(pixels)));
    font.setBold(fBold);
    return font;
}

// Centres the text in r both ways. The pen and font stay set in the painter afterwards; the brush
// is not touched.
void Text(QPainter& p, const QRectF& r, const QString& text, const QColor& color, qreal pixels, bool fBold = true)
{
    p.setPen(color);
    p.setFont(GlyphFont(pixels, fBold));
    p.drawText(r, Qt::AlignCenter, text);
}

// A round badge in the program's green with a white symbol: the toolbar icons.
Drawing Badge(const QString& glyph, const QColor& color = GREEN)
{
    // Captured by value because the returned object is called long after this function's
    // parameters are gone.
    return [glyph, color](QPainter& p, const QRectF& r) {
        // The outline is centred on the disc's edge, so half of it falls outside. At 64 pixels the
        // pen is 2 wide and reaches 1 pixel into this margin of 2, so it is not cut off at the
        // image's edge.
        QRectF disc = r.adjusted(2, 2, -2, -2);
        // Moving the gradient's centre up and left makes the badge look lit from that side. At 64
        // pixels the disc is 60 wide, so the bright spot lies at (20, 20) instead of (32, 32), and
        // the fade runs over 45 pixels.
        QRadialGradient fill(disc.center() - QPointF(disc.width() / 5, disc.height() / 5), disc.width() * 0.75);
        fill.setColorAt(0, color.lighter(135));
        fill.setColorAt(1, color.darker(120));
        p.setPen(QPen(DARK_GREEN, r.width() / 32));
        p.setBrush(fill);
        p.drawEllipse(disc);
        Text(p, disc, glyph, Qt::white, disc.height() * 0.55);
    };
}

// A bare symbol, for the small decorations of lists and the status bar.
Drawing Symbol(const QString& glyph, const QColor& color)
{
    return [glyph, color](QPainter& p, const QRectF& r) { Text(p, r, glyph, color, r.height() * 0.8); };
}

// A solid triangle pointing up or down: the arrows of the spin boxes.
Drawing Arrow(bool fUp, const QColor& color)
{
    return [fUp, color](QPainter& p, const QRectF& r) {
        // y grows downwards, so an arrow pointing up has its tip at the top edge. In a 9 by 5
        // picture its corners are (0, 5), (4.5, 0) and (9, 5), which fills the image from edge to
        // edge.
        const qreal yTip = fUp ? r.top() : r.bottom(), yBase = fUp ? r.bottom() : r.top();
        const QPointF points[] = {{r.left(), yBase}, {r.center().x(), yTip}, {r.right(), yBase}};
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPolygon(points, 3);
    };
}

// The marks inside a check box's or radio button's indicator: a tick, a bar
// (partly checked) and a dot.
Drawing Tick(const QColor& color)
{
    return [color](QPainter& p, const QRectF& r) {
        // The round caps add half the pen's width beyond the end points. At 12 pixels the pen is
        // 2.4 wide and the line runs (1.8, 6.6), (5.04, 9.6), (10.2, 2.4), so the tick still ends
        // 0.6 pixels inside the image.
        p.setPen(QPen(color, r.width() * 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF points[] = {{r.left() + r.width() * 0.15, r.top() + r.height() * 0.55},
                                  {r.left() + r.width() * 0.42, r.top() + r.height() * 0.8},
                                  {r.left() + r.width() * 0.85, r.top() + r.height() * 0.2}};
        p.drawPolyline(points, 3);
    };
}

Drawing Bar(const QColor& color)
{
    return [color](QPainter& p, const QRectF& r) {
        // At 12 pixels this is 8.4 wide and 2.4 high, centred on the middle line: as thick as the
        // stroke of Tick at the same size.
        p.fillRect(QRectF(r.left() + r.width() * 0.15, r.center().y() - r.height() * 0.1, r.width() * 0.7,
                          r.height() * 0.2),
                   color);
    };
}

Drawing Dot(const QColor& color)
{
    return [color](QPainter& p, const QRectF& r) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        // This overload takes radii, not a width and height: at 12 pixels the dot has a radius of
        // 3.6 and is 7.2 across.
        p.drawEllipse(r.center(), r.width() * 0.3, r.height() * 0.3);
    };
}

// The measures are fractions of the width, the vertical ones too, so the drawing expects a square
// rectangle.
Drawing Padlock(bool fClosed, const QColor& color)
{
    return [fClosed, color](QPainter& p, const QRectF& r) {
        const qreal w = r.width();
        QRectF body(r.left() + w * 0.18, r.top() + w * 0.45, w * 0.64, w * 0.48);
        QRectF shackle(r.left() + w * 0.30, r.top() + w * 0.10, w * 0.40, w * 0.60);
        // An open lock is the same shackle moved aside. At 64 pixels it goes 14 right and 5 up,
        // which puts its outer edge, pen included, just under 62 and so still inside the image.
        if (!fClosed) shackle.translate(w * 0.22, -w * 0.08);
        p.setPen(QPen(color.darker(130), w * 0.09, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 0
        // to 180 * 16 is the upper half. The straight legs below it are drawn separately.
        p.drawArc(shackle, 0, 180 * 16);
        p.drawLine(QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), body.top()));
        // Only a closed lock gets the left leg. Without it the open shackle's left end hangs about
        // 8 pixels above the body of a 64 pixel icon, and that gap tells the two states apart.
        if (fClosed) p.drawLine(QPointF(shackle.left(), shackle.center().y()), QPointF(shackle.left(), body.top()));
        p.setPen(QPen(color.darker(150), w * 0.03));
        p.setBrush(color);
        // Drawn after the shackle so that the body covers the round ends of the legs, which reach
        // below its top edge.
        p.drawRoundedRect(body, w * 0.06, w * 0.06);
        p.setBrush(color.darker(180));
        p.drawEllipse(QPointF(body.center().x(), body.center().y() - w * 0.03), w * 0.06, w * 0.06);
    };
}

// Connection strength: four bars of rising height, the first n filled.
Drawing SignalBars(int nFilled)
{
    return [nFilled](QPainter& p, const QRectF& r) {
        const qreal w = r.width() / 4.0;
        for (int i = 0; i < 4; i++) {
            // The heights are 0.3, 0.52, 0.74 and 0.96 of the rectangle. A fifth bar would need
            // 1.18 and stick out at the top, so the step of 0.22 goes with the count of four.
            const qreal h = r.height() * (0.3 + 0.22 * i);
            // Each bar takes 0.7 of its quarter with 0.15 free on either side and stands on the
            // bottom edge. At 64 pixels that is 11.2 wide in a slot of 16.
            QRectF bar(r.left() + i * w + w * 0.15, r.bottom() - h, w * 0.7, h);
            p.setPen(QPen(DARK_GREEN, r.width() / 32));
            // Bars from nFilled on get a translucent white, so they stay visible as empty
            // outlines; with 0 all four are empty, with 4 none is.
            p.setBrush(i < nFilled ? QBrush(LIGHT_GREEN) : QBrush(QColor(255, 255, 255, 90)));
            p.drawRect(bar);
        }
    };
}

// Confirmation progress: a clock face filled n fifths of the way round.
Drawing Progress(int nFifths)
{
    return [nFifths](QPainter& p, const QRectF& r) {
        QRectF face = r.adjusted(3, 3, -3, -3);
        p.setPen(QPen(DARK_GREEN, r.width() / 16));
        p.setBrush(Qt::white);
        p.drawEllipse(face);
        p.setPen(Qt::NoPen);
        p.setBrush(LIGHT_GREEN);
        // Starts at twelve o'clock (90 degrees); the negative span runs clockwise, 72 degrees for
        // each fifth. nFifths = 2 gives -144 degrees, 0 gives no visible wedge and 5 the full
        // circle. The inset of 4 leaves a white ring between the wedge and the outline.
        p.drawPie(face.adjusted(4, 4, -4, -4), 90 * 16, -nFifths * 72 * 16);
    };
}

Drawing Key()
{
    return [](QPainter& p, const QRectF& r) {
        const qreal w = r.width();
        p.setPen(QPen(DARK_GREEN, w * 0.1, Qt::SolidLine, Qt::RoundCap));
        // No fill, so the ring stays open and the background shows through the hole.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(r.left() + w * 0.3, r.center().y()), w * 0.16, w * 0.16);
        // The shaft starts where the ring ends: centre 0.3 plus radius 0.16 is 0.46 of the width.
        // The two teeth below hang from the shaft near its right end, the outer one longer.
        p.drawLine(QPointF(r.left() + w * 0.46, r.center().y()), QPointF(r.right() - w * 0.08, r.center().y()));
        p.drawLine(QPointF(r.right() - w * 0.12, r.center().y()), QPointF(r.right() - w * 0.12, r.center().y() + w * 0.16));
        p.drawLine(QPointF(r.right() - w * 0.28, r.center().y()), QPointF(r.right() - w * 0.28, r.center().y() + w * 0.12));
    };
}

Drawing Floppy()
{
    return [](QPainter& p, const QRectF& r) {
        const qreal w = r.width();
        QRectF disk = r.adjusted(w * 0.12, w * 0.12, -w * 0.12, -w * 0.12);
        p.setPen(QPen(DARK_GREEN, w * 0.04));
        p.setBrush(GREEN);
        p.drawRoundedRect(disk, w * 0.05, w * 0.05);
        p.setBrush(Qt::white);
        // The shutter sits flush with the disk's top edge and the label below flush with its
        // bottom edge, since 0.55 + 0.45 is the full height. Both come after the body, which would
        // otherwise cover them.
        p.drawRect(QRectF(disk.left() + disk.width() * 0.2, disk.top(), disk.width() * 0.55, disk.height() * 0.32));
        p.drawRect(QRectF(disk.left() + disk.width() * 0.15, disk.top() + disk.height() * 0.55, disk.width() * 0.7,
                          disk.height() * 0.45));
    };
}

Drawing Power()
{
    return [](QPainter& p, const QRectF& r) {
        const qreal w = r.width();
        // The insets add up to 0.36 of the width in both directions, so in a square icon the ring
        // is a true circle, 0.64 of the width across and slightly below the middle.
        QRectF ring = r.adjusted(w * 0.18, w * 0.2, -w * 0.18, -w * 0.16);
        p.setPen(QPen(RED, w * 0.11, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(ring, 120 * 16, -240 * 16);
        p.drawLine(QPointF(r.center().x(), r.top() + w * 0.1), QPointF(r.center().x(), r.center().y()));
    };
}

Drawing Clipboard()
{
    return [](QPainter& p, const QRectF& r) {
        const qreal w = r.width();
        p.setPen(QPen(DARK_GREEN, w * 0.05));
        p.setBrush(PALE_GREEN);
        p.drawRoundedRect(r.adjusted(w * 0.18, w * 0.14, -w * 0.18, -w * 0.06), w * 0.06, w * 0.06);
        p.setBrush(GREEN);
        // The clip is painted after the board because it overlaps the board's top edge: it spans
        // 0.06 to 0.22 of the width, and the board starts at 0.14.
        p.drawRoundedRect(QRectF(r.left() + w * 0.36, r.top() + w * 0.06, w * 0.28, w * 0.16), w * 0.04, w * 0.04);
        for (int i = 0; i < 3; i++) {
            // Three lines of writing at 0.42, 0.56 and 0.7 of the width, about 27, 36 and 45
            // pixels down in a 64 pixel icon. They reuse the outline's pen.
            const qreal y = r.top() + w * (0.42 + 0.14 * i);
            p.drawLine(QPointF(r.left() + w * 0.3, y), QPointF(r.right() - w * 0.3, y));
        }
    };
}

Drawing QrCode()
{
    return [](QPainter& p, const QRectF& r) {
        const int n = 9;
        // Two more cells than modules leave a white margin one cell wide on each side, which is
        // why x and y are shifted by one when drawn. At 64 pixels a cell is about 5.8 wide.
        const qreal cell = r.width() / (n + 2);
        p.fillRect(r, Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (int y = 0; y < n; y++) {
            for (int x = 0; x < n; x++) {
                // Three of the four corners hold a 3 by 3 finder square; the lower right one does
                // not.
                const bool fFinder = (x < 3 && y < 3) || (x >= n - 3 && y < 3) || (x < 3 && y >= n - 3);
                // In a finder only the middle module is white: x and y are then 1 or 7, and both
                // leave 1 when divided by 6. Elsewhere a fixed formula decides, so the pattern is
                // the same on each run: (4, 2) gives 28 + 6 + 8 = 42, divisible by 3 and black;
                // (4, 4) gives 56 and stays white.
                const bool fOn = fFinder ? !(x % (n - 3) == 1 && y % (n - 3) == 1) : ((x * 7 + y * 3 + x * y) % 3 == 0);
                if (fOn) p.drawRect(QRectF(r.left() + (x + 1) * cell, r.top() + (y + 1) * cell, cell, cell));
            }
        }
    };
}

Drawing Chart()
{
    return [](QPainter& p, const QRectF& r) {
        const qreal w = r.width();
        const qreal vHeights[] = {0.3, 0.55, 0.4, 0.75};
        p.setPen(QPen(DARK_GREEN, w * 0.03));
        for (int i = 0; i < 4; i++) {
            p.setBrush(i % 2 ? LIGHT_GREEN : GREEN);
            p.drawRect(QRectF(r.left() + w * (0.12 + 0.2 * i), r.bottom() - w * (0.1 + vHeights[i]), w * 0.16,
                              w * vHeights[i]));
        }
    };
}

// The product mark: a green coin with a Q; testnet coins are orange.
Drawing Logo(const QColor& color, const QString& strCaption = QString())
{
    return [color, strCaption](QPainter& p, const QRectF& r) {
        // The shorter side sets the scale, which keeps the coin round and centred in a rectangle
        // of any proportions.
        const qreal w = qMin(r.width(), r.height());
        // The outline is 0.04 wide and half of it lies outside the coin, so coin and outline take
        // 0.96 of the side and fit.
        QRectF coin(0, 0, w * 0.92, w * 0.92);
        coin.moveCenter(r.center());
        QRadialGradient fill(coin.center() - QPointF(w * 0.15, w * 0.15), w * 0.7);
        fill.setColorAt(0, color.lighter(140));
        fill.setColorAt(1, color.darker(140));
        p.setPen(QPen(DARK_GREEN, w * 0.04));
        p.setBrush(fill);
        p.drawEllipse(coin);
        p.setPen(QPen(QColor(255, 255, 255, 160), w * 0.02));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(coin.adjusted(w * 0.07, w * 0.07, -w * 0.07, -w * 0.07));
        Text(p, coin.translated(0, -w * 0.02), QStringLiteral("Q"), Qt::white, w * 0.58);
        // The caption comes last so that it lies on top of the Q. At 256 pixels its band is about
        // 41 high and the text 28.
        if (!strCaption.isEmpty())
            Text(p, QRectF(coin.left(), coin.bottom() - w * 0.3, coin.width(), w * 0.16), strCaption, Qt::white,
                 w * 0.11);
    };
}

Drawing Splash(bool fTestNet)
{
    // The positions from here on are pixels, laid out for the 454 by 518 size given in Pictures;
    // they do not scale with it. From the top: logo 70 to 290, name 310 to 370, subtitle 370 to
    // 400, testnet mark 405 to 439, light band 468 to 518.
    return [fTestNet](QPainter& p, const QRectF& r) {
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, DARK_GREEN);
        fill.setColorAt(1, GREEN);
        p.fillRect(r, fill);
        // Builds a logo drawing and calls it at once on a part of the picture. It leaves its own
        // pen and brush behind, which is harmless here because Text and fillRect bring their own
        // colours.
        Logo(fTestNet ? TESTNET_ORANGE : LIGHT_GREEN)(p, QRectF(r.center().x() - 110, r.top() + 70, 220, 220));
        Text(p, QRectF(r.left(), r.top() + 310, r.width(), 60), QStringLiteral("Quorvane"), Qt::white, 44);
        Text(p, QRectF(r.left(), r.top() + 370, r.width(), 30), QStringLiteral("Proof-of-stake wallet"), PALE_GREEN,
             18, false);
        if (fTestNet)
            Text(p, QRectF(r.left(), r.top() + 405, r.width(), 34), QStringLiteral("[testnet]"), TESTNET_ORANGE, 24);
        // The lower band stays light: start-up messages are drawn there in black.
        p.fillRect(QRectF(r.left(), r.bottom() - 50, r.width(), 50), QColor(255, 255, 255, 210));
    };
}

Drawing AboutBand()
{
    return [](QPainter& p, const QRectF& r) {
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, GREEN);
        fill.setColorAt(1, DARK_GREEN);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(r, 8, 8);
        // A square of 64 pixels for the band's width of 78, ending at y = 76.
        Logo(LIGHT_GREEN)(p, QRectF(r.left() + 7, r.top() + 12, r.width() - 14, r.width() - 14));
        p.save();
        // Moves the origin to the middle of the lettering and turns it so that the name reads from
        // bottom to top. For 78 by 440 the origin is (39, 270), and the text's 340 pixels of
        // length run from y = 100 to 440, clear of the logo above.
        p.translate(r.center().x(), r.center().y() + 50);
        p.rotate(-90);
        Text(p, QRectF(-170, -24, 340, 48), QStringLiteral("Quorvane"), Qt::white, 40);
        p.restore();
    };
}

Drawing Background()
{
    return [](QPainter& p, const QRectF& r) {
        QLinearGradient fill(r.topLeft(), r.bottomRight());
        fill.setColorAt(0, QColor(0xe8, 0xf5, 0xee));
        fill.setColorAt(1, QColor(0xc9, 0xe6, 0xd6));
        // Covers the whole rectangle with opaque colour, as suits a picture saved as JPEG, which
        // keeps no transparency.
        p.fillRect(r, fill);
    };
}

// Builds the table in the order in which the pictures are rendered and listed. A new picture needs
// only a row here; both later steps follow from it.
std::vector<Picture> Pictures()
{
    std::vector<Picture> v;
    const QSize ICON(64, 64);
    const QSize BIG(256, 256);
    auto icon = [&](const QString& name, const Drawing& draw, QSize size) {
        // The values follow the order of Picture's members. Prefix, name and file are all strings,
        // so swapping two of them would still compile. The name "key" becomes the file
        // icons/key.png and the resource :/icons/key, without an ending.
        v.push_back({QStringLiteral("icons"), name, QStringLiteral("icons/") + name + QStringLiteral(".png"), size, draw});
    };
    auto image = [&](const QString& name, const QString& ext, const Drawing& draw, QSize size) {
        // The ending is a parameter here because it decides the format; the resource name leaves
        // it out.
        v.push_back({QStringLiteral("images"), name, QStringLiteral("images/") + name + ext, size, draw});
    };

    // Pages and actions of the main window, the address book and the send page.
    icon(QStringLiteral("overview"), Badge(QString(QChar(0x2302))), ICON);             // house
    // A QChar holds a single UTF-16 unit, so this way of naming a symbol works only for code
    // points up to 0xFFFF.
    icon(QStringLiteral("send"), Badge(QString(QChar(0x27A4))), ICON);                 // arrowhead
    icon(QStringLiteral("receiving_addresses"), Badge(QString(QChar(0x21E9))), ICON);  // arrow down
    icon(QStringLiteral("history"), Badge(QString(QChar(0x2630))), ICON);              // list
    icon(QStringLiteral("address-book"), Badge(QStringLiteral("@")), ICON);
    icon(QStringLiteral("block"), Badge(QString(QChar(0x25A6))), ICON);                // grid square
    icon(QStringLiteral("statistics"), Chart(), ICON);
    icon(QStringLiteral("quit"), Power(), ICON);
    icon(QStringLiteral("options"), Badge(QString(QChar(0x2699))), ICON);              // gear
    icon(QStringLiteral("filesave"), Floppy(), ICON);
    icon(QStringLiteral("key"), Key(), ICON);
    icon(QStringLiteral("debugwindow"), Badge(QStringLiteral(">_"), DARK_GREEN), ICON);
    icon(QStringLiteral("export"), Badge(QString(QChar(0x21D7))), ICON);               // arrow up-right
    icon(QStringLiteral("edit"), Badge(QString(QChar(0x270E))), ICON);                 // pencil
    icon(QStringLiteral("add"), Badge(QString(QChar(0x271A))), ICON);                  // cross
    icon(QStringLiteral("remove"), Badge(QString(QChar(0x2716)), RED), ICON);          // x
    icon(QStringLiteral("editcopy"), Badge(QString(QChar(0x2750))), ICON);             // two sheets
    icon(QStringLiteral("editpaste"), Clipboard(), ICON);
    icon(QStringLiteral("qrcode"), QrCode(), ICON);
    icon(QStringLiteral("qtlogo"), Badge(QStringLiteral("Qt"), LIGHT_GREEN), ICON);
    icon(QStringLiteral("quorvane"), Logo(GREEN), BIG);
    icon(QStringLiteral("quorvane_testnet"), Logo(TESTNET_ORANGE, QStringLiteral("TESTNET")), BIG);
    icon(QStringLiteral("toolbar"), Logo(GREEN), BIG);
    icon(QStringLiteral("toolbar_testnet"), Logo(TESTNET_ORANGE, QStringLiteral("TESTNET")), BIG);

    // Status bar: staking, stake for charity, connections, sync, encryption.
    icon(QStringLiteral("staking_on"), Symbol(QString(QChar(0x26A1)), GREEN), ICON);    // lightning
    // The on and off states share one symbol and differ in colour alone.
    icon(QStringLiteral("staking_off"), Symbol(QString(QChar(0x26A1)), GREY), ICON);
    icon(QStringLiteral("charity_on"), Symbol(QString(QChar(0x2665)), RED), ICON);      // heart
    icon(QStringLiteral("charity_off"), Symbol(QString(QChar(0x2665)), GREY), ICON);
    // connect_0 to connect_4: one picture for each number of filled bars SignalBars can show,
    // including none.
    for (int i = 0; i <= 4; i++) icon(QStringLiteral("connect_%1").arg(i), SignalBars(i), ICON);
    icon(QStringLiteral("synced"), Symbol(QString(QChar(0x2714)), GREEN), ICON);        // check mark
    icon(QStringLiteral("lock_closed"), Padlock(true, GREEN), ICON);
    icon(QStringLiteral("lock_open"), Padlock(false, TESTNET_ORANGE), ICON);
    // Same open lock as lock_open; only the red sets it apart.
    icon(QStringLiteral("lock_unencrypted"), Padlock(false, RED), ICON);

    // The transaction list: kinds and confirmation states.
    icon(QStringLiteral("tx_mined"), Symbol(QString(QChar(0x2605)), GREEN), ICON);      // star
    icon(QStringLiteral("tx_input"), Symbol(QString(QChar(0x21E6)), GREEN), ICON);      // arrow left
    icon(QStringLiteral("tx_output"), Symbol(QString(QChar(0x21E8)), RED), ICON);       // arrow right
    icon(QStringLiteral("tx_inout"), Symbol(QString(QChar(0x21C4)), DARK_GREEN), ICON); // both ways
    // transaction_0 is an empty clock face and transaction_5 a full one, the whole range Progress
    // can show.
    for (int i = 0; i <= 5; i++) icon(QStringLiteral("transaction_%1").arg(i), Progress(i), ICON);
    icon(QStringLiteral("transaction_confirmed"), Symbol(QString(QChar(0x2714)), GREEN), ICON);
    icon(QStringLiteral("transaction_conflicted"), Symbol(QString(QChar(0x2716)), RED), ICON);

    // The spin boxes' arrows, black while they step (on the green, a light
    // field and the red of an invalid one alike) and grey at an end.
    const QSize ARROW(9, 5);
    icon(QStringLiteral("spin_up"), Arrow(true, Qt::black), ARROW);
    icon(QStringLiteral("spin_down"), Arrow(false, Qt::black), ARROW);
    icon(QStringLiteral("spin_up_off"), Arrow(true, GREY), ARROW);
    icon(QStringLiteral("spin_down_off"), Arrow(false, GREY), ARROW);

    // The marks of checked check boxes (in lists too) and radio buttons, over
    // their indicator's own light face: black, and grey while disabled.
    const QSize MARK(12, 12);
    // The area around a mark stays transparent, so the face of the indicator beneath shows
    // through.
    icon(QStringLiteral("check_mark"), Tick(Qt::black), MARK);
    icon(QStringLiteral("check_mark_off"), Tick(GREY), MARK);
    icon(QStringLiteral("check_partial"), Bar(Qt::black), MARK);
    icon(QStringLiteral("check_partial_off"), Bar(GREY), MARK);
    icon(QStringLiteral("radio_dot"), Dot(Qt::black), MARK);
    icon(QStringLiteral("radio_dot_off"), Dot(GREY), MARK);

    // The stake-for-charity page names one picture by a path of its own.
    v.push_back({QStringLiteral("icons"), QStringLiteral("res/images/power-up.png"), QStringLiteral("icons/power-up.png"),
                 ICON, Symbol(QString(QChar(0x26A1)), GREEN)});

    // Splash places its parts by pixel, so a change of this size needs a change there too; the
    // same holds for the lettering of AboutBand.
    image(QStringLiteral("splash"), QStringLiteral(".png"), Splash(false), QSize(454, 518));
    image(QStringLiteral("splash_testnet"), QStringLiteral(".png"), Splash(true), QSize(454, 518));
    image(QStringLiteral("background"), QStringLiteral(".jpg"), Background(), QSize(1024, 768));
    image(QStringLiteral("about"), QStringLiteral(".png"), AboutBand(), QSize(78, 440));
    image(QStringLiteral("Wallet_Logo"), QStringLiteral(".png"), Logo(GREEN), BIG);
    image(QStringLiteral("foundation"), QStringLiteral(".png"), Logo(LIGHT_GREEN, QStringLiteral("FOUNDATION")), BIG);
    image(QStringLiteral("power-up"), QStringLiteral(".png"), Symbol(QString(QChar(0x26A1)), GREEN), BIG);
    image(QStringLiteral("Small_logo"), QStringLiteral(".png"), Logo(GREEN), QSize(60, 60));
    return v;
}

bool Render(const Picture& pic, const QDir& dirOut)
{
    const bool fJpeg = pic.file.endsWith(QStringLiteral(".jpg"));
    // JPEG has no alpha channel, so it gets an opaque format; the others keep transparency, in the
    // premultiplied form that QPainter handles fastest.
    QImage img(pic.size, fJpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and most drawings do not cover their whole
    // rectangle, so it must be filled before painting.
    img.fill(fJpeg ? Qt::white : Qt::transparent);
    {
        // The block ends the painter before the image is saved.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        pic.draw(p, QRectF(QPointF(0, 0), QSizeF(pic.size)));
    }
    // False when the file cannot be written, for instance because its folder does not exist.
    return img.save(dirOut.filePath(pic.file), fJpeg ? "JPG" : "PNG");
}

bool WriteQrc(const std::vector<Picture>& vPictures, const QDir& dirOut)
{
    QFile file(dirOut.filePath(QStringLiteral("artwork.qrc")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream out(&file);
    out << "<RCC>\n";
    // Goes through the table once per prefix, since the entries of one prefix belong inside one
    // qresource element.
    for (const QString& prefix : {QStringLiteral("icons"), QStringLiteral("images")}) {
        out << "  <qresource prefix=\"/" << prefix << "\">\n";
        for (const Picture& pic : vPictures) {
            // The alias, not the file name, forms the resource path: res/images/power-up.png under
            // icons is reached as :/icons/res/images/power-up.png, though the file is
            // icons/power-up.png. Names are written unescaped, so they must not contain &, < or
            // quotes. File paths are relative to the .qrc, which therefore lies in the output
            // folder itself.
            if (pic.prefix == prefix) out << "    <file alias=\"" << pic.alias << "\">" << pic.file << "</file>\n";
        }
        out << "  </qresource>\n";
    }
    out << "</RCC>\n";
    // Writes out what the stream still buffers; without it, a failed write could surface only
    // after the error check below.
    out.flush();
    return file.error() == QFile::NoError;
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawing text needs a font database, which needs a platform: the one
    // without a display serves at build time.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object, which takes the options meant for Qt out of argc and
    // argv. Status 2 means wrong usage, 1 a failure while writing.
    if (argc != 2) {
        fprintf(stderr, "usage: gen_artwork OUTDIR\n");
        return 2;
    }
    QDir dirOut(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parents, the output folder included, and succeeds when the
    // folder already exists, so a repeated run works.
    if (!dirOut.mkpath(QStringLiteral("icons")) || !dirOut.mkpath(QStringLiteral("images"))) {
        fprintf(stderr, "gen_artwork: cannot make the folders in %s\n", argv[1]);
        return 1;
    }
    const std::vector<Picture> vPictures = Pictures();
    for (const Picture& pic : vPictures) {
        // Stops at the first failure; pictures already written stay in the folder.
        if (!Render(pic, dirOut)) {
            fprintf(stderr, "gen_artwork: cannot write %s\n", qPrintable(pic.file));
            return 1;
        }
    }
    // Written last, so a run that fails on a picture does not produce a new list.
    if (!WriteQrc(vPictures, dirOut)) {
        fprintf(stderr, "gen_artwork: cannot write artwork.qrc\n");
        return 1;
    }
    return 0;
}
