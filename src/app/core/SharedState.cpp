/*
 * Defines the program stores, clipboards and window values that several windows share, with the
 * start values that reset() restores. Programs are held as ProgramRef pointers, and an empty store
 * slot is nullptr. Alongside these live the fixed names of the application's files, the text for
 * bank and program labels, a clamp for integers, a fixed-length form of names, and the credits
 * text.
 */
#include "app/core/SharedState.h"

namespace SharedState {

ProgramRef EditBuffer;
BankStore BankPrograms;
BankStore TransmitCopy;
std::vector<ProgramRef> CopiedPrograms;
int CopiedProgramCount = 0;
std::vector<ProgramRef> DraggedPrograms;
std::array<ProgramRef, 100> GeneratorOffspring;
std::vector<ProgramRef> KeptOffspring;
int KeptOffspringCount = 0;
QByteArray CopiedLayer;
ProgramRef CopiedSequencer;
ProgramRef CopiedArp;
ProgramRef CopiedFilter;
std::shared_ptr<StepSequence> EditSequence;
QByteArray OutgoingSysex;
int MessageAnswer = 0;
bool offline = false;
bool LiveEdit = false;

bool ArpEditorShown = false;
// The start width here must match the one that reset() restores.
int SidePanelWidth = 33;
int VoiceScrollTop = 0;
bool VoiceScrollShown = false;
bool XYPadShown = false;
std::array<int, 51> WindowTransparency {};
int MainWindowOpened = 0;
int SplitPointOpen = 0;
int GeneratorShown = 0;
int SnapshotsOpened = 0;
int ReceiveSpeed = 0;
int TransmitSpeed = 0;
bool BankDataWritten = false;

void reset()
{
    // The edit buffer becomes a new program whose Data is Program::Size zero bytes.
    EditBuffer = std::make_shared<Program>();
    EditBuffer->Data = QByteArray(Program::Size, '\0');
    // Both stores are emptied in all 11 rows, including row 10 of the bank store.
    for (BankStore *store : {&BankPrograms, &TransmitCopy})
        for (auto &bank : *store)
            bank.fill(nullptr);
    CopiedPrograms.clear();
    CopiedProgramCount = 0;
    DraggedPrograms.clear();
    GeneratorOffspring.fill(nullptr);
    KeptOffspring.clear();
    KeptOffspringCount = 0;
    CopiedLayer.clear();
    CopiedSequencer.reset();
    CopiedArp.reset();
    CopiedFilter.reset();
    EditSequence.reset();
    OutgoingSysex.clear();
    MessageAnswer = 0;
    offline = false;
    LiveEdit = false;
    ArpEditorShown = false;
    SidePanelWidth = 33;
    VoiceScrollTop = 0;
    VoiceScrollShown = false;
    XYPadShown = false;
    WindowTransparency.fill(0);
    MainWindowOpened = SplitPointOpen = GeneratorShown = SnapshotsOpened = 0;
    ReceiveSpeed = TransmitSpeed = 0;
    BankDataWritten = false;
}

QString INI_File_Name() { return QStringLiteral("zo6pro.ini"); }
QString MIDI_File_Name() { return QStringLiteral("kwlvevp6.ini"); }
QString PREF_File_Name() { return QStringLiteral("zo6rf.ini"); }
QString Data_User_File_Name() { return QStringLiteral("vi6d_user.dat"); }
QString Data_Factory_File_Name() { return QStringLiteral("z6a_factory.dat"); }

QString FormatPrg(int bank, int program)
{
    // The number is padded to at least three digits: bank 2, program 7 gives "207" and bank 0,
    // program 5 gives "005".
    return QStringLiteral("%1").arg(bank * 100 + program, 3, 10, QLatin1Char('0'));
}

QString FormatBank(int bank)
{
    // Banks 0-4 are "USER 1" to "USER 5" and banks 5-9 are "FACTORY 1" to "FACTORY 5"; any other
    // bank, row 10 included, gives an empty string.
    if (bank >= 0 && bank <= 4)
        return QStringLiteral("USER %1").arg(bank + 1);
    if (bank >= 5 && bank <= 9)
        return QStringLiteral("FACTORY %1").arg(bank - 4);
    return {};
}

int AssertSize(int value, int low, int high)
{
    // Clamps to [low, high]; for example, 120 with the range 0-99 gives 99.
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

QString AssertString(const QString &text, int length)
{
    // Program names are bytes on the instrument, so the length counts bytes.
    QByteArray bytes = text.toLatin1();
    // With the limit 5, "Pad" becomes "Pad  " and "LongName" becomes "LongN"; a limit of zero or
    // less gives an empty string.
    if (length <= 0)
        return {};
    if (bytes.size() > length)
        bytes.truncate(length);
    else
        bytes.append(QByteArray(length - bytes.size(), ' '));
    return QString::fromLatin1(bytes);
}

QStringList GetCredits()
{
    return {
        QStringLiteral("Special thanks to:"),
        QString(),
        QStringLiteral("Mira Kovalenko"),
        QStringLiteral("Tomas Lindqvist"),
        QStringLiteral("Aiko Tanabe"),
        QStringLiteral("Rafael Ortega"),
        QStringLiteral("Ines Baptiste"),
        QStringLiteral("Jonah Whitfield"),
        QStringLiteral("Priya Raman"),
        QStringLiteral("Lukas Brenner"),
        QStringLiteral("Odile Marchetti"),
        QString(),
        QString(),
    };
}

}
