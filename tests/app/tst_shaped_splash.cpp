/*
 * Checks the code that turns the splash picture and its greyscale mask into one premultiplied
 * picture with alpha, the outline taken from that alpha, and the packing of such a picture into
 * bytes and back. The shaped picture stored with the build is rebuilt here from the picture and
 * its mask and compared. The splash window is checked to draw and clip itself from that picture.
 * Packed bytes are read as a 12-byte header followed by four bytes per pixel, which both the
 * damaged-input rows and the stored size rely on.
 */
#include "app/ShapedSplash.h"
#include "app/SplashArt.h"
#include "app/SplashWindow.h"
#include "app/core/ResourceFile.h"
#include "support/WidgetTestMain.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace {

// Equal within one step per channel.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1
        && std::abs(qBlue(a) - qBlue(b)) <= 1 && std::abs(qAlpha(a) - qAlpha(b)) <= 1;
}

// The first pixel of the picture whose alpha is `alpha`, or (-1, -1).
QPoint firstWithAlpha(const QImage &picture, int alpha)
{
    // Scans row by row, left to right, so the point returned is the topmost, then leftmost, match.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == alpha)
                return {x, y};
    return {-1, -1};
}

}

class ShapedSplashTest : public QObject {
    Q_OBJECT

private slots:
    void shapeFollowsTheMask()
    {
        // The mask, one row of two pixels, is smaller than the three by two picture, so the test
        // also covers pixels the mask does not reach.
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(qRgb(200, 100, 40));
        QImage mask(2, 1, QImage::Format_Grayscale8);
        mask.setPixel(0, 0, qRgb(0, 0, 0));       // solid
        mask.setPixel(1, 0, qRgb(255, 255, 255)); // see-through
        const QImage shaped = ShapedSplash::shape(picture, mask);
        QCOMPARE(shaped.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shaped.size(), picture.size());
        QCOMPARE(shaped.pixel(0, 0), qRgba(200, 100, 40, 255));
        QCOMPARE(qAlpha(shaped.pixel(1, 0)), 0);
        // Where the mask does not reach, the picture stays solid.
        QCOMPARE(shaped.pixel(2, 0), qRgba(200, 100, 40, 255));
        QCOMPARE(shaped.pixel(0, 1), qRgba(200, 100, 40, 255));

        // A mid grey gives partial alpha: grey 128 becomes alpha 127, so alpha is 255 minus the
        // grey level, and the colour is premultiplied by it.
        QImage grey(1, 1, QImage::Format_Grayscale8);
        grey.setPixel(0, 0, qRgb(128, 128, 128));
        const QRgb half = ShapedSplash::shape(picture, grey).pixel(0, 0);
        QCOMPARE(qAlpha(half), 127);
        // Compared within one step because premultiplying 200, 100, 40 by 127/255 rounds, and two
        // roundings may land on neighbouring values.
        QVERIFY(near(half, qPremultiply(qRgba(200, 100, 40, 127))));

        // A null mask leaves every pixel solid.
        QCOMPARE(ShapedSplash::shape(picture, QImage()).pixel(1, 0), qRgba(200, 100, 40, 255));
    }

    // The window's shape is the one Qt's own alpha mask gives, also at the
    // half-opaque edge and on the real splash picture.
    void outlineIsTheAlphaMask()
    {
        // The alphas lie on both sides of the middle of the range, 127 and 128 among them, and the
        // second row runs them in reverse on black, so the outline must switch between clear and
        // solid exactly where Qt's mask does.
        QImage edge(11, 2, QImage::Format_ARGB32_Premultiplied);
        const int alphas[] = {0, 1, 126, 127, 128, 129, 200, 254, 255, 127, 128};
        for (int x = 0; x < 11; ++x) {
            edge.setPixel(x, 0, qPremultiply(qRgba(250, 30, 90, alphas[x])));
            edge.setPixel(x, 1, qPremultiply(qRgba(0, 0, 0, alphas[10 - x])));
        }
        const QImage stored = SplashArt::shapedPicture();
        QVERIFY(!stored.isNull());
        for (const QImage &picture : {edge, stored}) {
            const QImage mine = ShapedSplash::outline(picture);
            const QImage qts = picture.createAlphaMask();
            QCOMPARE(mine.size(), qts.size());
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (mine.pixel(x, y) != qts.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("differs at %1, %2").arg(x).arg(y)));
        }
    }

    void packedPictureComesBackWhole()
    {
        // Alpha is 50 times x plus 20, running from 20 to 220, so each column has a different
        // partial alpha and the round trip must give back the premultiplied values exactly.
        QImage picture(5, 3, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                picture.setPixel(x, y, qPremultiply(qRgba(40 * x, 60 * y, 7, 50 * x + 20)));
        const QImage back = ShapedSplash::unpack(ShapedSplash::pack(picture));
        QCOMPARE(back.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(back, picture);
    }

    // Bytes 0 to 3 hold a tag, 4 to 7 the width and 8 to 11 the height, as the rows below change
    // them; a four by two picture packs to 12 + 4*2*4 = 44 bytes.
    void damagedBytesGiveNoPicture_data()
    {
        QImage picture(4, 2, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        const QByteArray whole = ShapedSplash::pack(picture);
        QByteArray badTag = whole;
        badTag[0] = 'X';
        QByteArray noWidth = whole;
        noWidth[4] = noWidth[5] = noWidth[6] = noWidth[7] = 0;
        QByteArray huge = whole;
        huge[8] = huge[9] = huge[10] = huge[11] = char(0xFF);

        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("header only") << whole.left(12);
        // Any length other than the header plus four bytes per pixel, one byte short or one over,
        // must be refused.
        QTest::newRow("one byte short") << whole.chopped(1);
        QTest::newRow("one byte over") << whole + QByteArray(1, '\0');
        QTest::newRow("foreign tag") << badTag;
        QTest::newRow("no width") << noWidth;
        QTest::newRow("height beyond reason") << huge;
    }

    void damagedBytesGiveNoPicture()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(ShapedSplash::unpack(bytes).isNull());
    }

    // The build's ready-made picture is the splash picture shaped by its mask.
    void resourceFileHoldsTheShapedSplash()
    {
        const QImage stored = SplashArt::shapedPicture();
        QVERIFY(!stored.isNull());
        // The expected picture is built at run time from the two source images; near allows one
        // step per channel between it and the stored one.
        const QImage expected = ShapedSplash::shape(SplashArt::picture().toImage(), SplashArt::mask().toImage());
        QCOMPARE(stored.size(), expected.size());
        for (int y = 0; y < stored.height(); ++y) {
            // Rows are read as raw 32-bit words, which needs both images in a 32-bit pixel format.
            const auto *have = reinterpret_cast<const QRgb *>(stored.constScanLine(y));
            const auto *want = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
            for (int x = 0; x < stored.width(); ++x) {
                if (!near(have[x], want[x]))
                    QFAIL(qPrintable(QStringLiteral("differs at %1, %2").arg(x).arg(y)));
            }
        }
        // Stored uncompressed: start-up copies it without unpacking anything.
        QCOMPARE(ResourceFile::stored(QStringLiteral("shaped/Zevivav6_Splash_Screen_2")).size(),
                 12 + qsizetype(stored.width()) * stored.height() * 4);
        // A name with no stored entry gives an empty result.
        QVERIFY(ResourceFile::stored(QStringLiteral("shaped/nothing")).isEmpty());
    }

    // The splash window takes its picture and its shape from the stored picture.
    void splashWindowIsShapedByTheStoredPicture()
    {
        const QImage stored = SplashArt::shapedPicture();
        QVERIFY(!stored.isNull());
        QPointer<SplashWindow> splash = SplashWindow::get();
        // Both timers are stopped so the splash neither animates nor hands over while its shape is
        // checked.
        splash->Timer3->stop();
        splash->TimerCr->stop();
        QVERIFY(splash->transparent);
        QCOMPARE(splash->Pic.size(), stored.size());
        QCOMPARE(splash->size(), stored.size());
        // Takes the first fully clear and the first fully solid pixel; the next check requires the
        // stored picture to have both.
        const QPoint clear = firstWithAlpha(stored, 0);
        const QPoint solid = firstWithAlpha(stored, 255);
        QVERIFY(clear.x() >= 0 && solid.x() >= 0);
        QVERIFY(!splash->mask().contains(clear));
        QVERIFY(splash->mask().contains(solid));
        QCOMPARE(qAlpha(splash->Pic.pixel(clear)), 0);
        splash->close();
        // The QPointer reads null only once the window object has been deleted, so this waits for
        // close to destroy it.
        QTRY_VERIFY(!splash);
    }
};

ZV_WIDGET_TEST_MAIN(ShapedSplashTest)
#include "tst_shaped_splash.moc"
