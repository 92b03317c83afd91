/*
 * Holds the editor's current track and step selection as globals. SetCurTrack refreshes an open
 * editor's track buttons and tracks.
 */
#include "sequencer/editor/CurrentTrack.h"

#include "sequencer/editor/PolySequencerWindow.h"
#include "sequencer/editor/SequencerEditor.h"
#include "ui/Pictures.h"

#include <QPainter>

namespace CurrentTrack {

int TrackIndex = 0;
std::array<bool, 65> SelectedSteps {};

void SetCurTrack(int track)
{
    TrackIndex = track;
    if (PolySequencerWindow *window = PolySequencerWindow::existing()) {
        window->SeqPE->SetCurTrackButtons();
        window->SeqPE->SetTracks();
    }
}

void MakeBackGround(QPainter &g, int width, int height)
{
    const QPixmap &tile = Pictures::ParGBack();
    // The loops run to the edge itself, so a clipped last tile covers any remainder; for example,
    // width 654 draws tiles up to x = 600.
    for (int x = 0; x <= width; x += 100) {
        for (int y = 0; y <= height; y += 100)
            g.drawPixmap(x, y, tile, 0, 0, 100, 100);
    }
}

}
