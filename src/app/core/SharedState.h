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
namespace SharedState {

constexpr int BankRows = 11;     // banks 0-9 and the sound mutator's row 10
constexpr int ProgramsPerBank = 100;

using BankStore = std::array<std::array<ProgramRef, ProgramsPerBank>, BankRows>;

extern ProgramRef EditBuffer;       // the edit buffer; created once at start-up, never replaced
extern BankStore BankPrograms;        // [bank 0-10][program 0-99]
extern BankStore TransmitCopy;        // transmit staging copy (banks 0-9 used)
extern std::vector<ProgramRef> CopiedPrograms;
extern int CopiedProgramCount;
extern std::vector<ProgramRef> DraggedPrograms;
extern std::array<ProgramRef, 100> GeneratorOffspring;   // the sound generator's offspring
extern std::vector<ProgramRef> KeptOffspring;      // the sound mutator's kept offspring
extern int KeptOffspringCount;
extern QByteArray CopiedLayer;     // the layer clipboard
extern ProgramRef CopiedSequencer;
extern ProgramRef CopiedArp;
extern ProgramRef CopiedFilter;
extern std::shared_ptr<StepSequence> EditSequence;
extern QByteArray OutgoingSysex;
extern int MessageAnswer;              // button of the last message box: 0 Cancel, 1 OK, 2 No
extern bool offline;
extern bool LiveEdit;

// Window flags and values kept between openings.
extern bool ArpEditorShown;
extern int SidePanelWidth;
extern int VoiceScrollTop;
extern bool VoiceScrollShown;
extern bool XYPadShown;
extern std::array<int, 51> WindowTransparency;
extern int MainWindowOpened;
extern int SplitPointOpen;
extern int GeneratorShown;
extern int SnapshotsOpened;
extern int ReceiveSpeed;
extern int TransmitSpeed;
extern bool BankDataWritten;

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
