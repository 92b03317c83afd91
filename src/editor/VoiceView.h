#pragma once

#include <QWidget>

#include <array>
#include <map>

class ArpSurf;
class ArpVel;
class EnvClass;
class Group_Class;
class StatusLabel;

// The voice panel: the sixteen voice group panels on a grid of six rows of
// 98 pixels, and the two envelope graphs inside panels 3 and 12.
class EditACon : public QWidget {
    Q_OBJECT

public:
    explicit EditACon(QWidget *parent);

    // Labels for a sent and a received parameter message; nothing shows them.
    StatusLabel *StatT = nullptr;
    StatusLabel *StatR = nullptr;
    // Compact step controls: a click opens or closes the arpeggiator editor.
    // They stay hidden, out of sight to the left.
    ArpSurf *Arp_Surf = nullptr;
    ArpVel *Arp_Vel = nullptr;

    std::array<int, 29> gLeft {};
    std::array<int, 29> gTop {};

    // Group panel by group number (1-16, 21, 22), or nullptr.
    Group_Class *ParGroupA(int group) const;
    // Envelope graph 3 or 12, or nullptr.
    EnvClass *EnvA(int group) const;

    void setBounds(int left, int top, int width, int height);
    void ArrangeVoice(int displayIndex);
    void SetEnvelopesVCA();
    void SetEnvelopesFLT();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setEnvelope(EnvClass *graph, int attack, int decay, int sustain, int release);

    std::map<int, Group_Class *> m_groups;
    EnvClass *m_envelope3 = nullptr;
    EnvClass *m_envelope12 = nullptr;
};
