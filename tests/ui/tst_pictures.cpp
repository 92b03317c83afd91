#include "ui/Pictures.h"
#include "app/core/ResourceFile.h"
#include "support/WidgetTestMain.h"

#include <QProcess>
#include <QTest>

using Accessor = const QPixmap &(*)();
enum class Kind { Plain, Transparent, Masked };
Q_DECLARE_METATYPE(Accessor)
Q_DECLARE_METATYPE(Kind)

namespace {

struct Row {
    const char *name;
    Accessor accessor;
    QSize size;
    Kind kind;
    Accessor mask;
};

// Every picture with the size its painters rely on.
const Row rows[] = {
    {"Seq_0_led", Resources::Seq_0_led, {28, 16}, Kind::Plain, nullptr},
    {"Seq_1_led", Resources::Seq_1_led, {28, 16}, Kind::Plain, nullptr},
    {"ButtSlvL18", Resources::ButtSlvL18, {400, 18}, Kind::Plain, nullptr},
    {"ButtSlvR18", Resources::ButtSlvR18, {10, 18}, Kind::Plain, nullptr},
    {"KnobFilmStrip", Resources::KnobFilmStrip, {3080, 56}, Kind::Masked, Resources::KnobFilmStrip_Mask},
    {"KnobFilmStrip_Mask", Resources::KnobFilmStrip_Mask, {3080, 56}, Kind::Plain, nullptr},
    {"ParGBack", Resources::ParGBack, {960, 630}, Kind::Plain, nullptr},
    {"MoLCD", Resources::MoLCD, {240, 62}, Kind::Plain, nullptr},
    {"Plistrow", Resources::Plistrow, {208, 45}, Kind::Plain, nullptr},
    {"Arrowleft", Resources::Arrowleft, {28, 31}, Kind::Transparent, nullptr},
    {"ArrowRedLeft", Resources::ArrowRedLeft, {24, 12}, Kind::Transparent, nullptr},
    {"Arrowright", Resources::Arrowright, {28, 31}, Kind::Transparent, nullptr},
    {"RoundT", Resources::RoundT, {17, 18}, Kind::Masked, Resources::RoundTMask},
    {"RoundTMask", Resources::RoundTMask, {17, 18}, Kind::Plain, nullptr},
    {"keyGC", Resources::keyGC, {9, 48}, Kind::Plain, nullptr},
    {"keyGD", Resources::keyGD, {9, 48}, Kind::Plain, nullptr},
    {"keyGB", Resources::keyGB, {9, 48}, Kind::Plain, nullptr},
    {"keyGS", Resources::keyGS, {8, 29}, Kind::Plain, nullptr},
    {"Zevivav6_Splash_Screen_2", Resources::Zevivav6_Splash_Screen_2, {863, 486}, Kind::Plain, nullptr},
    {"Zevivav6_Splash_Screen_2_Mask", Resources::Zevivav6_Splash_Screen_2_Mask, {863, 486}, Kind::Plain, nullptr},
    {"EnvBkNew", Resources::EnvBkNew, {200, 58}, Kind::Plain, nullptr},
    {"IledR01", Resources::IledR01, {21, 12}, Kind::Plain, nullptr},
    {"IledR11", Resources::IledR11, {21, 12}, Kind::Plain, nullptr},
    {"IledR21", Resources::IledR21, {21, 12}, Kind::Plain, nullptr},
    {"LED_lphp0", Resources::LED_lphp0, {21, 12}, Kind::Plain, nullptr},
    {"LED_lphp1", Resources::LED_lphp1, {21, 12}, Kind::Plain, nullptr},
    {"LED_Rect1", Resources::LED_Rect1, {21, 12}, Kind::Plain, nullptr},
    {"LED_Rect0", Resources::LED_Rect0, {21, 12}, Kind::Plain, nullptr},
    {"LabelBoxL", Resources::LabelBoxL, {400, 18}, Kind::Plain, nullptr},
    {"LabelBoxR", Resources::LabelBoxR, {14, 18}, Kind::Plain, nullptr},
    {"SliderVBlue", Resources::SliderVBlue, {18, 90}, Kind::Plain, nullptr},
    {"ThumbBlue", Resources::ThumbBlue, {10, 22}, Kind::Plain, nullptr},
    {"OctaveLG127", Resources::OctaveLG127, {676, 48}, Kind::Plain, nullptr},
    {"key_Cd", Resources::key_Cd, {18, 96}, Kind::Transparent, nullptr},
    {"key_Dd", Resources::key_Dd, {18, 96}, Kind::Transparent, nullptr},
    {"key_Ed", Resources::key_Ed, {18, 96}, Kind::Transparent, nullptr},
    {"key_Fd", Resources::key_Fd, {18, 96}, Kind::Transparent, nullptr},
    {"key_Gd", Resources::key_Gd, {18, 96}, Kind::Transparent, nullptr},
    {"key_Ad", Resources::key_Ad, {18, 96}, Kind::Transparent, nullptr},
    {"key_Bd", Resources::key_Bd, {18, 96}, Kind::Transparent, nullptr},
    {"key_Sd", Resources::key_Sd, {11, 63}, Kind::Transparent, nullptr},
    {"key_Cu", Resources::key_Cu, {18, 96}, Kind::Transparent, nullptr},
    {"key_Du", Resources::key_Du, {18, 96}, Kind::Transparent, nullptr},
    {"key_Eu", Resources::key_Eu, {18, 96}, Kind::Transparent, nullptr},
    {"key_Fu", Resources::key_Fu, {18, 96}, Kind::Transparent, nullptr},
    {"key_Gu", Resources::key_Gu, {18, 96}, Kind::Transparent, nullptr},
    {"key_Au", Resources::key_Au, {18, 96}, Kind::Transparent, nullptr},
    {"key_Bu", Resources::key_Bu, {18, 96}, Kind::Transparent, nullptr},
    {"key_Su", Resources::key_Su, {11, 63}, Kind::Transparent, nullptr},
    {"SendPh_up", Resources::SendPh_up, {16, 12}, Kind::Plain, nullptr},
    {"ButtSlvL", Resources::ButtSlvL, {400, 15}, Kind::Plain, nullptr},
    {"ButtSlvR", Resources::ButtSlvR, {10, 15}, Kind::Plain, nullptr},
    {"EnvNew", Resources::EnvNew, {216, 71}, Kind::Plain, nullptr},
    {"D12_Wood_R", Resources::D12_Wood_R, {33, 740}, Kind::Plain, nullptr},
    {"D12_Wood_L", Resources::D12_Wood_L, {33, 740}, Kind::Plain, nullptr},
    {"morphpic", Resources::morphpic, {170, 170}, Kind::Plain, nullptr},
    {"grayBack", Resources::grayBack, {1600, 74}, Kind::Plain, nullptr},
    {"Thumb_Hor", Resources::Thumb_Hor, {42, 16}, Kind::Plain, nullptr},
    {"Thumb_Ver", Resources::Thumb_Ver, {16, 42}, Kind::Plain, nullptr},
    {"Top_Ver", Resources::Top_Ver, {16, 16}, Kind::Transparent, nullptr},
    {"Bottom_Ver", Resources::Bottom_Ver, {16, 16}, Kind::Transparent, nullptr},
    {"Left_Hor", Resources::Left_Hor, {16, 16}, Kind::Transparent, nullptr},
    {"right_Hor", Resources::right_Hor, {16, 16}, Kind::Transparent, nullptr},
    {"ZAR2_Logo_mask", Resources::ZAR2_Logo_mask, {276, 50}, Kind::Plain, nullptr},
    {"LED_Ch1", Resources::LED_Ch1, {16, 12}, Kind::Plain, nullptr},
    {"LED_Ch0", Resources::LED_Ch0, {16, 12}, Kind::Plain, nullptr},
    {"Kticks", Resources::Kticks, {76, 76}, Kind::Masked, Resources::Kticks_m},
    {"Kticks_m", Resources::Kticks_m, {76, 76}, Kind::Plain, nullptr},
    {"lockBut", Resources::lockBut, {24, 12}, Kind::Plain, nullptr},
    {"libarr", Resources::libarr, {12, 12}, Kind::Transparent, nullptr},
    {"Scroll_Slv_H", Resources::Scroll_Slv_H, {60, 18}, Kind::Plain, nullptr},
    {"Scroll_Slv_V", Resources::Scroll_Slv_V, {18, 60}, Kind::Plain, nullptr},
    {"Scroll_Slv_HL", Resources::Scroll_Slv_HL, {36, 18}, Kind::Plain, nullptr},
    {"Scroll_Slv_HR", Resources::Scroll_Slv_HR, {36, 18}, Kind::Plain, nullptr},
    {"Scroll_Slv_VB", Resources::Scroll_Slv_VB, {36, 18}, Kind::Plain, nullptr},
    {"Scroll_Slv_VT", Resources::Scroll_Slv_VT, {36, 18}, Kind::Plain, nullptr},
    {"SeqKeyImg", Resources::SeqKeyImg, {27, 120}, Kind::Plain, nullptr},
};

QImage stored(const char *name)
{
    return QImage(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)))
        .convertToFormat(QImage::Format_ARGB32);
}

constexpr char childVariable[] = "ZV_PICTURES_WITHOUT_RESOURCE_FILE";

}

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() { Resources::releasePictures(); }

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
        const QImage prepared = accessor().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage original = stored(qPrintable(name));
        QVERIFY(!original.isNull());
        const QImage maskImage = kind == Kind::Masked ? mask().toImage() : QImage();
        int whites = 0;
        for (int y = 0; y < original.height(); ++y) {
            for (int x = 0; x < original.width(); ++x) {
                const QRgb source = original.pixel(x, y);
                const int alpha = qAlpha(prepared.pixel(x, y));
                const bool white = (source & 0xFFFFFFu) == 0xFFFFFFu;
                whites += white;
                const int expected = kind == Kind::Masked        ? 255 - qGray(maskImage.pixel(x, y))
                                     : kind == Kind::Transparent && white ? 0
                                                                          : 255;
                if (alpha != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): alpha %3, expected %4")
                                         .arg(x).arg(y).arg(alpha).arg(expected)));
            }
        }
        if (kind == Kind::Transparent)
            QVERIFY2(whites > 0, "a transparent picture should have white to leave out");
    }

    void maskPictureIsReadOnceWithItsPicture()
    {
        const QPixmap &mask = Resources::KnobFilmStrip_Mask();
        Resources::KnobFilmStrip();
        QCOMPARE(&Resources::KnobFilmStrip_Mask(), &mask);
        QCOMPARE(Resources::KnobFilmStrip_Mask().cacheKey(), mask.cacheKey());
    }

    void cursorIsTheCrosshairWithItsHotSpot()
    {
        const QCursor &cursor = Resources::MousePointer_Cross();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        QCOMPARE(cursor.hotSpot(), QPoint(15, 15));
        QCOMPARE(&Resources::MousePointer_Cross(), &cursor);
    }

    // The splash picture is read for the window that shows it and not kept
    // behind it; a later read still finds it.
    void anUnkeptPictureIsReadAgainEachTime()
    {
        const QPixmap first = Resources::unkept(Resources::Zevivav6_Splash_Screen_2);
        QCOMPARE(first.size(), QSize(863, 486));
        const QPixmap second = Resources::unkept(Resources::Zevivav6_Splash_Screen_2);
        QCOMPARE(second.size(), QSize(863, 486));
        QVERIFY(second.cacheKey() != first.cacheKey());
        QVERIFY(Resources::Zevivav6_Splash_Screen_2().cacheKey() != second.cacheKey());
        QCOMPARE(second.toImage().pixel(400, 200), first.toImage().pixel(400, 200));
    }

    void releaseDropsEveryPicture()
    {
        const qint64 before = Resources::ParGBack().cacheKey();
        Resources::releasePictures();
        const QPixmap &again = Resources::ParGBack();
        QVERIFY(!again.isNull());
        QVERIFY(again.cacheKey() != before);
    }

    // Registering a resource file is global to the process, so the missing
    // file is tried in a child run of this test program.
    void missingResourceFileGivesNullPicturesAndOneMessage()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZEVIVAV6_RESOURCES"),
                           QStringLiteral("/nonexistent/zevivav6.rcc"));
        environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("picturesWithoutResourceFile")});
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, qPrintable(output + errors));
        QVERIFY2(output.contains(QStringLiteral("PASS   : PicturesTest::picturesWithoutResourceFile")),
                 qPrintable(output));
        QCOMPARE(errors.count(QStringLiteral("cannot read the resource file /nonexistent/zevivav6.rcc")), 1);
    }

    // Runs only as the child of the test above.
    void picturesWithoutResourceFile()
    {
        if (qEnvironmentVariableIsEmpty(childVariable))
            QSKIP("runs only in the child process of missingResourceFileGivesNullPicturesAndOneMessage");
        for (const Row &row : rows) {
            QVERIFY2(row.accessor().isNull(), row.name);
            QVERIFY2(row.accessor().isNull(), row.name);
        }
        QVERIFY(Resources::MousePointer_Cross().pixmap().isNull());
    }
};

ZV_WIDGET_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
