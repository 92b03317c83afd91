#pragma once

#include "midi/core/EditBufferRefresh.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// Applies what the receive filter queued: NRPNs reach the edit buffer (or the
// sequencer switch, or the global parameters) and program selections load the
// stored program, in arrival order, about 10 ms after the first of a burst.
// Everything is applied with the re-entry guard set, so nothing is echoed.
// After program changes the instrument's edit buffer is asked for once they
// have settled (EditBufferRefresh).
class ParameterReceiver : public QObject {
    Q_OBJECT

public:
    static constexpr int PeriodMs = 10;

    static ParameterReceiver &instance();

    // Starts the timer unless a run is already pending, so a steady stream
    // of values still reaches the screen every period.
    void arm();

    void PArMIDITimer_Action();
    // Applies one received NRPN.
    void FirePar(int nrpn, int value);

    // An edit-buffer dump arrived: the refresh's request is answered.
    void editBufferArrived();
    // One step of the refresh at the clock's time; the refresh timer calls it.
    void tickRefresh();
    // Milliseconds of a steady clock; tests install their own.
    void setClock(std::function<qint64()> clock);
    // Forgets changes not asked for and requests not answered.
    void resetRefresh();

    QTimer PArMIDITimer;
    QTimer RefreshTimer;

private:
    static constexpr int RefreshPeriodMs = 25;

    ParameterReceiver();
    qint64 now() const;
    // Shows the bank store's copy of the selected program; false for a
    // selection outside the banks.
    bool applySelection(int bank, int program);

    EditBufferRefresh m_refresh;
    QElapsedTimer m_steady;
    std::function<qint64()> m_clock;
};
