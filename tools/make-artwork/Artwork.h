#pragma once

#include <QImage>
#include <QList>
#include <QString>

// One picture of the resource file, named as its accessor.
struct Picture {
    QString name;
    QImage image;
};
using Pictures = QList<Picture>;

// Each painter adds its family of pictures.
void paintKnobs(Pictures &out);
void paintLeds(Pictures &out);
void paintControls(Pictures &out);
void paintKeys(Pictures &out);
void paintPanels(Pictures &out);
void paintSplash(Pictures &out);

// One knob, 56 x 56 with its shadow, on a transparent ground; `turn` runs from
// 0 (about 7 o'clock) to 1 (about 5 o'clock).
QImage knobFace(double turn);

// The crosshair cursor, 32 x 32 with alpha, its hot spot at (15, 15).
QImage crossCursor();

// Every picture laid out on one sheet for looking them over.
QImage contactSheet(const Pictures &pictures);
