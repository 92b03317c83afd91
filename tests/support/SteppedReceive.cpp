/*
 * Runs a bank receive against a clock the test advances by hand, so reply timing is exact and
 * repeatable. The constructor takes over the bench's request hook: the bench stops answering by
 * itself, and each program request instead queues its replies, due `delay` ms after the request.
 * `attach` makes the window's ticker read the same clock. `advance` moves the clock in 5 ms steps,
 * and each step delivers the due messages, steps the window, then handles pending events.
 * `runUntilClosed` calls `advance` until the window closes or the limit runs out.
 */
#include "support/SteppedReceive.h"

#include "transfer/BankReceiveWindow.h"

#include <QCoreApplication>

#include <limits>

namespace {
constexpr int Step = 5;
}

SteppedReceive::SteppedReceive(TransferBench &bench) : m_bench(bench)
{
    // The bench's own immediate answers are replaced by these timed ones.
    bench.dropReplies = std::numeric_limits<int>::max();
    // `clock` and `delay` are read when the request arrives. A request at clock 40 with delay 100
    // is due at 140 and is delivered in the first step that reaches 140. `answer` is still called
    // while muted; only the sending is skipped.
    bench.onRequest = [this](int bank, int program) {
        const QList<QByteArray> replies = answer ? answer(bank, program)
                                                 : QList<QByteArray> {m_bench.programDump(bank, program)};
        if (muted)
            return;
        for (const QByteArray &reply : replies)
            sendAt(clock + delay, reply);
    };
}

void SteppedReceive::sendAt(qint64 at, const QByteArray &message)
{
    m_due.append({at, message});
}

void SteppedReceive::attach(BankReceiveWindow *window)
{
    m_window = window;
    window->ticker.setClock([this] { return clock; });
}

void SteppedReceive::advance(qint64 milliseconds)
{
    const qint64 end = clock + milliseconds;
    while (clock < end) {
        // qMin keeps the last step from passing `end`. advance(12) from 0 stops at 5, then 10,
        // then 12.
        clock = qMin(end, clock + Step);
        // The index moves on only when nothing was taken, because takeAt shifts later entries
        // down. Messages due in the same step arrive in the order they were queued.
        for (qsizetype i = 0; i < m_due.size();) {
            if (m_due.at(i).first <= clock)
                MidiTestBench::receive({m_due.takeAt(i).second});
            else
                ++i;
        }
        // The QPointer turns null if the window is deleted, so a deleted window is never stepped.
        if (m_window && !m_window->closed())
            m_window->ticker.step();
        QCoreApplication::processEvents();
    }
}

bool SteppedReceive::runUntilClosed(qint64 limit)
{
    const qint64 end = clock + limit;
    while (clock < end) {
        if (!m_window || m_window->closed())
            return true;
        advance(Step);
    }
    // Checked again after the loop because the window may close during the last step.
    return !m_window || m_window->closed();
}
