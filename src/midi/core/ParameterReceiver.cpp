/*
 * Implements the receive timer singleton. arm starts a single-shot 10 ms run, and each run drains
 * the queue in arrival order under the no-echo guard. NRPNs go to the sequencer switch, the edit
 * buffer or the global parameters, and program selections load from the bank store. After any
 * valid selection, the EditBufferRefresh is told of the change and driven by a 25 ms repeating
 * timer until it is no longer busy. An edit-buffer dump answers its request.
 */
#include "midi/core/ParameterReceiver.h"

#include "app/core/SharedState.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiEvents.h"
#include "midi/core/SequencerSwitch.h"
#include "midi/core/SysexDispatch.h"
#include "model/AppGlobals.h"
#include "model/ParameterTable.h"

#include <algorithm>

namespace {
// NRPNs below 1024 map to edit-buffer bytes; 1024 to 1044 are global parameters, and others are
// ignored.
constexpr int FirstGlobalNrpn = 1024;
constexpr int LastGlobalNrpn = 1044;
}

ParameterReceiver &ParameterReceiver::instance()
{
    static ParameterReceiver receiver;
    return receiver;
}

// The refresh's request asks the instrument for its edit buffer dump.
ParameterReceiver::ParameterReceiver()
    : m_refresh([] { SysexDispatch::Dump_Reqest(SysexMessages::EditBufferRequest, 0, 0); })
{
    PArMIDITimer.setSingleShot(true);
    PArMIDITimer.setInterval(PeriodMs);
    connect(&PArMIDITimer, &QTimer::timeout, this, &ParameterReceiver::PArMIDITimer_Action);
    RefreshTimer.setInterval(RefreshPeriodMs);
    connect(&RefreshTimer, &QTimer::timeout, this, &ParameterReceiver::tickRefresh);
    m_steady.start();
}

qint64 ParameterReceiver::now() const
{
    // An installed clock takes precedence, so tests can step time without waiting.
    return m_clock ? m_clock() : m_steady.elapsed();
}

void ParameterReceiver::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

void ParameterReceiver::editBufferArrived()
{
    m_refresh.replied();
}

void ParameterReceiver::tickRefresh()
{
    m_refresh.tick(now());
    // The repeating timer stops itself once nothing is pending, so it runs only after a selection.
    if (!m_refresh.busy())
        RefreshTimer.stop();
}

void ParameterReceiver::resetRefresh()
{
    m_refresh.reset();
    RefreshTimer.stop();
}

void ParameterReceiver::arm()
{
    // An active timer is not restarted, since restarting it on every value would delay the run for
    // as long as values keep arriving.
    if (!PArMIDITimer.isActive())
        PArMIDITimer.start();
}

void ParameterReceiver::PArMIDITimer_Action()
{
    ReceivedParameterQueue &queue = Midi::ReceivedParameters;
    // Held for the whole drain, so neither the edit-buffer stores nor the sequencer switch echo to
    // the instrument.
    AppGlobals::NoEchoGuard guard;
    bool selected = false;
    while (queue.Count() > 0) {
        const bool selection = queue.isSelection(0);
        const int a = queue.A(0);
        const int b = queue.B(0);
        queue.Remove();
        if (selection)
            selected = applySelection(a, b) || selected;
        else
            FirePar(a, b);
    }
    PArMIDITimer.stop();
    // The bank store's copy may not be what the instrument plays (it may
    // never have been received): the instrument's edit buffer is asked for
    // once the changes have settled, and its dump replaces what is shown.
    if (selected) {
        // The time of the last selection lets the refresh wait for the changes to settle before
        // asking.
        m_refresh.changed(now());
        if (!RefreshTimer.isActive())
            RefreshTimer.start();
    }
}

void ParameterReceiver::FirePar(int nrpn, int value)
{
    if (nrpn == SequencerSwitch::SequencerRunNrpn) {
        // The received run state goes to the switch with sending off.
        SequencerSwitch::Set_Sequencer_OnOff(0, value, false);
        return;
    }
    if (nrpn >= 0 && nrpn < FirstGlobalNrpn) {
        const int byte = ParameterTable::PAMP(nrpn);
        // PAMP answering 0 for a non-zero NRPN means the NRPN has no byte, so it is dropped; NRPN
        // 0 itself maps to byte 0.
        if (byte == 0 && nrpn > 0)
            return;
        // As on screen: a value past the parameter's range is its nearest end.
        SharedState::EditBuffer->SetParamChange(byte, ParameterTable::ParV(byte).clamped(value));
        return;
    }
    if (nrpn >= FirstGlobalNrpn && nrpn <= LastGlobalNrpn) {
        // The guard here also covers a direct FirePar call, outside a timer run, while the
        // signal's receivers store the value.
        AppGlobals::NoEchoGuard guard;
        emit MidiEvents::instance().globalParameterReceived(nrpn, value);
    }
}

bool ParameterReceiver::applySelection(int bank, int program)
{
    using namespace SharedState;
    // An out-of-range selection returns false, so it starts no refresh.
    if (bank < 0 || bank >= BankRows || program < 0 || program >= ProgramsPerBank)
        return false;
    const ProgramRef &stored = BankPrograms[bank][program];
    // A slot that was never received stays empty and nothing loads, but true still asks the
    // instrument for its edit buffer.
    if (stored) {
        EditBuffer->CopyFrom(*stored);
        EditBuffer->Display_Sound();
    }
    return true;
}
