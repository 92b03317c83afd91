#pragma once

// What every fuzz target needs: a Qt application, silent messages, a bank
// store of whole programs, and a trap that libFuzzer reports as a crash.

#include "app/core/SharedState.h"
#include "ui/core/UserInteraction.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace FuzzSupport {

inline void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// Says nothing and answers every question of the system's box with one button.
class SilentUser final : public UserInteraction {
public:
    Answer answer = Cancel;
    void tell(const QString &) override {}
    void tellPlatform(const QString &) override {}
    Answer ask(const QString &, Buttons) override { return answer; }
    void closeQuestion(const QString &, Answer) override {}
    bool askYesNo(const QString &) override { return false; }
    QString chooseFile(const FileRequest &) override { return QString(); }
    int popUpMenu(const MenuRequest &) override { return -1; }
};

inline SilentUser &silentUser()
{
    static SilentUser user;
    return user;
}

// A Qt application that lives as long as the fuzzer; nothing is said to anyone.
inline void startApplication(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    UserInteraction::install(&silentUser());
}

inline ProgramRef newProgram(char fill)
{
    auto program = std::make_shared<Program>();
    program->Data = QByteArray(Program::Size, fill);
    return program;
}

inline void fillBankStore(char fill)
{
    for (auto &bank : SharedState::BankPrograms)
        for (ProgramRef &program : bank)
            program = newProgram(fill);
}

}
