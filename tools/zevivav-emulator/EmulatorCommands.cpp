/*
 * Turns one line of the test instrument's control language into calls on the emulator. The first
 * word is the command, matched in any case; raw reads its bytes as hexadecimal, every other
 * command reads numbers, and how many numbers came decides whether the command is accepted.
 */
#include "EmulatorCommands.h"

#include "InstrumentEmulator.h"

#include <QList>
#include <QStringList>

namespace EmulatorCommands {

namespace {

// Reads every word after the command with base 0, so "0x10" gives 16 and "38" gives 38; false at
// the first word that is not a number.
bool numbers(const QStringList &words, QList<int> &values)
{
    for (qsizetype i = 1; i < words.size(); ++i) {
        bool ok = false;
        values.append(words.at(i).toInt(&ok, 0));
        if (!ok)
            return false;
    }
    return true;
}

// Every byte must be hexadecimal and at most FF, so "raw F0 7E F7" gives three bytes and "raw 100"
// fails; a raw with no bytes also fails.
bool rawBytes(const QStringList &words, QByteArray &message)
{
    for (qsizetype i = 1; i < words.size(); ++i) {
        bool ok = false;
        const uint value = words.at(i).toUInt(&ok, 16);
        if (!ok || value > 0xFF)
            return false;
        message.append(char(value));
    }
    return !message.isEmpty();
}

}

bool run(InstrumentEmulator &emulator, const QString &line, QString *error)
{
    const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    const QString command = words.first().toLower();
    // raw is checked before numbers because hexadecimal bytes such as F0 are not numbers in base
    // 0.
    if (command == QLatin1String("raw")) {
        QByteArray message;
        if (rawBytes(words, message)) {
            emulator.sendRaw(message);
            return true;
        }
        *error = QStringLiteral("raw needs hexadecimal bytes 00-FF");
        return false;
    }
    QList<int> n;
    if (!numbers(words, n)) {
        *error = QStringLiteral("not a number in: %1").arg(line);
        return false;
    }
    if (command == QLatin1String("nrpn") && n.size() >= 2) {
        // Each value is sent as its own complete NRPN with the same number, e.g. "nrpn 5 1 2"
        // sends two.
        for (qsizetype i = 1; i < n.size(); ++i)
            emulator.sendNrpn(n.at(0), n.at(i));
    } else if (command == QLatin1String("program") && n.size() == 2) {
        emulator.sendProgramChange(n.at(0), n.at(1));
    } else if (command == QLatin1String("identity") && n.size() == 4) {
        emulator.sendRaw(InstrumentEmulator::identityReply(n.at(0), n.at(1), n.at(2), n.at(3)));
    } else if (command == QLatin1String("clock") && n.size() == 1) {
        emulator.sendClock(n.at(0));
    } else if (command == QLatin1String("edit") && n.size() <= 1) {
        const QByteArray dump = emulator.editBufferDump();
        emulator.sendRaw(n.isEmpty() ? dump : dump.left(n.at(0)));
    } else if (command == QLatin1String("drop") && n.size() == 1) {
        emulator.dropReplies(n.at(0));
    } else if (command == QLatin1String("lose") && n.size() == 2) {
        emulator.loseReply(n.at(0), n.at(1));
    } else if (command == QLatin1String("delay") && n.size() == 1) {
        emulator.setReplyDelay(n.at(0));
    } else {
        *error = QStringLiteral("unknown command or wrong arguments: %1").arg(line);
        return false;
    }
    return true;
}

}
