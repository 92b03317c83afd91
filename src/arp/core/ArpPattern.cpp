/*
 * Keeps the 32 notes and velocities the editor shows and changes them in three ways: single step
 * edits, whole-pattern replacement and the slider gesture. Every stored step emits its shown
 * signal, and with send it also goes through the change path with the byte's NRPN. The gesture
 * takes a snapshot on enter or press. While the thumb moves, each preview is computed from that
 * snapshot. A release commits the steps, re-centres the slider and takes a new snapshot.
 */
#include "arp/core/ArpPattern.h"

#include "model/ParameterTable.h"
#include "model/Program.h"

using namespace ArpSteps;

ArpPattern::ArpPattern(ChangePath path)
    : m_path(std::move(path))
{
}

int ArpPattern::load(const Program &program)
{
    for (int step = 0; step < Steps; ++step) {
        m_notes[step] = program.byteAt(noteByte(step));
        m_velocities[step] = program.byteAt(velocityByte(step));
    }
    emit loaded();
    return viewOffset(m_notes);
}

void ArpPattern::setNote(int step, int note, bool send)
{
    // There is no upper bound: a note of NoNote or more is stored and means no note.
    if (step < 0 || step >= Steps || note < 0 || (send && note == m_notes[step]))
        return;
    storeNote(step, note, send);
}

void ArpPattern::setVelocity(int step, int velocity, bool send)
{
    if (step < 0 || step >= Steps || velocity < 0 || velocity > MaxVelocity
        || (send && velocity == m_velocities[step]))
        return;
    storeVelocity(step, velocity, send);
}

void ArpPattern::clearNote(int step)
{
    setNote(step, NoNote, true);
}

void ArpPattern::storeNote(int step, int note, bool send)
{
    m_notes[step] = note;
    // The change path is optional; without it a sent step is still stored and shown.
    if (send && m_path)
        m_path(noteByte(step), ParameterTable::ParV(noteByte(step)).NRPN, note);
    emit noteShown(step, note);
}

void ArpPattern::storeVelocity(int step, int velocity, bool send)
{
    m_velocities[step] = velocity;
    if (send && m_path)
        m_path(velocityByte(step), ParameterTable::ParV(velocityByte(step)).NRPN, velocity);
    emit velocityShown(step, velocity);
}

void ArpPattern::changeNotes(const Values &notes, bool send)
{
    for (int step = 0; step < Steps; ++step) {
        if (notes[step] >= 0)
            storeNote(step, notes[step], send);
    }
}

void ArpPattern::changeVelocities(const Values &velocities, bool send)
{
    for (int step = 0; step < Steps; ++step) {
        if (velocities[step] >= 0 && velocities[step] <= MaxVelocity)
            storeVelocity(step, velocities[step], send);
    }
}

void ArpPattern::applyChord(int row)
{
    // The root is step 0's current note.
    changeNotes(chord(row, m_notes[0], m_notes), true);
}

void ArpPattern::enterSlider(Slider slider)
{
    m_blocked = false;
    takeSnapshot(slider);
}

void ArpPattern::takeSnapshot(Slider slider)
{
    if (slider == Slider::Velocity) {
        m_snapshot = m_velocities;
        return;
    }
    m_snapshot = m_notes;
    if (slider == Slider::Position)
        m_velocitySnapshot = m_velocities;
}

void ArpPattern::sliderChanged(Slider slider, int value, bool thumbHeld)
{
    // Set while recentre is emitted, so the slider's own move back to neutral is neither previewed
    // nor committed.
    if (m_blocked)
        return;
    // Without the thumb the slider left its neutral value just now, so the
    // shown steps are the ones it moves from.
    if (!thumbHeld)
        takeSnapshot(slider);
    preview(slider, value);
    if (!thumbHeld)
        releaseSlider(slider);
}

void ArpPattern::preview(Slider slider, int value)
{
    switch (slider) {
    case Slider::Position:
        // Position moves notes and velocities together, each from its own snapshot. At value 1,
        // step 0 shows what step 1 held.
        changeNotes(rotated(m_snapshot, value), false);
        changeVelocities(rotated(m_velocitySnapshot, value), false);
        break;
    case Slider::Note:
        // Steps are tested against the current notes but moved from the snapshot, so each preview
        // applies the whole offset since the gesture started.
        changeNotes(transposed(m_notes, m_snapshot, value), false);
        break;
    case Slider::Velocity:
        changeVelocities(velocitiesShifted(m_snapshot, value), false);
        break;
    }
}

void ArpPattern::releaseSlider(Slider slider)
{
    m_blocked = true;
    if (slider != Slider::Velocity)
        changeNotes(m_notes, true);
    if (slider != Slider::Note)
        changeVelocities(m_velocities, true);
    emit recentre(slider, neutral(slider));
    m_blocked = false;
    // The slider stands at neutral over the stored steps: the next move starts from them.
    takeSnapshot(slider);
}
