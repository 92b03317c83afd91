#pragma once

// What every fuzz target needs: a Qt application, silent messages, a bank
// store of whole programs, and a trap that libFuzzer reports as a crash.

#include "app/core/Declaration_Module.h"
#include "files/core/FileMessages.h"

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

// A Qt application that lives as long as the fuzzer; file messages go nowhere.
inline void startApplication(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    FileMessages::setTellHook([](const QString &) {});
}

inline ProgramRef newProgram(char fill)
{
    auto program = std::make_shared<P6_program>();
    program->Data = QByteArray(P6_program::Size, fill);
    return program;
}

inline void fillBankStore(char fill)
{
    for (auto &bank : Declaration_Module::EVL_PROG)
        for (ProgramRef &program : bank)
            program = newProgram(fill);
}

}
