#pragma once

#include <QList>
#include <QString>

class SoundGenerator;

// The parameter chooser of the XY pads: "NONE", then one submenu per group
// holding the group's sound rows. The window layer pops it up.
namespace GeneratorChooser {

constexpr int NoneTag = -1;
constexpr int Dismissed = 10000;

struct Item {
    QString text;
    int row = 0;
};

struct Submenu {
    int group = 0;
    QString title;
    QList<Item> items;
};

QList<int> groupOrder();
QList<Submenu> submenus(const SoundGenerator &engine);

}
