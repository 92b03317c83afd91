#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// One program (sound) of the instrument: 1024 bytes in the instrument's own
// format. Bytes 0-105 voice parameters, 106 category, 107-126 name,
// 128-895 sequencer (six note tracks and six velocity tracks of 64 steps).
class P6_program {
public:
    static constexpr int Size = 1024;
    static constexpr int CategoryByte = 106;
    static constexpr int NameByte = 107;
    static constexpr int NameLength = 20;
    static constexpr int CategoryCount = 26;
    static constexpr int UnisonByte = 84;
    static constexpr int UnisonModeByte = 85;
    static constexpr int KeyModeByte = 86;
    static constexpr int TempoByte = 87;
    static constexpr int ArpModeByte = 89;
    static constexpr int ArpOnByte = 91;
    static constexpr int ClockDivisionByte = 92;

    QByteArray Data;
    bool Dirty = false;
    int SequencerState = 0;
    int mClockDev_A = 0;

    // Called by getClockDivider_px when byte 92 differs from mClockDev_A. The
    // MIDI layer installs it: while its clock follower runs it restarts the
    // sequencer (off, then on, both sent) so the new division takes effect.
    static inline std::function<void()> clockDivisionChanged;

    QString Name() const;
    void SetNameA(const QString &text);
    int Cat();
    void SetCat(int n);
    QString Category();
    bool OK() const;
    QByteArray GetData() const;
    void INITIALIZE();
    void CopyFrom(const P6_program &source);
    // Takes a copy of a whole program; any other length is refused (false)
    // and the program keeps its data.
    bool SetData(const QByteArray &buffer);
    bool Arp_ON() const;
    bool is_Unison() const;
    void TurnOn_Seq();
    void TurnOn_Arp();
    QString Arp_Tempo() const;
    QString Arp_Mode() const;
    QString Arp_ClockDiv() const;
    QString Filter_Route() const;
    QString Filter_SerParMix() const;
    int getClockDivider(int ignored = 0) const;
    int getClockDivider_px(int ignored = 0);

    // Byte access that tolerates a short buffer: reads give 0, writes are dropped.
    int byteAt(int index) const;
    void setByte(int index, int value);
};

using ProgramRef = std::shared_ptr<P6_program>;
