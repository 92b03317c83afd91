// Writes the splash picture shaped by its mask, ready for the program to
// show without decoding or shaping anything:
//   shape-splash PICTURE.png MASK.png OUT
#include "app/ShapedSplash.h"

#include <QImage>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: shape-splash PICTURE MASK OUT\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    const QImage mask(QString::fromLocal8Bit(argv[2]));
    if (picture.isNull() || mask.isNull()) {
        std::fprintf(stderr, "shape-splash: cannot read %s\n", picture.isNull() ? argv[1] : argv[2]);
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[3]));
    const QByteArray bytes = ShapedSplash::pack(ShapedSplash::shape(picture, mask));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "shape-splash: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
