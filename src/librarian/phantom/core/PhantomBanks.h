#pragma once

#include "model/Program.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

// The Phantom banks: 100 bank places of 100 program slots kept as bank files
// on disk. One bank at a time is shown and worked on; the bank list holds the
// file of each place and is stored in "ra2phan.ini".
namespace PhantomBanks {

constexpr int Banks = 100;
constexpr int Slots = 100;
constexpr int BankFileBytes = 117800; // 100 program dumps of 1178 bytes

using PhantomStore = std::array<std::array<ProgramRef, Slots>, Banks>;

extern PhantomStore PhantomPrograms;                   // [bank place][slot]; every slot holds a program
extern int ShownBank;                      // the shown bank
extern int CurrentSlot;                      // the current slot of the shown bank
extern int PreviousPhantomBank;                     // the bank shown before a switch; -1 none yet
extern std::array<bool, Banks> PhantomBankChanged;
extern QString PhantomPath;                  // the shown bank's file; always its bank-list path
extern std::array<QString, Banks> BankPaths; // the bank list's paths; empty for a place without file
// The bank's slots came whole from its file or were written to it: only
// then may a save of its changes replace that file.
extern std::array<bool, Banks> WholeFromFile;

// The Save As dialog for a bank file: the chosen path, empty after a
// cancel. Installed by the window layer; without it a bank that has no
// file to go back to cannot be saved.
inline std::function<QString()> chooseBankFile;

// The windows follow the store through these signals.
class Events : public QObject {
    Q_OBJECT
public:
    static Events &instance();
signals:
    void bankRowChanged(int bank);
    void programRowChanged(int slot);
    void programListChanged();
    // A switch was cancelled: the bank list selects this row again.
    void bankRowSelected(int bank);
};

// Back to the start of a run: every slot empty, no paths, nothing shown.
void reset();

QString BankListFile();   // "ra2phan.ini" in the application folder

void ChangePhanBank(int bank);
// The save question for the bank's changes (Yes, No, Cancel); Yes writes the
// bank to the shown file, or through the Save As dialog when the bank did
// not come whole from a file. False, the changes kept, on Cancel, a
// cancelled Save As or when the file could not be written (the user told).
bool AskSaveChanges(int bank);
// Before the shown bank is replaced: the save question when it has changes.
bool MayReplaceShownBank();
// The quit asks the save question when the shown bank has changes; false
// keeps the program running. After a failed save the user chooses.
bool MayQuit();
void Display_Phantom(int bank);
// False (the user told, nothing changed) when the bytes hold fewer than 100
// messages or no program dump.
bool Load_Phantom_Bank(int bank, const QByteArray &bytes, const QString &path);
// Whether a slot of the bank holds a valid program.
bool HoldsPrograms(int bank);
// The bank file contents, empty slots first filled with the init program;
// empty (the user told) when the bank holds no valid program.
QByteArray Save_Phantom_Bank(int bank);
// Writes the bank to the file atomically; the modified flag is cleared only
// when the file was written.
bool WritePhantomBank(int bank, const QString &path);
void ClearPhantomBank(int bank);
void InstertInitialPrograms();
void LoadFromBankToPhantom(int instrumentBank, int bank);

// A bank's slots and flags, kept to be put back when a replacement is called off.
struct KeptBank {
    std::array<ProgramRef, Slots> programs;
    bool changed = false;
    bool whole = false;
};
KeptBank KeepBank(int bank);
void RestoreBank(int bank, const KeptBank &kept);
// Queues the 100 dumps for the instrument bank and sets the transfer job;
// false (the user told, nothing queued) when a slot is empty.
bool DumpPhantomBank(int instrumentBank, int bank);
void LogPhantomPath(const QString &path, int bank);
void ReadWritePHAN(const QString &mode);

// Changes of the shown bank: the program is put into the current slot (a
// copy), the modified flag is set.
void StoreInCurrent(const Program &program);
// A drop: StoreInCurrent, then the current slot moves to the next slot when
// that one is empty.
void DropInCurrent(const Program &program);
void SetCategory(int slot, int category);
// The in-place rename: the first 16 characters, blank-padded, plus 4 blanks.
void RenameInPlace(int slot, const QString &text);
// Pastes the programs from the current slot on; those past slot 99 are left out.
void PasteFromCurrent(const std::vector<ProgramRef> &programs, int count);
void InitializeCurrent();
// The kept offspring from the current slot on; false when there are none.
bool LoadOffspring(const std::vector<ProgramRef> &kids, int count);

// Whether the shown bank has unsaved changes, and the question asked then.
bool ShownBankChanged();
QString SaveQuestion();

}
