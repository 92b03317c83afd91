/*
 * Reads and writes the instrument's system-exclusive files and single-program files. SortSysexFile
 * cuts a file into F0…F7 messages held in the shared SplitMessages list. The loaders then test
 * those messages, unpack program dumps with SysexPacking and hand the programs to the library, the
 * edit buffer or a bank. A ReleasesMessages guard empties the list when each loader returns.
 * Saving goes the other way, formatting each bank's programs with ProgramDumps::Append_Program.
 */
#include "files/core/FileFormats.h"

#include "files/core/DamagedFiles.h"
#include "files/core/FileEvents.h"
#include "files/core/FileLimits.h"
#include "files/core/FileMessages.h"
#include "files/core/FileTypes.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/ProgramSenders.h"
#include "midi/protocol/ProgramDumps.h"
#include "midi/protocol/SysexFormat.h"
#include "midi/protocol/SysexPacking.h"

#include <algorithm>

namespace FileFormats {

// Filled by SortSysexFile and emptied by ReleasesMessages, so it is only meaningful inside one
// loader's call.
QList<QByteArray> SplitMessages;
const QString NoProgramsText = QStringLiteral("No Zevivav~6 Programs Data found in this file!");

namespace {

const QByteArray MessageStart = QByteArrayLiteral("\xF0");
const QByteArray MessageEnd = QByteArrayLiteral("\xF7");
const QString BankNotCompleteText = QStringLiteral("Program Bank not complete!");
const QString TooManyMessagesText =
    QStringLiteral("This file holds %1 sysex messages, more than any Zevivav 6 file; it was not read.");

bool isProgramDump(const QByteArray &message)
{
    // A message counts as a program dump by its length alone; isBankDump also checks the header
    // and command.
    return message.size() == SysexFormat::ProgramDumpLength;
}

// A program dump of the instrument as a bank file holds it: its header,
// command and length, and a slot of the instrument.
bool isBankDump(const QByteArray &message)
{
    return message.startsWith(SysexFormat::Header + SysexFormat::ProgramDumpCommand) &&
           SysexFormat::isWholeDump(message);
}

bool holdsProgramDump()
{
    return std::any_of(SplitMessages.cbegin(), SplitMessages.cend(), isProgramDump);
}

constexpr int BanksInSysexFile = 5;
// The byte size of one bank's dumps: ProgramsPerBank messages of ProgramDumpLength each.
constexpr qsizetype BankDumpBytes = qsizetype(SharedState::ProgramsPerBank) * SysexFormat::ProgramDumpLength;

// The bank's 100 program dumps appended in place to a buffer the caller
// sized; false when a program of the bank is not whole.
bool appendBankDumps(QByteArray &dumps, int bank)
{
    for (int p = 0; p < SharedState::ProgramsPerBank; ++p) {
        const ProgramRef &program = SharedState::BankPrograms[bank][p];
        // Dumps of earlier programs stay in the buffer when this returns false; both callers then
        // discard the whole buffer.
        if (!program || !program->OK())
            return false;
        ProgramDumps::Append_Program(dumps, program->Data, bank, p);
    }
    return true;
}

// Each reader lets go of the split messages once it has used them: a large
// file's messages would otherwise stay in memory until the next split.
struct ReleasesMessages {
    // Runs whenever the loader returns, including on its early false returns.
    ~ReleasesMessages() { SplitMessages = QList<QByteArray>(); }
};

// Where the message that starts at or after `position` ends, or -1.
qsizetype nextMessage(const QByteArray &bytes, qsizetype position, qsizetype &start)
{
    // start becomes -1 when no F0 remains, and an F0 with no F7 after it also ends the scan with
    // -1.
    start = bytes.indexOf(MessageStart, position);
    // Because the end is searched from start + 1, an F0 inside a message is taken as part of it,
    // and the next search resumes after the F7.
    return start < 0 ? -1 : bytes.indexOf(MessageEnd, start + 1);
}

qsizetype countMessages(const QByteArray &bytes)
{
    qsizetype count = 0;
    qsizetype start = 0;
    // Example: "F0 41 F7 00 F0 42 F7" counts 2, while a trailing "F0 43" with no F7 is not
    // counted.
    for (qsizetype end = nextMessage(bytes, 0, start); end >= 0; end = nextMessage(bytes, end + 1, start))
        ++count;
    return count;
}

// Whether a message of the bytes has a program dump's length; nothing is split.
bool holdsProgramDumpIn(const QByteArray &bytes)
{
    qsizetype start = 0;
    for (qsizetype end = nextMessage(bytes, 0, start); end >= 0; end = nextMessage(bytes, end + 1, start)) {
        // The length includes both markers: start 10 and end 20 give 11 bytes.
        if (end - start + 1 == SysexFormat::ProgramDumpLength)
            return true;
    }
    return false;
}

}

bool IsSingleProgramFileSize(qsizetype size)
{
    // Accepts a raw program record, one with a single extra byte, or any size from an edit-buffer
    // dump up to a program dump plus one byte.
    return size == Program::Size || size == Program::Size + 1 ||
           (size >= SysexFormat::EditBufferDumpLength && size <= SysexFormat::ProgramDumpLength + 1);
}

bool IsSingleProgramFile(const QString &fileName, const QByteArray &bytes)
{
    if (bytes.size() == Program::Size)
        return fileName.endsWith(FileTypes::SingleProgram().extension, Qt::CaseInsensitive);
    if (!IsSingleProgramFileSize(bytes.size()))
        return false;
    const qsizetype start = bytes.indexOf(MessageStart);
    const qsizetype end = start < 0 ? -1 : bytes.indexOf(MessageEnd, start + 1);
    // Exactly one message is allowed: any F0 after its F7 rejects the file.
    if (end < 0 || bytes.indexOf(MessageStart, end) >= 0)
        return false;
    const QByteArray message = bytes.mid(start, end - start + 1);
    // The expected command follows from the length: a program dump's length needs the program-dump
    // command, and any other length needs the edit-buffer command.
    const char command = message.size() == SysexFormat::ProgramDumpLength ? SysexFormat::ProgramDumpCommand
                                                                          : SysexFormat::EditBufferDumpCommand;
    return (message.size() == SysexFormat::ProgramDumpLength || message.size() == SysexFormat::EditBufferDumpLength) &&
           message.startsWith(SysexFormat::Header + command);
}

int SortSysexFile(const QByteArray &bytes)
{
    SplitMessages = QList<QByteArray>();
    const qsizetype count = countMessages(bytes);
    // The count is taken before anything is copied, so an oversized file is refused without
    // building its message list.
    if (count > FileLimits::SysexMessages) {
        FileMessages::tell(TooManyMessagesText.arg(count));
        return -1;
    }
    SplitMessages.reserve(count);
    qsizetype start = 0;
    for (qsizetype end = nextMessage(bytes, 0, start); end >= 0; end = nextMessage(bytes, end + 1, start))
        SplitMessages.append(bytes.mid(start, end - start + 1));
    // Gives 0 for bytes with no complete message, and -1 only for too many messages.
    return int(SplitMessages.size());
}

QByteArray PickSingleProgram(const QByteArray &fileBytes)
{
    if (fileBytes.size() == Program::Size)
        return fileBytes;
    const QByteArray inner = GET_DATA_FROM_FILE(MessageStart, MessageEnd, fileBytes);
    if (inner.isEmpty())
        return QByteArray();
    // With the markers put back, a message of exactly Program::Size is taken as it stands, and any
    // other message is unpacked.
    const QByteArray message = MessageStart + inner + MessageEnd;
    if (message.size() == Program::Size)
        return message;
    return SysexPacking::UnPackData(message);
}

bool Load_Program_Single_File(const QByteArray &fileBytes)
{
    Program program;
    if (!program.SetData(PickSingleProgram(fileBytes)))
        return false;
    // The program goes out through Send_Edit_Program; a record that SetData rejects sends nothing.
    ProgramSenders::Send_Edit_Program(program, true);
    return true;
}

bool Load_Program_Single_to_Lib(const QByteArray &fileBytes)
{
    // Unlike Load_Program_Single_File, this checks the size first.
    if (!IsSingleProgramFileSize(fileBytes.size()))
        return false;
    Program program;
    if (!program.SetData(PickSingleProgram(fileBytes)))
        return false;
    // The program is filed under its own category byte.
    return ProgramLibrary::Libra_AddItem(program, program.Cat());
}

bool HoldsImportablePrograms(const QByteArray &fileBytes)
{
    const std::optional<QByteArray> libraryBody = DamagedFiles::programListBody(LibraryStart, LibraryEnd, fileBytes);
    // A readable library frame decides on its own: an empty body means nothing to import, even if
    // dumps follow it.
    if (libraryBody)
        return !libraryBody->isEmpty();
    Program single;
    // Otherwise, any message of program-dump length counts, as does a single program that SetData
    // accepts.
    return holdsProgramDumpIn(fileBytes) ||
           (IsSingleProgramFileSize(fileBytes.size()) && single.SetData(PickSingleProgram(fileBytes)));
}

bool Load_LibrarySysex_File(const QByteArray &fileBytes)
{
    const ReleasesMessages release;
    // A file with no messages (0) or too many (-1) ends here.
    if (SortSysexFile(fileBytes) <= 0)
        return false;
    const int answer = FileMessages::ask(
        QStringLiteral("Sort bank programs into corresponding library categories?"), true, true, true);
    // Answer 0 cancels. Answer 1 files each program under its own category byte, and any other
    // answer puts them all in the shown category.
    if (answer == 0)
        return false;
    FileEvents &events = FileEvents::instance();
    emit events.libraryImportStarted();
    int added = 0;
    for (const QByteArray &message : std::as_const(SplitMessages)) {
        if (!isProgramDump(message))
            continue;
        Program program;
        if (!program.SetData(SysexPacking::UnPackData(message)))
            continue;
        const int category = answer == 1 ? program.Cat() : ProgramLibrary::ShownCategory;
        // The category byte is rewritten so the stored data matches its store category.
        program.SetCat(category);
        // A full category ends the import; the user has been told.
        if (!ProgramLibrary::AppendRecord(program.GetData(), category))
            break;
        ++added;
    }
    ProgramLibrary::Libra_DispNumsInCat();
    ProgramLibrary::Libra_DisplayCat(ProgramLibrary::ShownCategory);
    emit events.libraryImportFinished();
    // True only when at least one program was stored; the display is refreshed either way.
    return added > 0;
}

QByteArray FormatBankDumps(int bank)
{
    QByteArray dumps;
    dumps.reserve(BankDumpBytes);
    // An incomplete bank gives an empty array, with no message to the user.
    return appendBankDumps(dumps, bank) ? dumps : QByteArray();
}

QByteArray SaveAllBanksasSysexFile()
{
    QByteArray dumps;
    dumps.reserve(BanksInSysexFile * BankDumpBytes);
    // Banks 0-4 are written in order; the first incomplete one abandons the whole file and tells
    // the user.
    for (int bank = 0; bank < BanksInSysexFile; ++bank) {
        if (!appendBankDumps(dumps, bank)) {
            FileMessages::tell(BankNotCompleteText);
            return QByteArray();
        }
    }
    return dumps;
}

void LoadSysexFileToBanks(const QByteArray &fileBytes)
{
    const ReleasesMessages release;
    if (SortSysexFile(fileBytes) < 0)
        return;
    // Only the presence of a dump is tested here; the bank loader itself is reached through the
    // bankLoaderRequested signal.
    if (holdsProgramDump())
        emit FileEvents::instance().bankLoaderRequested();
    else
        FileMessages::tell(NoProgramsText);
}

void LoadSysexFileToLibrary(const QByteArray &fileBytes)
{
    const ReleasesMessages release;
    if (SortSysexFile(fileBytes) < 0)
        return;
    // Load_LibrarySysex_File splits the bytes again itself, so this split only checks that a dump
    // exists.
    if (holdsProgramDump())
        Load_LibrarySysex_File(fileBytes);
    else
        FileMessages::tell(NoProgramsText);
}

bool LoadBankMessages(const QByteArray &fileBytes, int bank)
{
    const ReleasesMessages release;
    // All or nothing: a file with one damaged dump would leave the bank a
    // mix of its old programs and the file's.
    if (SortSysexFile(fileBytes) != SharedState::ProgramsPerBank ||
        !std::all_of(SplitMessages.cbegin(), SplitMessages.cend(), isBankDump))
        return false;
    // Every message has passed isBankDump, so the bank is filled in file order; a missing slot
    // object is created first.
    for (int p = 0; p < SharedState::ProgramsPerBank; ++p) {
        ProgramRef &slot = SharedState::BankPrograms[bank][p];
        if (!slot)
            slot = std::make_shared<Program>();
        slot->SetData(SysexPacking::UnPackData(SplitMessages.at(p)));
    }
    // UpdateBanks is called once, after every slot has been written.
    UpdateBanks(bank);
    return true;
}

QString GetFileName(const QString &path)
{
    constexpr int width = 16;
    // Both separators are accepted, whichever comes last.
    const qsizetype separator = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    QByteArray name = separator < 0 ? QByteArray() : path.mid(separator + 1).toUtf8();
    // A three-letter extension goes; the system's longer ones stay.
    if (name.size() > 4 && name.at(name.size() - 4) == '.')
        name.chop(4);
    // The name is padded with spaces and cut to 16 bytes, so "song.syx" becomes "song" plus 12
    // spaces. The cut counts bytes, not characters.
    name += QByteArray(width, ' ');
    return QString::fromUtf8(name.left(width));
}

}
