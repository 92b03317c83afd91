#pragma once

#include <QObject>
#include <QString>

#include <array>

// The Patch Maker without its window: twenty source selectors, each naming a
// program of the bank store, that rebuild the edit program from the whole
// voice or from one parameter group of their program. A pick changes the edit
// program at once; the send follows SendDelay after the last pick of a burst
// (time comes in from outside), once for all of them, and the locked knobs
// put their former values back afterwards.
class PatchMakerModel : public QObject {
    Q_OBJECT

public:
    static constexpr int SelectorCount = 20;
    static constexpr int VoiceSelector = 0;
    static constexpr int SendDelay = 200;
    static constexpr int VolumeByte = 27;
    static constexpr int TempoByte = 87;
    static constexpr int ArpByte = 91;

    // The parameter group each selector copies; 0 is the whole voice.
    static constexpr std::array<int, SelectorCount> GroupTypes = {0, 1, 2, 4, 6, 13, 5, 11, 10, 12,
                                                                  3, 7, 16, 14, 15, 9, 17, 19, 18, 21};

    struct Selector {
        int GroupType = 0;
        int gBank = 0;
        int gProg = 0;
        int gLayer = 0;
    };

    PatchMakerModel();

    std::array<Selector, SelectorCount> selectors;
    QString StatusCaption;
    bool hintVisible = true;
    bool VOLX_L = false;
    bool BPMX_L = false;
    bool ARPX_L = false;

    // A selector now names (bank, program) with the layer flag: the pick.
    void GroupPrgA_Changed(int selector, int bank, int program, int layer, qint64 now);
    void GroupPrgA_MouseEnter(int selector);
    void GroupPrgA_MouseExit();
    QString hoverText(int selector) const;

    bool sendArmed() const { return m_armed; }
    qint64 sendDue() const { return m_due; }
    // Sends when the armed delay has run out by now.
    void tick(qint64 now);
    // The delayed send itself: the edit program as one dump, then the locks.
    void TimerSend_Action();

    // A copy of the edit program into the library under its own category.
    void addToLibrary();

    // "U0 000" .. "F9 999".
    static QString bankProg(int bank, int program);
    static QString layerName(int layer);

signals:
    void statusChanged(const QString &text);
    // The voice pick moved another selector to its program.
    void selectorMoved(int selector);
    void hintHidden();
    // After a send: the knobs show the table's values again.
    void sendDone();

private:
    void applyGroup(int selector);
    void setStatus(const QString &text);
    void restore(int byte, int value);

    bool m_armed = false;
    qint64 m_due = 0;
};
