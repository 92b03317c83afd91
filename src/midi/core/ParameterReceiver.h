#pragma once

#include <QObject>
#include <QTimer>

// Applies what the receive filter queued: NRPNs reach the edit buffer (or the
// sequencer switch, or the global parameters) and program selections load the
// stored program, in arrival order, about 10 ms after the first of a burst.
// Everything is applied with the re-entry guard set, so nothing is echoed.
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

    QTimer PArMIDITimer;

private:
    ParameterReceiver();
    // Shows the bank store's copy of the selected program; false for a
    // selection outside the banks.
    bool applySelection(int bank, int program);
};
