#pragma once

#include <QByteArray>
#include <QList>

// A fresh edit buffer and parameter table for the editor tests, with every
// message sent to the instrument recorded.
namespace EditorState {

// Builds the parameter table, a zeroed edit buffer and empty clipboards,
// and records the output.
void reset();

QList<QByteArray> &sent();

}
