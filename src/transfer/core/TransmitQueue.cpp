/*
 * Fills the shared BankQueue with program dumps, one per program, and rejects programs whose data
 * is not Program::Size bytes.
 */
#include "transfer/core/TransmitQueue.h"

#include "midi/protocol/ProgramDumps.h"

namespace TransmitQueue {

QList<QByteArray> BankQueue;

void reset()
{
    BankQueue.clear();
}

bool Format_Program_Set(const Program &program, int bank, int number)
{
    if (program.Data.size() != Program::Size)
        return false;
    BankQueue.append(ProgramDumps::Format_Program(program.Data, bank, number));
    return true;
}

bool Format_Program_Bank(const SharedState::BankStore &programs, int bank, bool newQueue)
{
    if (newQueue)
        BankQueue.clear();
    bool whole = true;
    for (int number = 0; number < SharedState::ProgramsPerBank; ++number) {
        const ProgramRef &program = programs[bank][number];
        // whole stands last so that && never skips Format_Program_Set: programs after a gap or a
        // bad one are still queued.
        whole = program && Format_Program_Set(*program, bank, number) && whole;
    }
    return whole;
}

}
