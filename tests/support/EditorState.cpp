/*
 * Restores the fresh editor state and collects each outgoing message in a static list, reporting
 * every send as successful.
 */
#include "EditorState.h"

#include "support/FreshState.h"

#include "midi/core/MidiWire.h"

namespace EditorState {

QList<QByteArray> &sent()
{
    static QList<QByteArray> messages;
    return messages;
}

void reset()
{
    FreshState::reset();
    sent().clear();
    MidiWire::setOutput([](const QByteArray &message) {
        sent().append(message);
        return true;
    });
}

}
