#pragma once

#include <QtGlobal>

#include <functional>

// Asks the instrument for its edit buffer after it changed program, once the
// changes have settled: a knob turned through fifty programs costs one dump
// (about 0.4 s on a MIDI cable), not fifty, and the screen does not step
// through programs long left behind. At most one request is outstanding; a
// change that comes while it is answered is asked for once more afterwards.
// Time comes from outside, in milliseconds of one steady clock.
class EditBufferRefresh {
public:
    static constexpr qint64 SettleMs = 150;    // no further change for this long
    static constexpr qint64 ReplyWaitMs = 2000; // a request unanswered this long is given up

    explicit EditBufferRefresh(std::function<void()> ask) : m_ask(std::move(ask)) {}

    // The instrument changed program.
    void changed(qint64 now);
    // An edit-buffer dump arrived.
    void replied();
    // Asks when a change has settled and no request is outstanding.
    void tick(qint64 now);
    // A change not asked for yet, or a request not answered yet.
    bool busy() const { return m_changed || m_asked; }
    void reset();

private:
    std::function<void()> m_ask;
    bool m_changed = false;
    qint64 m_changedAt = 0;
    bool m_asked = false;
    qint64 m_askedAt = 0;
};
