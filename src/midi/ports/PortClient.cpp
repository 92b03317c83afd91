/*
 * Picks the client from ZEVIVAV6_MIDI_API, trimmed and lower-cased, and falls back to JACK only
 * when it is built in.
 */
#include "midi/ports/PortClient.h"

#include "midi/ports/RtMidiBackend.h"

#if defined(ZEVIVAV6_JACK)
#include "midi/ports/JackBackend.h"
#endif

#include <QtGlobal>

namespace PortClient {

std::unique_ptr<MidiPortBackend> create()
{
    const QByteArray chosen = qgetenv("ZEVIVAV6_MIDI_API").trimmed().toLower();
#if defined(ZEVIVAV6_JACK)
    if (chosen == "jack")
        return JackBackend::create();
    if (chosen.isEmpty()) {
        if (std::unique_ptr<MidiPortBackend> alsa = RtMidiBackend::create())
            return alsa;
        return JackBackend::create();
    }
#endif
    // Any other name goes to RtMidi, and an unknown name there yields null.
    return RtMidiBackend::create(chosen);
}

}
