/*
 * Shared setup for the control tests. reset restores the fresh state, stores the wheel step and
 * drag mode in the editor preferences, and sends every outgoing MIDI message into sent(), a static
 * list that is cleared on each reset.
 */
#include "support/ControlsFixture.h"

#include "support/FreshState.h"

#include "app/core/EditorPreferences.h"
#include "midi/core/MidiWire.h"

namespace ControlsFixture {

QList<QByteArray> &sent()
{
    static QList<QByteArray> messages;
    return messages;
}

void reset(int dragMode, int wheelStep)
{
    FreshState::reset();
    EditorPreferences::Pref_Control[0] = wheelStep;
    EditorPreferences::Pref_Control[1] = dragMode;
    sent().clear();
    MidiWire::setOutput([](const QByteArray &message) {
        sent().append(message);
        return true;
    });
}

QList<QByteArray> nrpn(int number, int value)
{
    auto cc = [](int controller, int data) { return QByteArray::fromHex("B0") + char(controller) + char(data); };
    // Number and value are each split into a high and a low 7-bit part: number 300 gives
    // controller 99 with 2 and controller 98 with 44.
    return {cc(99, number / 128), cc(98, number % 128), cc(6, value / 128), cc(38, value % 128)};
}

}
