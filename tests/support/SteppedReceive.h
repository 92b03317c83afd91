#pragma once

#include "support/TransferBench.h"

#include <QByteArray>
#include <QList>
#include <QPointer>

#include <functional>

class BankReceiveWindow;

// A bank receive on a clock that the test steps. The instrument behind the
// bench answers each program request `delay` milliseconds of that clock
// later, unless it is muted; `answer` may change what it sends for a request
// (by default the dump of the slot asked for).
class SteppedReceive {
public:
    explicit SteppedReceive(TransferBench &bench);

    qint64 clock = 0;
    int delay = 0;
    bool muted = false;
    std::function<QList<QByteArray>(int bank, int program)> answer;

    // The instrument sends a message on its own at time `at`.
    void sendAt(qint64 at, const QByteArray &message);
    // The receive window takes its time from the clock.
    void attach(BankReceiveWindow *window);
    // Steps the clock, 5 ms at a time: what the instrument sends arrives when
    // due, the receive does what is due, and pending events are handled.
    void advance(qint64 milliseconds);
    // Steps until the window has closed; false when `limit` ms pass first.
    bool runUntilClosed(qint64 limit);

private:
    TransferBench &m_bench;
    QPointer<BankReceiveWindow> m_window;
    QList<QPair<qint64, QByteArray>> m_due;
};
