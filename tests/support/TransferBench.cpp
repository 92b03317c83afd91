/*
 * Sets up a bench that acts as the instrument on the far side of the MIDI output. The constructor
 * fills its banks and globals, installs an output hook, routes every prompt into `boxes`, and
 * reinstalls the transfer setup on an empty window registry. The output hook records each message
 * it accepts. It answers a 7-byte message with 0x05 at index 3 with that slot's program dump, and
 * a 5-byte message with 0x0E at index 3 with the global dump. Replies are posted to the event loop
 * and enter through MidiTestBench::receive, so they arrive after the send returns. `requests`
 * reads the program requests back out of `sent`.
 */
#include "support/TransferBench.h"

#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiWire.h"
#include "midi/protocol/ProgramDumps.h"
#include "transfer/TransferSetup.h"

#include <QLabel>
#include <QTimer>

TransferBench::TransferBench()
{
    // Each slot gets its own seed, for example bank 3 program 7 gets 5307, so any two slots can be
    // told apart.
    for (int bank = 0; bank < 10; ++bank)
        for (int program = 0; program < 100; ++program)
            banks[bank][program] = programData(5000 + bank * 100 + program);
    globals = QByteArray(42, 0);
    // These speeds and the opened flag are shared state, so they are reset here for each new
    // bench.
    SharedState::ReceiveSpeed = 0;
    SharedState::TransmitSpeed = 0;
    SharedState::MainWindowOpened = 0;
    MidiWire::setOutput([this](const QByteArray &message) {
        // A refused message is not recorded and gets no reply.
        if (refuse)
            return false;
        sent << message;
        const auto at = [&message](int i) { return static_cast<unsigned char>(message.at(i)); };
        if (message.size() == 7 && at(3) == 0x05) {
            const int bank = at(4);
            const int program = at(5);
            // The hook runs before the drop check, so it also sees requests whose reply is
            // dropped.
            if (onRequest)
                onRequest(bank, program);
            // Each request made while dropReplies is positive uses up one drop. A request outside
            // 10 banks × 100 programs gets no reply, which also keeps programDump within its
            // arrays.
            if (dropReplies > 0) {
                --dropReplies;
            } else if (bank < 10 && program < 100) {
                const QByteArray reply = programDump(bank, program);
                // A zero-delay single shot defers the reply to the event loop, so it arrives after
                // this send has returned.
                QTimer::singleShot(0, [reply] { MidiTestBench::receive({reply}); });
            }
        } else if (message.size() == 5 && at(3) == 0x0E) {
            const QByteArray reply = globalDump();
            QTimer::singleShot(0, [reply] { MidiTestBench::receive({reply}); });
        }
        return true;
    });
    prompts.onTell = [this](const QString &text) { boxes << text; };
    prompts.onAsk = [this](const QString &text, UserInteraction::Buttons) {
        boxes << text;
        // The stored int is cast to whatever Answer the prompt expects, whatever buttons were
        // asked for.
        return static_cast<UserInteraction::Answer>(boxAnswer);
    };
    prompts.onYesNo = [this](const QString &text) {
        boxes << text;
        return yesAnswer;
    };
    // Cleared here and in the destructor so windows registered in one test do not remain for the
    // next.
    WindowRegistry::clear();
    TransferSetup::install();
}

TransferBench::~TransferBench()
{
    WindowRegistry::clear();
}

QByteArray TransferBench::programDump(int bank, int program) const
{
    // bank must be below 10 and program below 100; nothing here checks that.
    return ProgramDumps::Format_Program(banks[bank][program], bank, program);
}

QByteArray TransferBench::globalDump() const
{
    return hexBytes("F0 01 2D 0F") + globals + hexBytes("F7");
}

QList<QPair<int, int>> TransferBench::requests() const
{
    QList<QPair<int, int>> list;
    for (const QByteArray &message : sent)
        if (message.size() == 7 && static_cast<unsigned char>(message.at(3)) == 0x05)
            list.append({static_cast<unsigned char>(message.at(4)), static_cast<unsigned char>(message.at(5))});
    return list;
}
