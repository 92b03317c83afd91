// The checked-in pictures are what tools/make-artwork paints, compared by
// their decoded pixels within a small tolerance.
#include "support/PictureCompare.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_make_artwork : public QObject {
    Q_OBJECT

private slots:
    // Each row's image is compared with the 8x6 base built in comparison. A difference of one or
    // two steps in a channel on a few pixels is accepted, but three steps on a single pixel is
    // not. A change in alpha, in size, or a null (undecodable) image is reported. The same colours
    // in another pixel format match, because decoded pixels are compared.
    void comparison_data()
    {
        QTest::addColumn<QImage>("changed");
        QTest::addColumn<bool>("same");

        QImage base(8, 6, QImage::Format_ARGB32);
        base.fill(qRgba(120, 60, 200, 255));

        QImage oneStep = base;
        oneStep.setPixel(1, 1, qRgba(121, 60, 200, 255));
        oneStep.setPixel(5, 4, qRgba(120, 58, 200, 255));
        QTest::newRow("identical") << base << true;
        QTest::newRow("a few pixels a step or two off") << oneStep << true;

        QImage onePixel = base;
        onePixel.setPixel(7, 5, qRgba(120, 60, 203, 255));
        QTest::newRow("one pixel three steps off") << onePixel << false;

        QImage recoloured = base;
        recoloured.fill(qRgba(200, 60, 120, 255));
        QTest::newRow("recoloured") << recoloured << false;

        QImage transparent = base;
        transparent.setPixel(0, 0, qRgba(120, 60, 200, 0));
        QTest::newRow("one pixel made transparent") << transparent << false;

        QImage bigger(9, 6, QImage::Format_ARGB32);
        bigger.fill(qRgba(120, 60, 200, 255));
        QTest::newRow("other size") << bigger << false;

        QTest::newRow("undecodable") << QImage() << false;

        QTest::newRow("other pixel format, same colours")
            << base.convertToFormat(QImage::Format_RGB32) << true;
    }

    // Rebuilds the same base as the data function, since QImage rows can carry only the changed
    // image.
    void comparison()
    {
        QFETCH(QImage, changed);
        QFETCH(bool, same);
        QImage base(8, 6, QImage::Format_ARGB32);
        base.fill(qRgba(120, 60, 200, 255));
        const QString difference = PictureCompare::difference(base, changed);
        QCOMPARE(difference.isEmpty(), same);
    }

    // Runs the tool with a two-minute limit, forwarding its error output to the test log. The
    // sorted lists of PNG names must be equal, and each pair is then compared by pixels, with the
    // file name in any failure message.
    void checkedInPicturesAreWhatTheToolPaints()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess tool;
        tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tool.start(QStringLiteral(ZEVIVAV6_MAKE_ARTWORK), {out.path()});
        QVERIFY2(tool.waitForFinished(120000), qPrintable(tool.errorString()));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 0);

        const QDir stored(QStringLiteral(ZEVIVAV6_PICTURES_DIR));
        const QDir written(out.path());
        const QStringList pngs = {QStringLiteral("*.png")};
        const QStringList names = written.entryList(pngs, QDir::Files, QDir::Name);
        // Guards against an empty output, where the name and pixel checks would otherwise pass
        // with nothing compared.
        QVERIFY(!names.isEmpty());
        QCOMPARE(stored.entryList(pngs, QDir::Files, QDir::Name), names);
        for (const QString &name : names) {
            const QString difference = PictureCompare::difference(QImage(stored.filePath(name)),
                                                                  QImage(written.filePath(name)));
            QVERIFY2(difference.isEmpty(), qPrintable(name + QStringLiteral(": ") + difference));
        }
    }
};

QTEST_GUILESS_MAIN(tst_make_artwork)
#include "tst_make_artwork.moc"
