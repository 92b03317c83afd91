#pragma once

#include <QString>

class SoundGenerator;

// The morph of the morpher view: the 101 steps between two programs of the
// bank store and the step last sent to the instrument's edit buffer.
class MorpherModel {
public:
    explicit MorpherModel(SoundGenerator &engine) : m_engine(engine) {}

    // The step last sent; -1 right after the steps were recomputed.
    int SlidTag = 0;

    // "450  <name>": the program number, two blanks, the trimmed name.
    static QString label(int bank, int program);
    // Copies both programs into the engine and recomputes the steps with the
    // exclusions as they stand; false (nothing changed) for an empty slot.
    bool setPrograms(int bankA, int programA, int bankB, int programB);
    // Sends the step when it differs from the one last sent; true when sent.
    bool qSv_Change(int value);

private:
    SoundGenerator &m_engine;
};
