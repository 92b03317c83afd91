// Writes the splash picture shaped by its mask and lettered with the
// version, ready for the program to show without decoding, shaping or
// setting text first:
//   shape-splash PICTURE.png MASK.png VERSION OUT
#include "app/ShapedSplash.h"

#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: shape-splash PICTURE MASK VERSION OUT\n");
        return 2;
    }
    // Text needs the fonts, and no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int noArguments = 1;
    QGuiApplication app(noArguments, argv);
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    const QImage mask(QString::fromLocal8Bit(argv[2]));
    if (picture.isNull() || mask.isNull()) {
        std::fprintf(stderr, "shape-splash: cannot read %s\n", picture.isNull() ? argv[1] : argv[2]);
        return 1;
    }
    QImage shaped = ShapedSplash::shape(picture, mask);
    ShapedSplash::inscribe(shaped, QString::fromLocal8Bit(argv[3]));
    QSaveFile out(QString::fromLocal8Bit(argv[4]));
    const QByteArray bytes = ShapedSplash::pack(shaped);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "shape-splash: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
