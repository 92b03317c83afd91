#pragma once

#include "support/ExpectedPrompts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Shared state for the file tests: programs made up on the spot, a fresh
// bank store and library, and message boxes that answer by themselves.
namespace FileTestState {

// A whole program of varied bytes with the given category byte.
QByteArray programData(int seed, int category);

// Every bank 0-9 filled with made-up programs; the library, snapshots and
// template lists emptied; the edit buffer a fresh program.
void reset();

// Collects every message told to the user; answers questions with the
// given button (0 Cancel, 1 OK, 2 No) and records their texts.
class Messages {
public:
    explicit Messages(int answer = 1);
    ~Messages();
    Messages(const Messages &) = delete;
    Messages &operator=(const Messages &) = delete;

    void setAnswer(int answer) { m_answer = answer; }
    QStringList told;
    QStringList asked;

private:
    ExpectedPrompts m_prompts;
    int m_answer;
};

}
