#pragma once

#include "model/Program.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class StepSequence;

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
extern std::array<ProgramRef, 100> MW_Kid;   // the sound generator's offspring
extern std::vector<ProgramRef> TopKids;      // the sound mutator's kept offspring
extern int TopKidsCount;
extern QByteArray COPY_Layer;     // the layer clipboard
extern ProgramRef SEQ_COPY;
extern ProgramRef ARP_COPY;
extern ProgramRef FLT_COPY;
extern std::shared_ptr<StepSequence> EVL_SEQ;
extern QByteArray MIDIOutXBuffer;
extern int OKSelect;              // button of the last message box: 0 Cancel, 1 OK, 2 No
extern bool offline;
extern bool LIVEEDIT;

// Window flags and values kept between openings.
extern bool ArpEdit_ON;
extern int Wood_Width;
extern int EditTop;
extern bool EditResize;
extern bool MousePad_ON;
extern std::array<int, 51> TransPar;
extern int Win_Main;
extern int Win_split;
extern int Win_GENE;
extern int Win_Open_SN;
extern int TimeIntRP;
extern int TimeIntTP;
extern bool BULL;

// File names of the application folder.
QString INI_File_Name();
QString MIDI_File_Name();
QString PREF_File_Name();
QString Data_User_File_Name();
QString Data_Factory_File_Name();

// The main settings file ("R" read, "W" write; other modes do nothing).
void ReadWriteIni(const QString &mode);
// The MIDI settings file, read and written by the MIDI layer's opening and closing.
void ReadWriteMIDI(const QString &mode);

QString FormatPrg(int bank, int program);
QString FormatBank(int bank);
int AssertSize(int value, int low, int high);
QString AssertString(const QString &text, int length);
QStringList GetCredits();

// Every value above back to its start value; the edit buffer becomes a
// zeroed program and every store slot empty.
void reset();

}
