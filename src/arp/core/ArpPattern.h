#pragma once

#include "arp/core/ArpSteps.h"

#include <QObject>

#include <functional>

class Program;

// The arpeggiator editor's steps: the notes and velocities it shows, the
// step edits that store them in the edit buffer and send them, and the
// adjust sliders' gesture (snapshot, preview, commit).
//
// Nothing here talks to MIDI itself: every stored step goes through the
// change path given at construction, with the byte's NRPN from the
// parameter table.
class ArpPattern : public QObject {
    Q_OBJECT

public:
    using Slider = ArpSteps::Slider;
    // Stores the value in the byte of the edit buffer and sends it under the NRPN.
    using ChangePath = std::function<void(int byte, int nrpn, int value)>;

    explicit ArpPattern(ChangePath path);

    const ArpSteps::Values &notes() const { return m_notes; }
    const ArpSteps::Values &velocities() const { return m_velocities; }

    // Takes the 32 steps from the program without storing or sending
    // anything; the answer is the lowest note the view should show.
    int load(const Program &program);

    // One step. With send the value goes out only when it differs from the
    // shown one; without it the value is only shown. Notes below 0 and
    // velocities outside 0-127 are ignored; a note of 128 or more is no note.
    void setNote(int step, int note, bool send);
    void setVelocity(int step, int velocity, bool send);
    // The step's note becomes no note.
    void clearNote(int step);

    // Every step, shown only or stored and sent (also when unchanged).
    void changeNotes(const ArpSteps::Values &notes, bool send);
    void changeVelocities(const ArpSteps::Values &velocities, bool send);

    // Fills the notes with the chord of a row of the chord list on step 0's
    // note, and sends all 32.
    void applyChord(int row);

    // The slider gesture: entering or pressing a slider takes the snapshot;
    // each change while the thumb is held previews the steps; releasing the
    // thumb stores and sends them and re-centres the slider. A change made
    // without the thumb (arrows, track, wheel) is committed at once.
    void enterSlider(Slider slider);
    void sliderChanged(Slider slider, int value, bool thumbHeld);
    void releaseSlider(Slider slider);

signals:
    // Every step was replaced by load.
    void loaded();
    // One step was stored (shown, and with send also sent).
    void noteShown(int step, int note);
    void velocityShown(int step, int velocity);
    // The slider must return to its neutral value.
    void recentre(ArpSteps::Slider slider, int value);

private:
    void storeNote(int step, int note, bool send);
    void storeVelocity(int step, int velocity, bool send);
    void takeSnapshot(Slider slider);
    void preview(Slider slider, int value);

    ChangePath m_path;
    ArpSteps::Values m_notes {};
    ArpSteps::Values m_velocities {};
    ArpSteps::Values m_snapshot {};
    ArpSteps::Values m_velocitySnapshot {};
    bool m_blocked = false;
};
