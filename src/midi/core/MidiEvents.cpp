/*
 * Implements the MidiEvents singleton. Messages and pop-up menus go out through the installed
 * UserInteraction. showAfterDispatch lets one message per kind wait, then shows the waiting
 * messages in order from a queued event-loop call.
 */
#include "midi/core/MidiEvents.h"

#include "ui/core/UserInteraction.h"

MidiEvents &MidiEvents::instance()
{
    static MidiEvents events;
    return events;
}

void MidiEvents::showMessage(const QString &text)
{
    UserInteraction::current().tellPlatform(text);
}

void MidiEvents::showAfterDispatch(Notice kind, const QString &text)
{
    if (m_busy.contains(kind))
        return;
    m_busy.insert(kind);
    m_waiting.append({kind, text});
    // Only a message added to an empty list schedules the drain; later ones are shown by that same
    // queued call.
    if (m_waiting.size() == 1)
        QMetaObject::invokeMethod(this, &MidiEvents::showWaitingMessages, Qt::QueuedConnection);
}

void MidiEvents::dropWaitingMessages()
{
    for (const WaitingMessage &message : std::as_const(m_waiting))
        m_busy.remove(message.kind);
    m_waiting.clear();
}

void MidiEvents::showWaitingMessages()
{
    while (!m_waiting.isEmpty()) {
        const WaitingMessage message = m_waiting.takeFirst();
        showMessage(message.text); // may wait for the user
        // The kind is freed only after its message is shown, so another message of that kind
        // arriving while this one is on screen is dropped.
        m_busy.remove(message.kind);
    }
}

int MidiEvents::popUp(const std::vector<MenuEntry> &entries, int x, int y)
{
    QStringList rows;
    for (const MenuEntry &entry : entries)
        rows << (entry.separator ? QString() : entry.text);
    const int row = UserInteraction::current().popUpMenu({rows, QPoint(x, y)});
    // A separator row, or an answer outside the list such as -1, gives 0.
    return row >= 0 && row < static_cast<int>(entries.size()) && !entries[row].separator ? entries[row].tag : 0;
}
