#pragma once

#include "model/P6_program.h"

#include <QByteArray>

#include <array>
#include <vector>

// Program stores, clipboards and the flags that several windows share.
namespace Declaration_Module {

constexpr int BankRows = 11;     // banks 0-9 and the sound mutator's row 10
constexpr int ProgramsPerBank = 100;

using BankStore = std::array<std::array<ProgramRef, ProgramsPerBank>, BankRows>;

extern ProgramRef EVL_EDIT;       // the edit buffer; created once at start-up, never replaced
extern BankStore EVL_PROG;        // [bank 0-10][program 0-99]
extern BankStore BCK_PROG;        // transmit staging copy (banks 0-9 used)
extern std::vector<ProgramRef> COPY_PRG;
extern int COPY_PROG_COUNT;
extern std::vector<ProgramRef> drag_prg;
extern QByteArray MIDIOutXBuffer;
extern int OKSelect;
extern bool offline;
extern bool LIVEEDIT;

// Window flags and values kept between openings.
extern int Wood_Width;
extern int EditTop;
extern bool EditResize;

}
