#include "support/FileTestState.h"

#include "app/core/Declaration_Module.h"
#include "arp/core/Seq_Module.h"
#include "files/core/FileMessages.h"
#include "files/core/PROG_Lib_Module.h"
#include "librarian/core/QSnapShots.h"
#include "model/P6_program.h"

namespace FileTestState {

QByteArray programData(int seed, int category)
{
    QByteArray data(P6_program::Size, '\0');
    quint32 state = 2654435761u * static_cast<quint32>(seed + 1);
    for (char &byte : data) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    data[P6_program::CategoryByte] = static_cast<char>(category);
    const QByteArray name = QStringLiteral("Program %1").arg(seed).leftJustified(P6_program::NameLength).toLatin1();
    data.replace(P6_program::NameByte, P6_program::NameLength, name);
    return data;
}

void reset()
{
    for (int bank = 0; bank < Declaration_Module::BankRows; ++bank) {
        for (int p = 0; p < Declaration_Module::ProgramsPerBank; ++p) {
            auto program = std::make_shared<P6_program>();
            program->SetData(programData(bank * 100 + p, p % 26));
            Declaration_Module::EVL_PROG[bank][p] = program;
        }
    }
    Declaration_Module::EVL_EDIT = std::make_shared<P6_program>();
    Declaration_Module::EVL_EDIT->SetData(programData(9999, 4));
    PROG_Lib_Module::LIB_SIZE.fill(0);
    for (auto &category : PROG_Lib_Module::LIB_PRG)
        category.clear();
    PROG_Lib_Module::Cur_Cat = 0;
    QSnapShots::SnapPrg.clear();
    QSnapShots::SnapPrgCount = 0;
    for (auto *list : {&Seq_Module::SEQ_COL, &Seq_Module::ARP_COL, &Seq_Module::FLT_COL})
        list->clear();
    Seq_Module::SEQ_COL_count = Seq_Module::ARP_COL_count = Seq_Module::FLT_COL_count = 0;
}

Messages::Messages(int answer) : m_answer(answer)
{
    m_prompts.onTell = [this](const QString &text) { told << text; };
    m_prompts.onAsk = [this](const QString &text, UserInteraction::Buttons) {
        asked << text;
        return static_cast<UserInteraction::Answer>(m_answer);
    };
}

Messages::~Messages() = default;

}
