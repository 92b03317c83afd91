#include "midi/core/MidiEvents.h"

#include <QDebug>

MidiEvents &MidiEvents::instance()
{
    static MidiEvents events;
    return events;
}

void MidiEvents::setMessageHook(MessageHook hook)
{
    m_message = std::move(hook);
}

void MidiEvents::setMenuHook(MenuHook hook)
{
    m_menu = std::move(hook);
}

void MidiEvents::showMessage(const QString &text)
{
    if (m_message)
        m_message(text);
    else
        qWarning().noquote() << text;
}

void MidiEvents::showAfterDispatch(Notice kind, const QString &text)
{
    if (m_busy.contains(kind))
        return;
    m_busy.insert(kind);
    m_waiting.append({kind, text});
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
        m_busy.remove(message.kind);
    }
}

int MidiEvents::popUp(const std::vector<MenuEntry> &entries, int x, int y)
{
    return m_menu ? m_menu(entries, x, y) : 0;
}
