/*
 * Carries out the file commands for single programs, banks, phantom banks, the program library,
 * snapshots and dropped files. Each command picks name filters and a byte limit, then gets a path
 * through chooseFile, which records it in ChosenPath. It reads or writes the whole file and hands
 * the bytes to a FileFormats or PhantomBanks routine. Refusals name ChosenPath. After a load, an
 * empty ChosenPath marks a cancel, as opposed to a file that read as empty. InstallLibrarySave
 * connects the library's save hook to Save_Library_As.
 */
#include "files/FileOperations.h"

#include "app/core/SharedState.h"
#include "files/FileDialogs.h"
#include "files/core/FileFormats.h"
#include "files/core/FileMessages.h"
#include "files/core/FileTypes.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/WholeFile.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "midi/protocol/ProgramDumps.h"
#include "ui/core/UserInteraction.h"

#include <QFileInfo>

namespace FileOperations {

QString ChosenPath;

namespace {

// Serves both as the least byte count of a loaded program or bank file and as the least path
// length before a program is saved.
constexpr int SmallestFile = 5;
// Dropped files shorter than ten bytes are ignored without a message.
constexpr int SmallestDrop = 10;

const QString NotAProgramText = QStringLiteral("This file holds no Zevivav 6 program; nothing was loaded:");
const QString NotABankText =
    QStringLiteral("This file is not a Zevivav 6 program bank of 100 programs; the bank was left as it was:");

// A library or snapshot file that was damaged is refused whole, with a word.
bool refusedAsDamaged(const QByteArray &bytes, const QString &path)
{
    // Returns false silently for a file not flagged as damaged, so the caller goes on to read it.
    if (!FileFormats::IsDamagedLibraryFile(bytes))
        return false;
    FileMessages::refuse(QStringLiteral("This Zevivav 6 Program Library file is damaged; nothing was loaded:"), path);
    return true;
}

QStringList programFilters()
{
    return FileTypes::NameFilters({&FileTypes::SingleProgram(), &FileTypes::RawSysex()});
}

QStringList bankFilters()
{
    return FileTypes::NameFilters({&FileTypes::ProgramBank(), &FileTypes::RawSysex()});
}

QStringList libraryFilters()
{
    return FileTypes::NameFilters({&FileTypes::Library()});
}

QStringList importFilters()
{
    return FileTypes::NameFilters({&FileTypes::Library(), &FileTypes::ProgramBank(),
                                      &FileTypes::SingleProgram(), &FileTypes::RawSysex()});
}

// The three library readers, each tried only when the one before did not
// take the file.
bool importToLibrary(const QByteArray &bytes)
{
    // The order matters: once the library reader takes a file, the sysex and single-program
    // readers never see it. Returns false with no message when none takes it.
    return FileFormats::Load_Library_File(bytes) || FileFormats::Load_LibrarySysex_File(bytes) ||
           FileFormats::Load_Program_Single_to_Lib(bytes);
}

bool noPrograms()
{
    // Always false, so a caller can return it directly, as Load_Snap_Shots does after its reader
    // fails.
    FileMessages::tell(FileFormats::NoProgramsText);
    return false;
}

bool saveFramed(const QByteArray &file, const QString &suggestedName)
{
    // Empty output means the writer produced nothing; the user is told, and no dialog opens.
    if (file.isEmpty()) {
        FileMessages::tell(QStringLiteral("Nothing to save."));
        return false;
    }
    return File_Save_As(file, QStringLiteral("Save Zevivav 6 Program Library"), libraryFilters(), suggestedName);
}

QString chooseFile(UserInteraction::FileRequest::Kind kind, const QString &title, const QStringList &filters,
                   const QString &suggestedName)
{
    ChosenPath.clear();
    // A cancel stores chooseFile's empty result, which chosenFile reads as nothing chosen.
    ChosenPath = UserInteraction::current().chooseFile({kind, title, filters, suggestedName});
    return ChosenPath;
}

QByteArray loaded(const QString &title, const QStringList &filters, qint64 largest)
{
    // A cancel and an unreadable file both come out here as empty bytes.
    return File_Load_As(title, filters, QString(), largest).value_or(QByteArray());
}

// The chosen file's bytes, an empty file's too; nothing after a cancel or
// for a file that could not be read (the user has been told).
std::optional<QByteArray> chosenFile(const QString &title, const QStringList &filters, qint64 largest)
{
    std::optional<QByteArray> bytes = File_Load_As(title, filters, QString(), largest);
    // File_Load_As returns empty bytes rather than nullopt on a cancel, so only the empty
    // ChosenPath marks the cancel here.
    if (ChosenPath.isEmpty())
        return std::nullopt;
    return bytes;
}

// A chosen file that is not what the command reads: refused, and said so.
// Nothing is said after a cancel or an unreadable file (already told).
bool refuse(const QByteArray &bytes, const QString &what)
{
    // Empty bytes stand for a cancel or a failed read, and neither gets a second message.
    if (!bytes.isEmpty())
        FileMessages::refuse(what, ChosenPath);
    return false;
}

qint64 largestDrop(const QString &kind)
{
    // The drop kind picks the byte limit; "Library" and any kind not named get the library limit.
    if (kind == QLatin1String("ProgEdit"))
        return FileLimits::SingleProgram;
    if (kind == QLatin1String("BankData"))
        return FileLimits::Bank;
    if (kind == QLatin1String("AllData"))
        return FileLimits::AllBanks;
    return FileLimits::Library;
}

}

std::optional<QByteArray> File_Load_As(const QString &title, const QStringList &filters, const QString &suggestedName,
                                       qint64 largest)
{
    const QString path = chooseFile(UserInteraction::FileRequest::Open, title, filters, suggestedName);
    // A cancel gives engaged empty bytes; otherwise Load_File's result passes on unchanged.
    if (path.isEmpty())
        return QByteArray();
    return WholeFile::Load_File(path, largest);
}

bool File_Save_As(const QByteArray &bytes, const QString &title, const QStringList &filters,
                  const QString &suggestedName)
{
    const QString path = File_SaveAs_FileName(title, filters, suggestedName);
    // False on a cancel; otherwise whatever the write returns.
    return !path.isEmpty() && WholeFile::Save_File(path, bytes);
}

QString File_SaveAs_FileName(const QString &title, const QStringList &filters, const QString &suggestedName)
{
    const QString path = chooseFile(UserInteraction::FileRequest::Save, title, filters, suggestedName);
    // As in the typed dialogs, a name without one of the system's extensions
    // gets the first offered type's, so its own open dialog lists the file.
    if (!path.isEmpty() && !FileDialogs::CheckExtensions(QLatin1Char('.') + QFileInfo(path).suffix()))
        ChosenPath = path + FileTypes::ExtensionOfFilter(filters.value(0));
    // ChosenPath is returned rather than path, so any added extension is included. Example:
    // "lead.txt" has suffix "txt", ".txt" is not known, so the first filter's extension is
    // appended. Empty after a cancel.
    return ChosenPath;
}

bool Save_Single_Program_As(const Program &program)
{
    // A slash would split the suggested name into folders, so no name is suggested in that case.
    QString suggested = program.Name().trimmed();
    if (suggested.contains(QLatin1Char('/')))
        suggested.clear();
    const QString path = File_SaveAs_FileName(QStringLiteral("Save Zevivav 6 Program"), programFilters(), suggested);
    // Also catches a cancel, whose empty path is shorter than five.
    if (path.size() < SmallestFile)
        return false;
    // Only a path ending in "syx", in any case, gets the sysex edit-dump format; any other name
    // gets the program's raw data.
    const bool asSysex = path.right(3).compare(QStringLiteral("syx"), Qt::CaseInsensitive) == 0;
    return WholeFile::Save_File(path, asSysex ? ProgramDumps::Format_Program_Edit(program) : program.GetData());
}

bool Load_RAM_Program_As()
{
    const QByteArray bytes =
        loaded(QStringLiteral("Load Zevivav 6 Program"), programFilters(), FileLimits::SingleProgram);
    // Length first, then a size the format accepts, then the reader itself. Any failure goes
    // through refuse, which stays silent on empty bytes.
    if (bytes.size() < SmallestFile || !FileFormats::IsSingleProgramFileSize(bytes.size()) ||
        !FileFormats::Load_Program_Single_File(bytes))
        return refuse(bytes, NotAProgramText);
    return true;
}

bool Load_Single_Bank_As(int bank)
{
    const QByteArray bytes = loaded(QStringLiteral("Load Zevivav 6 Program Bank"), bankFilters(), FileLimits::Bank);
    // A file under five bytes or one the bank reader rejects is refused, naming ChosenPath.
    if (bytes.size() < SmallestFile || !FileFormats::LoadBankMessages(bytes, bank))
        return refuse(bytes, NotABankText);
    return true;
}

bool Save_Single_Bank_As(int bank, const QString &suggestedName)
{
    const QByteArray content = FileFormats::FormatBankDumps(bank);
    // Empty content means the bank could not be formatted whole; the user is told, and no dialog
    // opens.
    if (content.isEmpty()) {
        FileMessages::tell(QStringLiteral("Program Bank not complete!"));
        return false;
    }
    return File_Save_As(content, QStringLiteral("Save Zevivav 6 Program Bank"), bankFilters(), suggestedName);
}

bool Load_Library_Import_As()
{
    const std::optional<QByteArray> bytes =
        chosenFile(QStringLiteral("Load Zevivav 6 Programs"), importFilters(), FileLimits::Library);
    if (!bytes)
        return false;
    // Damage is checked before the program test, so a damaged file gets its own message.
    if (refusedAsDamaged(*bytes, ChosenPath))
        return false;
    if (!FileFormats::HoldsImportablePrograms(*bytes))
        return noPrograms();
    return importToLibrary(*bytes);
}

bool Save_Library_As(const QString &suggestedName)
{
    return saveFramed(FileFormats::Save_Library_File(), suggestedName);
}

QString Phantom_Bank_FileName(const QString &suggestedName)
{
    return File_SaveAs_FileName(QStringLiteral("Save Zevivav 6 Program Bank"), bankFilters(), suggestedName);
}

bool Save_Phantom_Bank_As(int bank, const QString &suggestedName)
{
    // Checked before any dialog, so an empty phantom bank never asks for a path.
    if (!PhantomBanks::HoldsPrograms(bank)) {
        FileMessages::tell(QStringLiteral("Nothing to save."));
        return false;
    }
    const QString path = Phantom_Bank_FileName(suggestedName);
    return !path.isEmpty() && PhantomBanks::WritePhantomBank(bank, path);
}

bool Load_Bank_Phantom_As(int bank, const QString &suggestedName)
{
    const std::optional<QByteArray> bytes = File_Load_As(QStringLiteral("Load Zevivav 6 Program Bank"), bankFilters(),
                                                         suggestedName, FileLimits::Bank);
    // A cancel gives empty bytes, which this size test also stops; a failed read gives nullopt.
    if (!bytes || bytes->size() < SmallestFile)
        return false;
    const bool loaded = PhantomBanks::Load_Phantom_Bank(bank, *bytes, ChosenPath);
    // Listeners hear of a change only after a successful load, so a refused file leaves program
    // lists untouched.
    if (loaded)
        emit PhantomBanks::Events::instance().programListChanged();
    return loaded;
}

bool Load_Snap_Shots()
{
    const std::optional<QByteArray> bytes =
        chosenFile(QStringLiteral("Load Zevivav 6 Programs"), libraryFilters(), FileLimits::Library);
    if (!bytes)
        return false;
    if (refusedAsDamaged(*bytes, ChosenPath))
        return false;
    // When Load_Snap_File returns false, the no-programs message is shown and false is still
    // returned.
    return FileFormats::Load_Snap_File(*bytes) || noPrograms();
}

bool Save_Snap_Shots(const QString &suggestedName)
{
    return saveFramed(FileFormats::Save_Snap_File(), suggestedName);
}

void Drop_File(const QString &path, const QString &kind, int bank)
{
    if (path.isEmpty())
        return;
    // Read straight from the dropped path with no dialog, so ChosenPath keeps its earlier value.
    const QByteArray bytes = WholeFile::Open_File(path, largestDrop(kind));
    if (bytes.size() < SmallestDrop)
        return;
    if (kind == QLatin1String("ProgEdit")) {
        // Only single programs are checked, by path and bytes, before loading. Bank, all-banks and
        // library drops go straight to their readers, whose results are ignored. Any other kind
        // reads the file and does nothing with it.
        if (FileFormats::IsSingleProgramFile(path, bytes))
            FileFormats::Load_Program_Single_File(bytes);
    } else if (kind == QLatin1String("BankData")) {
        FileFormats::LoadBankMessages(bytes, bank);
    } else if (kind == QLatin1String("AllData")) {
        FileFormats::Load_Synth_All(bytes);
    } else if (kind == QLatin1String("Library")) {
        if (!refusedAsDamaged(bytes, path))
            importToLibrary(bytes);
    }
}

void InstallLibrarySave()
{
    // The hook passes an empty suggested name and returns Save_Library_As's result, which is false
    // when nothing was saved.
    ProgramLibrary::setSaveLibraryHook([] { return Save_Library_As(QString()); });
}

}
