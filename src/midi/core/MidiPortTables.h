#pragma once

#include <QStringList>

// The port tables of the last enumeration: input port i is entry i of
// MIDIPORT_IN_NAME, output port i entry i of MIDIPORT_OUT_NAME. The chosen
// indexes and the names that find them again are in MIDI_Module.h.
namespace MIDI_Module {

extern QStringList MIDIPORT_IN_NAME;
extern QStringList MIDIPORT_OUT_NAME;

}
