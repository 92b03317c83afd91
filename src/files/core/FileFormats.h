#pragma once

#include "app/core/SharedState.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Reading and writing the system's files in memory: the framed containers,
// the bank data files, sysex and single-program files, library, snapshot and
// template files. Nothing here opens a dialog.
namespace FileFormats {

// Start and end markers of the framed containers.
inline const QByteArray DataStart = QByteArrayLiteral("Rodor12 Data>");
inline const QByteArray DataEnd = QByteArrayLiteral("<Rodor12 Data");
inline const QByteArray LibraryStart = QByteArrayLiteral("Rodor12 Libr>");
inline const QByteArray LibraryEnd = QByteArrayLiteral("<Rodor12 Libr");
inline const QByteArray SeqTemplatesStart = QByteArrayLiteral("Zar2SeqTempl>");
inline const QByteArray SeqTemplatesEnd = QByteArrayLiteral("<Zar2SeqTempl");
inline const QByteArray ArpTemplatesStart = QByteArrayLiteral("Zar2ArpTempl>");
inline const QByteArray ArpTemplatesEnd = QByteArrayLiteral("<Zar2ArpTempl");
inline const QByteArray FltTemplatesStart = QByteArrayLiteral("Zar2FltTempl>");
inline const QByteArray FltTemplatesEnd = QByteArrayLiteral("<Zar2FltTempl");

constexpr int BankBytes = 102400;           // 100 programs of 1024 bytes
constexpr int AllBanksBodyBytes = 512000;   // five banks

// The dialog globals: the chosen path and the title of the current dialog.
extern QString DialogPath;
extern QString DialogTitle;

// What the user is told of a file in which no program was found.
extern const QString NoProgramsText;

// The messages of the bytes last split (SortSysexFile); every split replaces it.
// The readers release it once used (the bank loader reads it while told).
extern QList<QByteArray> SplitMessages;

// --- Framed containers ---

// The body between the first start marker and the first end marker that
// begins at byte 15 or later (counting from 1); empty when there is none.
QByteArray GET_DATA_FROM_FILE(const QByteArray &startMarker, const QByteArray &endMarker,
                              const QByteArray &bytes);
// Start marker + body + end marker.
QByteArray Frame(const QByteArray &startMarker, const QByteArray &body, const QByteArray &endMarker);
// The `length` bytes of `bytes` from `offset` on (fewer where the bytes end,
// none past the end) without a copy: valid only while `bytes` is unchanged.
QByteArray View(const QByteArray &bytes, qsizetype offset, qsizetype length);

// --- Bank data files ---

void PreLoad_App(const QByteArray &userFile);
void PreLoad_Factory(const QByteArray &factoryFile);
// Reads both data files from the application folder, factory first. A file
// that exists but is unreadable or of the wrong size is kept as a backup
// before the built-in programs are used, and the user is told once.
void LoadDataFiles();
void Load_Synth_Data(const QByteArray &body);
void Load_Synth_Bank_Data(SharedState::BankStore &store, int bank, const QByteArray &bankBytes);
// Five user banks from a user's all-banks file; false (nothing changed)
// unless the file holds five whole banks.
bool Load_Synth_All(const QByteArray &fileBytes);

QByteArray FormatMopho();
QByteArray FormatFactory();
QByteArray Save_Synth_All_Banks();
QByteArray Save_Synth_Factory_Banks();
bool Save_Synth(const QString &path, bool applicationFile);
bool Save_Factory(const QString &path);
bool PreSave_App();
bool PreSave_Factory();

void UpdateBanks(int bank);

// The paths of the two data files in the application folder.
QString UserDataPath();
QString FactoryDataPath();

// --- Sysex and single-program files ---

// Splits the bytes into SplitMessages and returns the count; -1 (and an empty
// list, the user told) for more messages than any file of ours holds. The
// readers empty SplitMessages again once they have used it.
int SortSysexFile(const QByteArray &bytes);
// Sizes a single program file may have: raw data (1024, 1025 bytes) or one
// dump with at most a byte around it (1176-1179 bytes).
bool IsSingleProgramFileSize(qsizetype size);
// Whether a file dropped on the editor holds one program: a raw program file
// of its own type, or a sysex file whose only message is a program or
// edit-buffer dump of the instrument.
bool IsSingleProgramFile(const QString &fileName, const QByteArray &bytes);
// The 100 program dumps of a bank of the bank store, bank byte = bank;
// empty when a program of the bank is not whole.
QByteArray FormatBankDumps(int bank);
// The program of a single program file: 1024 data bytes, or empty.
QByteArray PickSingleProgram(const QByteArray &fileBytes);
// Makes the file's program the edit buffer and sends it; false when the
// bytes hold no program.
bool Load_Program_Single_File(const QByteArray &fileBytes);
bool Load_Program_Single_to_Lib(const QByteArray &fileBytes);
bool Load_LibrarySysex_File(const QByteArray &fileBytes);
// Whether the library import finds a program in the bytes: a whole library
// list of programs, a program dump, or a single program file.
bool HoldsImportablePrograms(const QByteArray &fileBytes);
QByteArray SaveAllBanksasSysexFile();
void LoadSysexFileToBanks(const QByteArray &fileBytes);
void LoadSysexFileToLibrary(const QByteArray &fileBytes);
// Places the split messages of a bank file into the bank by position; false
// (and nothing changed) unless its messages are exactly 100 whole program
// dumps. Bytes outside the messages are not read.
bool LoadBankMessages(const QByteArray &fileBytes, int bank);
QString GetFileName(const QString &path);

// --- Library, snapshot and template files ---

// A library or snapshot file is read only whole: the start marker, whole
// programs, the end marker. Any other bytes add nothing (false), as does a
// list without programs.
bool Load_Library_File(const QByteArray &fileBytes);
// The library file: every library program, categories in ascending order.
QByteArray Save_Library_File();
bool Load_Snap_File(const QByteArray &fileBytes);
// Bytes that carry a library marker but are not one whole list: a library
// or snapshot file that was damaged, refused by the readers above.
bool IsDamagedLibraryFile(const QByteArray &fileBytes);
QByteArray Save_Snap_File();

void Load_Sequencer_Templates(const QByteArray &fileBytes);
void Load_Arp_Templates(const QByteArray &fileBytes);
void Load_Flt_Templates(const QByteArray &fileBytes);
void Load_Sequencer_Templates_Data(const QByteArray &body);
void Load_Arp_Templates_Data(const QByteArray &body);
void Load_Flt_Templates_Data(const QByteArray &body);
QByteArray Save_Sequencer_Templates();
QByteArray Save_Arp_Templates();
QByteArray Save_Flt_Templates();

enum class TemplateFamily { Sequencer, Arp, Filter };

// --- Automatic files of the application folder ---

// "Ra2seqlib.ini", "Zo6arplib.ini", "Zo6fltlib.ini". One that cannot be
// used is moved aside and the user told; one that could not be moved is
// never written.
void LoadTemplateAutomaticFile(TemplateFamily family);
bool SaveTemplateAutomaticFile(TemplateFamily family);

// Forgets the file chosen last and the sysex read last.
void reset();

}
