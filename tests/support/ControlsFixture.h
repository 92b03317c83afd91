#pragma once

#include <QByteArray>
#include <QList>

// A fresh parameter table, edit buffer and undo history, with every message
// sent to the instrument recorded.
namespace ControlsFixture {

void reset(int dragMode = 1, int wheelStep = 1);
QList<QByteArray> &sent();
// The four controller messages of one NRPN on channel 1.
QList<QByteArray> nrpn(int number, int value);

}
