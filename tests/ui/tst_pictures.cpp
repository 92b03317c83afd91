/*
 * Checks every picture accessor against the row table. For each row it checks that the accessor
 * returns a non-null pixmap of the listed size, and that a second call returns that same kept
 * object. It also checks that the picture's alpha matches its stored PNG once that PNG is prepared
 * according to the row's Kind. Further tests cover the crosshair cursor, reading a picture without
 * keeping it, and dropping all kept pictures. One test relaunches this program with an unreadable
 * resource file; that child run may only do its checks when the environment variable is set, and
 * the parent counts the error messages it printed.
 */
#include "app/core/ResourceFile.h"
#include "support/WidgetTestMain.h"
#include "ui/Pictures.h"

#include <QProcess>
#include <QTest>

using Accessor = const QPixmap &(*)();
// Plain pictures must stay fully opaque. Transparent ones have every pure-white pixel made fully
// transparent. Masked ones take their alpha from a separate mask picture.
enum class Kind { Plain, Transparent, Masked };
// Both types must be registered with the meta-type system before they can be used as QTest columns
// and read back with QFETCH.
Q_DECLARE_METATYPE(Accessor)
Q_DECLARE_METATYPE(Kind)

namespace {

// One table entry. The name serves as the data tag and as the stored PNG's file name. The mask
// accessor is set only on Masked rows and is nullptr on all others.
struct Row {
    const char *name;
    Accessor accessor;
    QSize size;
    Kind kind;
    Accessor mask;
};

// Every picture with the size its painters rely on.
const Row rows[] = {
    {"Seq_0_led", Pictures::Seq_0_led, {28, 16}, Kind::Plain, nullptr},
    {"Seq_1_led", Pictures::Seq_1_led, {28, 16}, Kind::Plain, nullptr},
    {"ButtSlvL18", Pictures::ButtSlvL18, {400, 18}, Kind::Plain, nullptr},
    {"ButtSlvR18", Pictures::ButtSlvR18, {10, 18}, Kind::Plain, nullptr},
    {"KnobFilmStrip", Pictures::KnobFilmStrip, {3080, 56}, Kind::Masked, Pictures::KnobFilmStrip_Mask},
    {"KnobFilmStrip_Mask", Pictures::KnobFilmStrip_Mask, {3080, 56}, Kind::Plain, nullptr},
    {"ParGBack", Pictures::ParGBack, {960, 630}, Kind::Plain, nullptr},
    {"MoLCD", Pictures::MoLCD, {240, 62}, Kind::Plain, nullptr},
    {"Plistrow", Pictures::Plistrow, {208, 45}, Kind::Plain, nullptr},
    {"Arrowleft", Pictures::Arrowleft, {28, 31}, Kind::Transparent, nullptr},
    {"ArrowRedLeft", Pictures::ArrowRedLeft, {24, 12}, Kind::Transparent, nullptr},
    {"Arrowright", Pictures::Arrowright, {28, 31}, Kind::Transparent, nullptr},
    {"RoundT", Pictures::RoundT, {17, 18}, Kind::Masked, Pictures::RoundTMask},
    {"RoundTMask", Pictures::RoundTMask, {17, 18}, Kind::Plain, nullptr},
    {"keyGC", Pictures::keyGC, {9, 48}, Kind::Plain, nullptr},
    {"keyGD", Pictures::keyGD, {9, 48}, Kind::Plain, nullptr},
    {"keyGB", Pictures::keyGB, {9, 48}, Kind::Plain, nullptr},
    {"keyGS", Pictures::keyGS, {8, 29}, Kind::Plain, nullptr},
    {"Zevivav6_Splash_Screen_2", Pictures::Zevivav6_Splash_Screen_2, {863, 486}, Kind::Plain, nullptr},
    {"Zevivav6_Splash_Screen_2_Mask", Pictures::Zevivav6_Splash_Screen_2_Mask, {863, 486}, Kind::Plain, nullptr},
    {"EnvBkNew", Pictures::EnvBkNew, {200, 58}, Kind::Plain, nullptr},
    {"IledR01", Pictures::IledR01, {21, 12}, Kind::Plain, nullptr},
    {"IledR11", Pictures::IledR11, {21, 12}, Kind::Plain, nullptr},
    {"IledR21", Pictures::IledR21, {21, 12}, Kind::Plain, nullptr},
    {"LED_lphp0", Pictures::LED_lphp0, {21, 12}, Kind::Plain, nullptr},
    {"LED_lphp1", Pictures::LED_lphp1, {21, 12}, Kind::Plain, nullptr},
    {"LED_Rect1", Pictures::LED_Rect1, {21, 12}, Kind::Plain, nullptr},
    {"LED_Rect0", Pictures::LED_Rect0, {21, 12}, Kind::Plain, nullptr},
    {"LabelBoxL", Pictures::LabelBoxL, {400, 18}, Kind::Plain, nullptr},
    {"LabelBoxR", Pictures::LabelBoxR, {14, 18}, Kind::Plain, nullptr},
    {"SliderVBlue", Pictures::SliderVBlue, {18, 90}, Kind::Plain, nullptr},
    {"ThumbBlue", Pictures::ThumbBlue, {10, 22}, Kind::Plain, nullptr},
    {"OctaveLG127", Pictures::OctaveLG127, {676, 48}, Kind::Plain, nullptr},
    {"key_Cd", Pictures::key_Cd, {18, 96}, Kind::Transparent, nullptr},
    {"key_Dd", Pictures::key_Dd, {18, 96}, Kind::Transparent, nullptr},
    {"key_Ed", Pictures::key_Ed, {18, 96}, Kind::Transparent, nullptr},
    {"key_Fd", Pictures::key_Fd, {18, 96}, Kind::Transparent, nullptr},
    {"key_Gd", Pictures::key_Gd, {18, 96}, Kind::Transparent, nullptr},
    {"key_Ad", Pictures::key_Ad, {18, 96}, Kind::Transparent, nullptr},
    {"key_Bd", Pictures::key_Bd, {18, 96}, Kind::Transparent, nullptr},
    {"key_Sd", Pictures::key_Sd, {11, 63}, Kind::Transparent, nullptr},
    {"key_Cu", Pictures::key_Cu, {18, 96}, Kind::Transparent, nullptr},
    {"key_Du", Pictures::key_Du, {18, 96}, Kind::Transparent, nullptr},
    {"key_Eu", Pictures::key_Eu, {18, 96}, Kind::Transparent, nullptr},
    {"key_Fu", Pictures::key_Fu, {18, 96}, Kind::Transparent, nullptr},
    {"key_Gu", Pictures::key_Gu, {18, 96}, Kind::Transparent, nullptr},
    {"key_Au", Pictures::key_Au, {18, 96}, Kind::Transparent, nullptr},
    {"key_Bu", Pictures::key_Bu, {18, 96}, Kind::Transparent, nullptr},
    {"key_Su", Pictures::key_Su, {11, 63}, Kind::Transparent, nullptr},
    {"SendPh_up", Pictures::SendPh_up, {16, 12}, Kind::Plain, nullptr},
    {"ButtSlvL", Pictures::ButtSlvL, {400, 15}, Kind::Plain, nullptr},
    {"ButtSlvR", Pictures::ButtSlvR, {10, 15}, Kind::Plain, nullptr},
    {"EnvNew", Pictures::EnvNew, {216, 71}, Kind::Plain, nullptr},
    {"D12_Wood_R", Pictures::D12_Wood_R, {33, 740}, Kind::Plain, nullptr},
    {"D12_Wood_L", Pictures::D12_Wood_L, {33, 740}, Kind::Plain, nullptr},
    {"morphpic", Pictures::morphpic, {170, 170}, Kind::Plain, nullptr},
    {"grayBack", Pictures::grayBack, {1600, 74}, Kind::Plain, nullptr},
    {"Thumb_Hor", Pictures::Thumb_Hor, {42, 16}, Kind::Plain, nullptr},
    {"Thumb_Ver", Pictures::Thumb_Ver, {16, 42}, Kind::Plain, nullptr},
    {"Top_Ver", Pictures::Top_Ver, {16, 16}, Kind::Transparent, nullptr},
    {"Bottom_Ver", Pictures::Bottom_Ver, {16, 16}, Kind::Transparent, nullptr},
    {"Left_Hor", Pictures::Left_Hor, {16, 16}, Kind::Transparent, nullptr},
    {"right_Hor", Pictures::right_Hor, {16, 16}, Kind::Transparent, nullptr},
    {"ZAR2_Logo_mask", Pictures::ZAR2_Logo_mask, {276, 50}, Kind::Plain, nullptr},
    {"LED_Ch1", Pictures::LED_Ch1, {16, 12}, Kind::Plain, nullptr},
    {"LED_Ch0", Pictures::LED_Ch0, {16, 12}, Kind::Plain, nullptr},
    {"Kticks", Pictures::Kticks, {76, 76}, Kind::Masked, Pictures::Kticks_m},
    {"Kticks_m", Pictures::Kticks_m, {76, 76}, Kind::Plain, nullptr},
    {"lockBut", Pictures::lockBut, {24, 12}, Kind::Plain, nullptr},
    {"libarr", Pictures::libarr, {12, 12}, Kind::Transparent, nullptr},
    {"Scroll_Slv_H", Pictures::Scroll_Slv_H, {60, 18}, Kind::Plain, nullptr},
    {"Scroll_Slv_V", Pictures::Scroll_Slv_V, {18, 60}, Kind::Plain, nullptr},
    {"Scroll_Slv_HL", Pictures::Scroll_Slv_HL, {36, 18}, Kind::Plain, nullptr},
    {"Scroll_Slv_HR", Pictures::Scroll_Slv_HR, {36, 18}, Kind::Plain, nullptr},
    {"Scroll_Slv_VB", Pictures::Scroll_Slv_VB, {36, 18}, Kind::Plain, nullptr},
    {"Scroll_Slv_VT", Pictures::Scroll_Slv_VT, {36, 18}, Kind::Plain, nullptr},
    {"SeqKeyImg", Pictures::SeqKeyImg, {27, 120}, Kind::Plain, nullptr},
};

// Reads the picture before preparation, e.g. "RoundT" becomes ":/pictures/RoundT.png". It converts
// to ARGB32 so that pixel() compares with the prepared image in the same format. The result is a
// null image if no such resource exists.
QImage stored(const char *name)
{
    return QImage(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)))
        .convertToFormat(QImage::Format_ARGB32);
}

// The child run gets this set to "1"; picturesWithoutResourceFile skips whenever it is empty.
constexpr char childVariable[] = "ZV_PICTURES_WITHOUT_RESOURCE_FILE";

}

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once after the last test function, so the kept pixmaps are dropped while the
    // application still exists.
    void cleanupTestCase() { Pictures::releasePictures(); }

    // Adds one data row per table entry, tagged with its name. The name is also passed as a column
    // because the tag cannot be fetched.
    void everyPictureHasItsSizeAndIsKept_data()
    {
        QTest::addColumn<Accessor>("accessor");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Accessor>("mask");
        QTest::addColumn<QString>("name");
        for (const Row &row : rows)
            QTest::newRow(row.name) << row.accessor << row.size << row.kind << row.mask
                                    << QString::fromLatin1(row.name);
    }

    // Two calls must give the same address and the same cacheKey, which shows the accessor keeps
    // one pixmap rather than reading it again.
    void everyPictureHasItsSizeAndIsKept()
    {
        QFETCH(Accessor, accessor);
        QFETCH(QSize, size);
        const QPixmap &first = accessor();
        QVERIFY(!first.isNull());
        QCOMPARE(first.size(), size);
        const QPixmap &second = accessor();
        QCOMPARE(&second, &first);
        QCOMPARE(second.cacheKey(), first.cacheKey());
    }

    // The prepared picture against the stored one: pure white is not drawn
    // on transparent pictures, the mask picture gives the transparency of
    // masked ones, plain ones stay opaque.
    void everyPictureIsPrepared_data() { everyPictureHasItsSizeAndIsKept_data(); }

    void everyPictureIsPrepared()
    {
        QFETCH(Accessor, accessor);
        QFETCH(Kind, kind);
        QFETCH(Accessor, mask);
        QFETCH(QString, name);
        // Converting to ARGB32 means qAlpha sees the picture's actual transparency whatever format
        // the pixmap held.
        const QImage prepared = accessor().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage original = stored(qPrintable(name));
        QVERIFY(!original.isNull());
        // The mask accessor is called only for Masked rows; on other rows it is nullptr and must
        // not be called.
        const QImage maskImage = kind == Kind::Masked ? mask().toImage() : QImage();
        int whites = 0;
        for (int y = 0; y < original.height(); ++y) {
            for (int x = 0; x < original.width(); ++x) {
                const QRgb source = original.pixel(x, y);
                const int alpha = qAlpha(prepared.pixel(x, y));
                // Only the 24 colour bits are compared, so any alpha the stored file carries does
                // not matter.
                const bool white = (source & 0xFFFFFFu) == 0xFFFFFFu;
                whites += white;
                // For Masked rows, alpha is 255 minus the mask pixel's grey: black (grey 0) gives
                // 255, white gives 0, and grey 100 gives 155. For Transparent rows, white gives 0.
                // Everything else must be 255.
                const int expected = kind == Kind::Masked        ? 255 - qGray(maskImage.pixel(x, y))
                                     : kind == Kind::Transparent && white ? 0
                                                                          : 255;
                // Stops the row at the first wrong pixel and reports its coordinates, rather than
                // printing one failure per pixel.
                if (alpha != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): alpha %3, expected %4")
                                         .arg(x).arg(y).arg(alpha).arg(expected)));
            }
        }
        // A Transparent row with no pure white would pass the loop without testing anything, so it
        // must have at least one white pixel.
        if (kind == Kind::Transparent)
            QVERIFY2(whites > 0, "a transparent picture should have white to leave out");
    }

    // The mask is read first and its picture second. Because the picture uses the mask, a second
    // read of the mask would show up as a new address or cacheKey.
    void maskPictureIsReadOnceWithItsPicture()
    {
        const QPixmap &mask = Pictures::KnobFilmStrip_Mask();
        Pictures::KnobFilmStrip();
        QCOMPARE(&Pictures::KnobFilmStrip_Mask(), &mask);
        QCOMPARE(Pictures::KnobFilmStrip_Mask().cacheKey(), mask.cacheKey());
    }

    // The cursor must be built from a 32 by 32 bitmap with its hot spot at (15, 15). It must also
    // be kept: a second call gives the same object.
    void cursorIsTheCrosshairWithItsHotSpot()
    {
        const QCursor &cursor = Pictures::MousePointer_Cross();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        QCOMPARE(cursor.hotSpot(), QPoint(15, 15));
        QCOMPARE(&Pictures::MousePointer_Cross(), &cursor);
    }

    // The splash picture is read for the window that shows it and not kept
    // behind it; a later read still finds it.
    void anUnkeptPictureIsReadAgainEachTime()
    {
        // unkept takes the accessor and returns a pixmap by value. Each call reads anew, so the
        // two cacheKeys differ, and both differ from the kept picture's. The pixel at (400, 200)
        // must match, so both reads hold the same picture.
        const QPixmap first = Pictures::unkept(Pictures::Zevivav6_Splash_Screen_2);
        QCOMPARE(first.size(), QSize(863, 486));
        const QPixmap second = Pictures::unkept(Pictures::Zevivav6_Splash_Screen_2);
        QCOMPARE(second.size(), QSize(863, 486));
        QVERIFY(second.cacheKey() != first.cacheKey());
        QVERIFY(Pictures::Zevivav6_Splash_Screen_2().cacheKey() != second.cacheKey());
        QCOMPARE(second.toImage().pixel(400, 200), first.toImage().pixel(400, 200));
    }

    // After releasePictures the accessor must read the file again. That gives a new cacheKey, and
    // the result is non-null because the resource file is still readable.
    void releaseDropsEveryPicture()
    {
        const qint64 before = Pictures::ParGBack().cacheKey();
        Pictures::releasePictures();
        const QPixmap &again = Pictures::ParGBack();
        QVERIFY(!again.isNull());
        QVERIFY(again.cacheKey() != before);
    }

    // Registering a resource file is global to the process, so the missing
    // file is tried in a child run of this test program.
    void missingResourceFileGivesNullPicturesAndOneMessage()
    {
        // Sets ZEVIVAV6_RESOURCES to a path that does not exist and sets childVariable. It then
        // starts this same program with only picturesWithoutResourceFile named as the test to run.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZEVIVAV6_RESOURCES"),
                           QStringLiteral("/nonexistent/zevivav6.rcc"));
        environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("picturesWithoutResourceFile")});
        // Waits up to 60 seconds; a timeout fails the test.
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // A non-zero exit code means a check in the child failed; its output and errors become the
        // failure message.
        QVERIFY2(child.exitCode() == 0, qPrintable(output + errors));
        // The PASS line proves the child function actually ran its checks and was not skipped.
        QVERIFY2(output.contains(QStringLiteral("PASS   : PicturesTest::picturesWithoutResourceFile")),
                 qPrintable(output));
        // The child calls every accessor twice plus the cursor, yet the message about the
        // unreadable file must appear exactly once.
        QCOMPARE(errors.count(QStringLiteral("cannot read the resource file /nonexistent/zevivav6.rcc")), 1);
    }

    // Runs only as the child of the test above.
    void picturesWithoutResourceFile()
    {
        // In a normal run the variable is unset, so this function only reports a skip.
        if (qEnvironmentVariableIsEmpty(childVariable))
            QSKIP("runs only in the child process of missingResourceFileGivesNullPicturesAndOneMessage");
        for (const Row &row : rows) {
            // Calling each accessor a second time checks that a failed read stays null. The
            // parent's message count shows it does not report the error again.
            QVERIFY2(row.accessor().isNull(), row.name);
            QVERIFY2(row.accessor().isNull(), row.name);
        }
        // The cursor is built from the same resources, so its pixmap must be null too.
        QVERIFY(Pictures::MousePointer_Cross().pixmap().isNull());
    }
};

// The support macro supplies main. The .moc include below adds the meta-object code for the
// Q_OBJECT class declared in this .cpp.
ZV_WIDGET_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
