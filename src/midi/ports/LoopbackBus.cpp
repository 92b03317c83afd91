/*
 * Keeps the bus's ports as names and maps and queues every delivery on m_context, so receivers run
 * from the event loop after the sending call has returned. Each queued call looks its listener or
 * destination up again when it runs, so one removed in between receives nothing. Listener ids and
 * destination ids come from one shared counter.
 */
#include "midi/ports/LoopbackBus.h"

void LoopbackBus::addSource(const QString &name)
{
    if (!m_sources.contains(name))
        m_sources.append(name);
}

void LoopbackBus::addDestination(const QString &name, Receiver receiver)
{
    if (!m_destinationNames.contains(name))
        m_destinationNames.append(name);
    m_destinations.insert(name, std::move(receiver));
    // Every add, re-adding an existing name included, takes a fresh number; for example, adding a
    // destination, removing it and adding it again gives 0 and then 1 when nothing else took a
    // number in between.
    m_destinationIds.insert(name, m_nextId++);
}

void LoopbackBus::removePort(const QString &name)
{
    m_sources.removeAll(name);
    m_destinationNames.removeAll(name);
    m_destinations.remove(name);
    m_destinationIds.remove(name);
    // Erasing the removed source's listeners is what makes isListening answer false for them.
    for (auto it = m_listeners.begin(); it != m_listeners.end();) {
        if (it->source == name)
            it = m_listeners.erase(it);
        else
            ++it;
    }
}

bool LoopbackBus::emitFrom(const QString &source, const QByteArray &message)
{
    if (!m_sources.contains(source))
        return false;
    for (auto it = m_listeners.cbegin(); it != m_listeners.cend(); ++it) {
        if (it->source != source)
            continue;
        // Each listener gets its own queued call with its own copy of the message, keyed by id so
        // unlisten before delivery cancels it.
        const int id = it.key();
        QMetaObject::invokeMethod(
            &m_context,
            [this, id, message] {
                const auto listener = m_listeners.constFind(id);
                if (listener != m_listeners.cend())
                    listener->receiver(message);
            },
            Qt::QueuedConnection);
    }
    return true;
}

bool LoopbackBus::sendTo(const QString &destination, const QByteArray &message)
{
    if (!m_destinations.contains(destination))
        return false;
    QMetaObject::invokeMethod(
        &m_context,
        [this, destination, message] {
            const auto receiver = m_destinations.constFind(destination);
            if (receiver != m_destinations.cend())
                (*receiver)(message);
        },
        Qt::QueuedConnection);
    return true;
}

int LoopbackBus::listen(const QString &source, Receiver receiver)
{
    if (!m_sources.contains(source))
        return -1;
    const int id = m_nextId++;
    m_listeners.insert(id, Listener{source, std::move(receiver)});
    return id;
}

void LoopbackBus::unlisten(int id)
{
    m_listeners.remove(id);
}
