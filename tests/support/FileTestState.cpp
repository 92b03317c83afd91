/*
 * Builds seeded program data, fills the bank store and edit buffer with it after a fresh reset,
 * and gives tests message boxes that answer by themselves while recording what they said and
 * asked.
 */
#include "support/FileTestState.h"

#include "support/FreshState.h"

#include "app/core/SharedState.h"
#include "model/Program.h"

namespace FileTestState {

QByteArray programData(int seed, int category)
{
    QByteArray data(Program::Size, '\0');
    // Adding one keeps seed 0 from starting the generator at zero; each byte is then the top byte
    // of the next linear congruential state.
    quint32 state = 2654435761u * static_cast<quint32>(seed + 1);
    for (char &byte : data) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    data[Program::CategoryByte] = static_cast<char>(category);
    const QByteArray name = QStringLiteral("Program %1").arg(seed).leftJustified(Program::NameLength).toLatin1();
    data.replace(Program::NameByte, Program::NameLength, name);
    return data;
}

void reset()
{
    FreshState::reset();
    for (int bank = 0; bank < SharedState::BankRows; ++bank) {
        for (int p = 0; p < SharedState::ProgramsPerBank; ++p) {
            auto program = std::make_shared<Program>();
            // Seeds bank*100+p differ for every slot, and categories cycle 0-25, so program 27
            // gets category 1.
            program->SetData(programData(bank * 100 + p, p % 26));
            SharedState::BankPrograms[bank][p] = program;
        }
    }
    SharedState::EditBuffer = std::make_shared<Program>();
    SharedState::EditBuffer->SetData(programData(9999, 4));
}

Messages::Messages(int answer) : m_answer(answer)
{
    m_prompts.onTell = [this](const QString &text) { told << text; };
    m_prompts.onAsk = [this](const QString &text, UserInteraction::Buttons) {
        asked << text;
        // The answer is read at each question, so setAnswer changes later replies; the buttons
        // offered are ignored.
        return static_cast<UserInteraction::Answer>(m_answer);
    };
}

Messages::~Messages() = default;

}
