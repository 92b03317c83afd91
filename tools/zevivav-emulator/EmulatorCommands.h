#pragma once

#include <QString>

class InstrumentEmulator;

// The test instrument's control language, one command a line:
//   nrpn NUMBER VALUE [VALUE...]   an NRPN, once per value (a burst)
//   program BANK NUMBER            bank select and program change
//   identity FAMILY MAIN VMINOR VMAJOR   a universal identity reply
//   clock TICKS                    timing clock bytes
//   edit [LENGTH]                  the edit-buffer dump, cut to LENGTH bytes
//   raw BYTE...                    any bytes as one message (hexadecimal)
//   drop COUNT                     the next COUNT replies are not sent
//   lose BANK NUMBER               the reply to the next request of that program is not sent
//   delay MILLISECONDS             replies are held back that long
// The program itself also takes "echo TEXT", which it writes back to its log
// once every earlier command has been carried out, "vanish MILLISECONDS",
// which takes its ports away for that long (logging "ports gone", then
// "ports back"), "cut DELAY MILLISECONDS", which DELAY milliseconds later
// ends every connection into its input for that long and then makes the
// same ones again (logging "connection cut", then "connection back"; on JACK
// only), and "quit".
// Numbers are decimal, or hexadecimal with 0x, except raw bytes.
namespace EmulatorCommands {

// Runs one command; false with a reason in error when it is not understood.
bool run(InstrumentEmulator &emulator, const QString &line, QString *error);

}
