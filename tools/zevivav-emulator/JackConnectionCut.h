#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

typedef struct _jack_client jack_client_t;

// Cuts the connections into the test instrument's input and makes the same
// ones again, as a patchbay or session manager re-wiring does. Works through
// a JACK client of its own that has no ports.
class JackConnectionCut {
public:
    JackConnectionCut() = default;
    ~JackConnectionCut();
    JackConnectionCut(const JackConnectionCut &) = delete;
    JackConnectionCut &operator=(const JackConnectionCut &) = delete;

    // Opens the client beforehand, so that a cut comes when it is due.
    void open();
    // Ends every connection into the instrument's input; false when there was
    // none or the client is not open.
    bool cut();
    // Makes the connections the last cut ended again.
    void reconnect();

private:
    jack_client_t *m_client = nullptr;
    QList<QPair<QByteArray, QByteArray>> m_cut; // source, destination
};
