#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// One program (sound) of the instrument: 1024 bytes in the instrument's own
// format. Bytes 0-105 voice parameters, 106 category, 107-126 name,
// 128-895 sequencer (six note tracks and six velocity tracks of 64 steps).
class Program {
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
    // Installed from above at set-up. The bytes INITIALIZE takes (none
    // without a source), the label of a category number, and a call after
    // SetParamChange stored a byte.
    static inline std::function<QByteArray()> initialData;
    static inline std::function<QString(int category)> categoryLabel;
    static inline std::function<void(int byte)> parameterStored;

    QString Name() const;
    void SetNameA(const QString &text);
    // The category 0-25; a stored byte above 25 reads as 0 (not assigned).
    int Cat() const;
    void SetCat(int n);
    QString Category() const;
    bool OK() const;
    QByteArray GetData() const;
    void INITIALIZE();
    void CopyFrom(const Program &source);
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
    // Makes the block the program's data, shows the program and sends it as
    // an edit-buffer dump.
    void Send_UNDO(const QByteArray &block);

    // Shows the whole program (the edit buffer) with the re-entry guard set.
    void Display_Sound();
    // Stores one byte (clamped to 0-255) and shows it; sends nothing.
    void SetParamChange(int byte, int value);

    // The group's values into its clipboard; a group without one is left alone.
    void Copy_Group(int group);
    // The group's clipboard back into the group; nothing happens before a
    // copy or for a group without a clipboard. The effects paste by role.
    void Paste_Group(int group, bool redisplay, bool send);

    // Byte access that tolerates a short buffer: reads give 0, writes are dropped.
    int byteAt(int index) const;
    void setByte(int index, int value);

    // Whole-program messages and sends (the receiver's data unless a source is given).
    QByteArray Format_Program_ROM(int bank, int program) const;
    // The source goes to the instrument's edit buffer and the undo history is
    // reset; with copy the editor's edit buffer takes a copy and is shown again.
    void Send_Edit_Program(const Program &source, bool copy);
    // Sends the receiver after a change of many bytes, recorded as one undo
    // step under the label (none for an empty label).
    void Send_Edit(const QString &label);

    // Section clipboards: whole copies of the receiver.
    void Copy_Sequencer_Data();
    void Copy_Arp_Data();
    void Copy_Flt_Data();
    // Pastes into the edit buffer. The sequencer bytes are written at once and
    // sent as one dump; the arpeggiator and filter go byte by byte, each
    // under its own NRPN.
    void Paste_Sequencer(const Program &source, bool arpOff, bool redisplay, bool send);
    void Paste_Arpegio(const Program &source, bool switchOn, bool, bool);
    void Paste_Filter(const Program &source, bool, bool, bool);
    // The arpeggiator clipboard of the Edit menu (six values).
    void Copy_Arpeg();
    void Paste_Arp(bool redisplay, bool send);
    // Parts of the init program into the receiver; nothing is shown or sent.
    void Initialize_Seq();
    void Initialize_Seq_OK();
    // Voice bytes 0-105; name, category and sequencer stay.
    void Initialize_Voice();
};

using ProgramRef = std::shared_ptr<Program>;
