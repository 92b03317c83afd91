/*
 * Keeps the ten banks of SharedState::BankPrograms in step with two framed data files in the
 * application folder: the user file holds banks 0-4 and the factory file holds banks 5-9. Loading
 * unframes a file and falls back to the built-in body unless the body is exactly 512000 bytes. It
 * then cuts the body into five 102400-byte banks, fills each with new program objects and emits
 * FileEvents::bankChanged. Saving joins the programs of five banks and frames them, then writes
 * only a whole set; a successful write sets SharedState::BankDataWritten. At quit the PreSave
 * functions skip a file that WholeFile kept in place.
 */
#include "files/core/FileFormats.h"

#include "app/core/AppFolders.h"
#include "app/core/TextResources.h"
#include "files/core/DamagedFiles.h"
#include "files/core/FileEvents.h"
#include "files/core/FileMessages.h"
#include "files/core/WholeFile.h"

#include <QStringList>

namespace FileFormats {

namespace {

// The first bank of each file's five: 0 for the user file, 5 for the factory file.
constexpr int UserBanks = 0;
constexpr int FactoryBanks = 5;
constexpr int BanksPerFile = 5;

// Both preloads fall back to this one built-in body, so after a fallback the factory banks hold
// the same programs as the user banks.
QByteArray defaultBody()
{
    return GET_DATA_FROM_FILE(DataStart, DataEnd, TextResources::vi6d_user());
}

// Five banks from a data file's bytes, or from the built-in programs when
// the file holds no whole set.
void preload(const QByteArray &fileBytes, int firstBank)
{
    QByteArray body = GET_DATA_FROM_FILE(DataStart, DataEnd, fileBytes);
    // Any other size, including the empty body of a missing file, swaps in the whole built-in set;
    // a partial set is never mixed with built-in banks.
    if (body.size() != AllBanksBodyBytes)
        body = defaultBody();
    // Bank i is cut from body offset 102400*i, so for firstBank 5 and i 2, bank 7 comes from
    // offset 204800.
    for (int i = 0; i < BanksPerFile; ++i)
        Load_Synth_Bank_Data(SharedState::BankPrograms, firstBank + i, View(body, BankBytes * i, BankBytes));
}

// New program objects for a bank. Every slot holds a whole program: where
// the bytes end, the init program.
void fillBank(SharedState::BankStore &store, int bank, const QByteArray &bankBytes)
{
    for (int p = 0; p < SharedState::ProgramsPerBank; ++p) {
        auto program = std::make_shared<Program>();
        if (!program->SetData(View(bankBytes, Program::Size * p, Program::Size)))
            program->INITIALIZE();
        // Each slot gets a new object; an old program lives on only where something else still
        // holds it.
        store[bank][p] = std::move(program);
    }
}

QByteArray formatBanks(int firstBank)
{
    QByteArray records;
    records.reserve(AllBanksBodyBytes);
    for (int bank = firstBank; bank < firstBank + BanksPerFile; ++bank) {
        for (const ProgramRef &program : SharedState::BankPrograms[bank]) {
            // An empty slot is skipped, so the result comes up short and isWholeSet refuses to
            // write it.
            if (program)
                records += program->Data;
        }
    }
    return records;
}

// Banks that were never loaded (or lost a program) are not written: the
// file on disk would otherwise lose programs it holds.
bool isWholeSet(const QByteArray &file)
{
    // With 13-byte markers that is 512000 + 13 + 13 = 512026 bytes; only the total length is
    // checked.
    return file.size() == AllBanksBodyBytes + DataStart.size() + DataEnd.size();
}

// Reads one data file; one that exists but cannot be used is moved aside.
// The returned text tells the user what happened to it (empty when fine).
QString readDataFile(const QString &path, QByteArray &bytes)
{
    // The check is the size test preload applies, so a non-empty file accepted here is not
    // replaced by the built-in programs.
    const DamagedFiles::Read read = DamagedFiles::read(path, FileLimits::AllBanks, [](const QByteArray &file) {
        return GET_DATA_FROM_FILE(DataStart, DataEnd, file).size() == AllBanksBodyBytes;
    });
    bytes = read.bytes;
    return read.problem;
}

}

QString UserDataPath()
{
    return AppFolders::applicationFolder() + QLatin1Char('/') + SharedState::Data_User_File_Name();
}

QString FactoryDataPath()
{
    return AppFolders::applicationFolder() + QLatin1Char('/') + SharedState::Data_Factory_File_Name();
}

void PreLoad_App(const QByteArray &userFile)
{
    preload(userFile, UserBanks);
}

void PreLoad_Factory(const QByteArray &factoryFile)
{
    preload(factoryFile, FactoryBanks);
}

void LoadDataFiles()
{
    QByteArray factory;
    QByteArray user;
    QStringList problems;
    // The factory file is read first; empty texts from files that were fine are dropped, so the
    // user gets one message for both.
    problems << readDataFile(FactoryDataPath(), factory)
             << readDataFile(UserDataPath(), user);
    problems.removeAll(QString());
    PreLoad_Factory(factory);
    PreLoad_App(user);
    if (!problems.isEmpty())
        FileMessages::tell(problems.join(QLatin1Char('\n')) +
                           QStringLiteral("\nThe built-in programs were loaded instead."));
}

void Load_Synth_Bank_Data(SharedState::BankStore &store, int bank, const QByteArray &bankBytes)
{
    fillBank(store, bank, bankBytes);
    UpdateBanks(bank);
}

void Load_Synth_Data(const QByteArray &body)
{
    // All five banks are filled before any bankChanged, so a listener of bank 0 already finds the
    // other new banks in the store.
    for (int bank = 0; bank < BanksPerFile; ++bank)
        fillBank(SharedState::BankPrograms, bank, View(body, BankBytes * bank, BankBytes));
    for (int bank = 0; bank < BanksPerFile; ++bank)
        UpdateBanks(bank);
}

bool Load_Synth_All(const QByteArray &fileBytes)
{
    const QByteArray body = GET_DATA_FROM_FILE(DataStart, DataEnd, fileBytes);
    if (body.size() != AllBanksBodyBytes)
        return false;
    Load_Synth_Data(body);
    // The banks stay loaded whatever the answer; only answer 1 (OK) asks for the send.
    if (FileMessages::ask(QStringLiteral("Send Programs 000-499 to Zevivav~6?"), false, true, true) == 1)
        emit FileEvents::instance().transmitAllUserRequested();
    return true;
}

QByteArray FormatMopho()
{
    return formatBanks(UserBanks);
}

QByteArray FormatFactory()
{
    return formatBanks(FactoryBanks);
}

QByteArray Save_Synth_All_Banks()
{
    return Frame(DataStart, FormatMopho(), DataEnd);
}

QByteArray Save_Synth_Factory_Banks()
{
    return Frame(DataStart, FormatFactory(), DataEnd);
}

bool Save_Synth(const QString &path, bool applicationFile)
{
    const QByteArray file = Save_Synth_All_Banks();
    // A short set is never written, which keeps the programs the file on disk holds.
    if (!isWholeSet(file))
        return false;
    // WholeFile::Save_Settings for the application's data file, WholeFile::Save_File otherwise.
    const bool written = applicationFile ? WholeFile::Save_Settings(path, file) : WholeFile::Save_File(path, file);
    if (written)
        SharedState::BankDataWritten = true;
    return written;
}

bool Save_Factory(const QString &path)
{
    const QByteArray file = Save_Synth_Factory_Banks();
    if (!isWholeSet(file) || !WholeFile::Save_Settings(path, file))
        return false;
    SharedState::BankDataWritten = true;
    return true;
}

bool PreSave_App()
{
    // A file that could not be moved aside is kept, and the short-circuit means Save_Synth is not
    // reached for it.
    return !WholeFile::isKept(UserDataPath()) && Save_Synth(UserDataPath(), true);
}

bool PreSave_Factory()
{
    return !WholeFile::isKept(FactoryDataPath()) && Save_Factory(FactoryDataPath());
}

void UpdateBanks(int bank)
{
    emit FileEvents::instance().bankChanged(bank);
}

}
