/*
 * Holds group panels 1 to 16, 21 and 22, two envelope graphs, the arpeggiator grid and velocity
 * strip, and two status labels. All of them are created once in the constructor, and several start
 * hidden or off-screen. ArrangeVoice places panels 1 to 16 on a fixed grid of six rows 98 pixels
 * apart, shifted by the side scroller's offset while it is shown, and hides any panel whose left
 * edge lies beyond the view's width. It also lays the envelope graphs over groups 12 and 3 when
 * those are visible, loading their values from the edit buffer. A dropped local file is passed on
 * only when its size is that of one program.
 */
#include "editor/VoiceView.h"

#include "app/core/SharedState.h"
#include "arp/ArpNoteGrid.h"
#include "arp/ArpVelocityStrip.h"
#include "controls/EnvelopeGraph.h"
#include "editor/MainWindow.h"
#include "editor/ParameterGroupPanel.h"
#include "editor/StatusLabel.h"
#include "editor/core/GroupClipboards.h"
#include "files/FileOperations.h"
#include "files/core/FileFormats.h"
#include "model/ParameterTable.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>

namespace {

// A panel's group, its row counted from 0, and its left edge.
struct GridPlace {
    int group;
    int row;
    int x;
};

// Each row's panels stand edge to edge from x 4 to x 1004.
constexpr GridPlace grid[] = {
    {1, 0, 4},   {4, 0, 442},  {10, 0, 622}, {2, 1, 4},   {11, 1, 622}, {6, 2, 4},
    {5, 2, 344}, {12, 2, 442}, {13, 3, 4},   {3, 3, 344}, {7, 4, 4},    {16, 4, 572},
    {14, 4, 756}, {9, 5, 4},   {8, 5, 390},  {15, 5, 756},
};
constexpr int RowHeight = 98;
constexpr int HiddenArpLeft = -500;

// Creation order of the panels; a later one lies over an earlier one.
constexpr int creationOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 10, 15, 16, 21, 22};

// An envelope graph over the given bytes (attack, decay, sustain, release)
// and their NRPN numbers; hidden until the voice view is arranged.
StatusLabel *makeStatusLabel(QWidget *parent, const QRect &place)
{
    auto *label = new StatusLabel(parent);
    label->TextFont = QStringLiteral("System");
    label->setGeometry(place);
    label->hide();
    return label;
}

EnvelopeGraph *makeEnvelope(QWidget *parent, const std::array<int, 4> &bytes, const std::array<int, 4> &nrpns)
{
    auto *graph = new EnvelopeGraph(parent);
    graph->Initialize(10, 10, 200, 58, 3, true, true);
    graph->PaintMeP();
    graph->InitializePar(bytes[0], bytes[1], bytes[2], bytes[3]);
    graph->InitializeNR(nrpns[0], nrpns[1], nrpns[2], nrpns[3]);
    graph->hide();
    return graph;
}

}

VoiceView::VoiceView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EdP"));
    setAcceptDrops(true);
    for (int group : creationOrder) {
        auto *panel = new ParameterGroupPanel(group, this);
        m_groups[group] = panel;
        // Panels 21 and 22 start above the top edge; ArrangeVoice's loop places only groups 1 to
        // 16.
        if (group == 21)
            panel->move(403, -30);
        else if (group == 22)
            panel->move(20, -21);
    }
    Arp_Surf = new ArpNoteGrid(this);
    Arp_Surf->EditOn = true;
    Arp_Surf->Rows = 60;
    Arp_Surf->Offset = 32;
    // The arpeggiator widgets start hidden, 500 pixels left of the view.
    Arp_Surf->setGeometry(HiddenArpLeft, -21, 42, 10);
    Arp_Surf->hide();
    Arp_Vel = new ArpVelocityStrip(this);
    Arp_Vel->EditOn = true;
    Arp_Vel->setGeometry(HiddenArpLeft, -29, 30, 12);
    Arp_Vel->hide();
    // The filter envelope uses the odd bytes 35 to 41 and NRPNs 78 to 81; the VCA envelope uses
    // the even bytes 36 to 42 and NRPNs 67 to 70.
    m_envelope12 = makeEnvelope(this, {35, 37, 39, 41}, {78, 79, 80, 81});
    m_envelope3 = makeEnvelope(this, {36, 38, 40, 42}, {67, 68, 69, 70});
    // Raised after the envelopes were created, so group 16 lies above them and the other panels.
    m_groups[16]->raise();
    StatT = makeStatusLabel(this, QRect(-33, 429, 21, 32));
    StatR = makeStatusLabel(this, QRect(-33, 384, 26, 33));
}

ParameterGroupPanel *VoiceView::ParGroupA(int group) const
{
    const auto found = m_groups.find(group);
    return found == m_groups.end() ? nullptr : found->second;
}

EnvelopeGraph *VoiceView::EnvA(int group) const
{
    // Group 3 gives the VCA graph, group 12 the filter graph, and any other group nullptr.
    return group == 3 ? m_envelope3 : group == 12 ? m_envelope12 : nullptr;
}

void VoiceView::setBounds(int left, int top, int width, int height)
{
    // Moves or resizes only on a real change; a negative height becomes 0.
    if (x() != left || y() != top)
        move(left, top);
    if (this->width() != width || this->height() != height)
        resize(width, std::max(0, height));
}

void VoiceView::ArrangeVoice(int displayIndex)
{
    ParameterTable::ArrangementIndex = displayIndex;
    // With the scroller at 2 the offset is -196, so a row-3 panel lands at -196 + 294 = 98.
    const int top = SharedState::VoiceScrollShown ? SharedState::VoiceScrollTop : 0;
    for (const GridPlace &place : grid) {
        gLeft[place.group] = place.x;
        gTop[place.group] = top + RowHeight * place.row;
    }
    // Group 22 gets a place, but the loop below places only groups 1 to 16.
    gLeft[22] = 4;
    gTop[22] = top + 20;
    m_envelope12->hide();
    m_envelope3->hide();
    const int available = width();
    for (int group = 1; group <= 16; ++group) {
        ParameterGroupPanel *panel = m_groups[group];
        // With a width of 700, groups 14 and 15 at x 756 are hidden, while those at 622 stay
        // shown.
        if (gLeft[group] > available)
            panel->HideMe();
        else
            panel->ShowMe();
        panel->setPosition(gLeft[group], gTop[group]);
    }
    if (m_groups[12]->isVisible) {
        // Each graph is placed relative to its panel's stored place, then raised above the panels.
        m_envelope12->setBounds(m_groups[12]->mLeft + 326, m_groups[12]->mTop + 13, 218, 80);
        m_envelope12->show();
        m_envelope12->raise();
        SetEnvelopesFLT();
    }
    if (m_groups[3]->isVisible) {
        m_envelope3->setBounds(m_groups[3]->mLeft + 424, m_groups[3]->mTop + 13, 218, 80);
        m_envelope3->show();
        m_envelope3->raise();
        SetEnvelopesVCA();
    }
    MainWindow::repaintFrameAfterArrangement();
}

void VoiceView::setEnvelope(EnvelopeGraph *graph, int attack, int decay, int sustain, int release)
{
    const Program *edit = SharedState::EditBuffer.get();
    // Without an edit buffer the graph keeps its earlier values.
    if (!edit)
        return;
    graph->SetValueS(edit->byteAt(attack), edit->byteAt(decay), edit->byteAt(sustain), edit->byteAt(release));
}

void VoiceView::SetEnvelopesVCA()
{
    setEnvelope(m_envelope3, 36, 38, 40, 42);
}

void VoiceView::SetEnvelopesFLT()
{
    setEnvelope(m_envelope12, 35, 37, 39, 41);
}

void VoiceView::dragEnterEvent(QDragEnterEvent *event)
{
    // Any drag carrying URLs is accepted; dropEvent does the checks.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void VoiceView::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first URL is looked at, and it must be a local file.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    // Only a single program is taken here; anything else is never read.
    const QString path = urls.first().toLocalFile();
    if (FileFormats::IsSingleProgramFileSize(QFileInfo(path).size()))
        FileOperations::Drop_File(path, QStringLiteral("ProgEdit"), 0);
}
