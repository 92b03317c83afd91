#pragma once

#include <QWidget>

#include <array>
#include <map>

class ArpNoteGrid;
class ArpVelocityStrip;
class EnvelopeGraph;
class ParameterGroupPanel;
class StatusLabel;

// The voice panel: the sixteen voice group panels on a grid of six rows of
// 98 pixels, and the two envelope graphs inside panels 3 and 12.
class VoiceView : public QWidget {
    Q_OBJECT

public:
    explicit VoiceView(QWidget *parent);

    // Labels for a sent and a received parameter message; nothing shows them.
    StatusLabel *StatT = nullptr;
    StatusLabel *StatR = nullptr;
    // Compact step controls: a click opens or closes the arpeggiator editor.
    // They stay hidden, out of sight to the left.
    ArpNoteGrid *Arp_Surf = nullptr;
    ArpVelocityStrip *Arp_Vel = nullptr;

    std::array<int, 29> gLeft {};
    std::array<int, 29> gTop {};

    // Group panel by group number (1-16, 21, 22), or nullptr.
    ParameterGroupPanel *ParGroupA(int group) const;
    // Envelope graph 3 or 12, or nullptr.
    EnvelopeGraph *EnvA(int group) const;

    void setBounds(int left, int top, int width, int height);
    void ArrangeVoice(int displayIndex);
    void SetEnvelopesVCA();
    void SetEnvelopesFLT();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setEnvelope(EnvelopeGraph *graph, int attack, int decay, int sustain, int release);

    std::map<int, ParameterGroupPanel *> m_groups;
    EnvelopeGraph *m_envelope3 = nullptr;
    EnvelopeGraph *m_envelope12 = nullptr;
};
