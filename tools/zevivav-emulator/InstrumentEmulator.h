#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <array>
#include <functional>

// A stand-in for the instrument, for tests and for trying the editor without
// one: ten banks of a hundred programs, an edit buffer and the global values.
// It answers dump requests, stores received dumps, follows NRPNs, bank
// select and program change, and logs every message it receives. It can be
// told to send what the instrument sends on its own, and to misbehave.
class InstrumentEmulator : public QObject {
    Q_OBJECT

public:
    static constexpr int Banks = 10;
    static constexpr int Programs = 100;
    static constexpr int GlobalCount = 42;

    using Sender = std::function<void(const QByteArray &message)>;

    explicit InstrumentEmulator(QObject *parent = nullptr);

    // Where the instrument's output goes: one whole message per call.
    void setSender(Sender sender) { m_sender = std::move(sender); }

    // Loads every program dump found in a file of sysex messages into its
    // bank slot; returns how many were loaded, -1 when the file can't be read.
    int loadSyx(const QString &path);

    // One whole message from the editor.
    void receive(const QByteArray &message);
    const QList<QByteArray> &receivedLog() const { return m_log; }

    QByteArray program(int bank, int number) const;
    void setProgram(int bank, int number, const QByteArray &data);
    QByteArray editBuffer() const { return m_edit; }
    QByteArray globals() const { return m_globals; }
    void setGlobal(int index, int value);
    int currentBank() const { return m_bank; }
    int currentProgram() const { return m_program; }

    // The reply to a request, as the instrument builds it.
    QByteArray programDump(int bank, int number) const;
    QByteArray editBufferDump() const;
    QByteArray globalDump() const;
    static QByteArray identityReply(int family, int mainVersion, int voiceMinor, int voiceMajor);

    // Things the instrument sends on its own.
    void sendNrpn(int number, int value);
    void sendProgramChange(int bank, int number); // also selects it here
    void sendClock(int ticks);
    void sendRaw(const QByteArray &message); // anything, malformed or cut short

    // Misbehaviour: the next count replies are not sent; the reply to the next
    // request of one program is not sent; replies are held back.
    void dropReplies(int count) { m_dropReplies = count; }
    void loseReply(int bank, int number) { m_lost.insert(bank * Programs + number); }
    void setReplyDelay(int milliseconds) { m_replyDelay = milliseconds; }

private:
    void reply(const QByteArray &message);
    void receiveSysex(const QByteArray &message);
    void receiveControl(int controller, int value);
    void selectProgram(int bank, int number);
    void applyNrpn(int number, int value);
    QByteArray status(int kind) const;

    Sender m_sender;
    QList<QByteArray> m_log;
    std::array<std::array<QByteArray, Programs>, Banks> m_banks;
    QByteArray m_edit;
    QByteArray m_globals;
    int m_channel = 0;
    int m_bank = 0;
    int m_program = 0;
    int m_nrpnHigh = 0;
    int m_nrpnLow = 0;
    int m_valueHigh = 0;
    int m_dropReplies = 0;
    QSet<int> m_lost;
    int m_replyDelay = 0;
};
