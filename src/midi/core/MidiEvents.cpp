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

int MidiEvents::popUp(const std::vector<MenuEntry> &entries, int x, int y)
{
    return m_menu ? m_menu(entries, x, y) : 0;
}
