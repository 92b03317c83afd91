/*
 * Defines the shared stores and flags: the programs start default-constructed, Wood_Width starts
 * at 33, and every other value starts at zero, false or empty.
 */
#include "app/core/Declaration_Module.h"

namespace Declaration_Module {

ProgramRef EVL_EDIT;
BankStore EVL_PROG;
BankStore BCK_PROG;
std::vector<ProgramRef> COPY_PRG;
int COPY_PROG_COUNT = 0;
std::vector<ProgramRef> drag_prg;
QByteArray MIDIOutXBuffer;
int OKSelect = 0;
bool offline = false;
bool LIVEEDIT = false;
int Wood_Width = 33;
int EditTop = 0;
bool EditResize = false;

}
