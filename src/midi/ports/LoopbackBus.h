#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// An in-memory MIDI system for tests and the in-process test instrument:
// named sources that clients listen to and named destinations that receive
// what is sent to them. Like a real port, every message is delivered later,
// from the event loop, never inside the call that sent it.
class LoopbackBus {
public:
    using Receiver = std::function<void(const QByteArray &message)>;

    void addSource(const QString &name);
    void addDestination(const QString &name, Receiver receiver);
    void removePort(const QString &name);

    QStringList sources() const { return m_sources; }
    // Tells one life of a destination from the next: a new number each time
    // it is added, -1 while there is none.
    int destinationId(const QString &name) const { return m_destinationIds.value(name, -1); }
    QStringList destinations() const { return m_destinationNames; }

    // Delivers the message to every listener of the source; false when there
    // is no such source.
    bool emitFrom(const QString &source, const QByteArray &message);
    // Delivers the message to the destination; false when there is none.
    bool sendTo(const QString &destination, const QByteArray &message);

    // Returns an id for unlisten(), or -1 when there is no such source.
    int listen(const QString &source, Receiver receiver);
    void unlisten(int id);
    // False once the listened source was removed.
    bool isListening(int id) const { return m_listeners.contains(id); }

private:
    struct Listener {
        QString source;
        Receiver receiver;
    };

    QObject m_context; // pending deliveries die with the bus
    QStringList m_sources;
    QStringList m_destinationNames; // in the order they were added
    QMap<QString, Receiver> m_destinations;
    QMap<QString, int> m_destinationIds;
    QMap<int, Listener> m_listeners;
    int m_nextId = 0;
};
