#include "app/core/Declaration_Module.h"

namespace Declaration_Module {

ProgramRef EVL_EDIT;
BankStore EVL_PROG;
BankStore BCK_PROG;
std::vector<ProgramRef> COPY_PRG;
int COPY_PROG_COUNT = 0;
std::vector<ProgramRef> drag_prg;
std::array<ProgramRef, 100> MW_Kid;
std::vector<ProgramRef> TopKids;
int TopKidsCount = 0;
QByteArray COPY_Layer;
ProgramRef SEQ_COPY;
ProgramRef ARP_COPY;
ProgramRef FLT_COPY;
std::shared_ptr<StepSequence> EVL_SEQ;
QByteArray MIDIOutXBuffer;
int OKSelect = 0;
bool offline = false;
bool LIVEEDIT = false;

bool ArpEdit_ON = false;
int Wood_Width = 33;
int EditTop = 0;
bool EditResize = false;
bool MousePad_ON = false;
std::array<int, 51> TransPar {};
int Win_Main = 0;
int Win_split = 0;
int Win_GENE = 0;
int Win_Open_SN = 0;
int TimeIntRP = 0;
int TimeIntTP = 0;
bool BULL = false;

void reset()
{
    EVL_EDIT = std::make_shared<Program>();
    EVL_EDIT->Data = QByteArray(Program::Size, '\0');
    for (BankStore *store : {&EVL_PROG, &BCK_PROG})
        for (auto &bank : *store)
            bank.fill(nullptr);
    COPY_PRG.clear();
    COPY_PROG_COUNT = 0;
    drag_prg.clear();
    MW_Kid.fill(nullptr);
    TopKids.clear();
    TopKidsCount = 0;
    COPY_Layer.clear();
    SEQ_COPY.reset();
    ARP_COPY.reset();
    FLT_COPY.reset();
    EVL_SEQ.reset();
    MIDIOutXBuffer.clear();
    OKSelect = 0;
    offline = false;
    LIVEEDIT = false;
    ArpEdit_ON = false;
    Wood_Width = 33;
    EditTop = 0;
    EditResize = false;
    MousePad_ON = false;
    TransPar.fill(0);
    Win_Main = Win_split = Win_GENE = Win_Open_SN = 0;
    TimeIntRP = TimeIntTP = 0;
    BULL = false;
}

QString INI_File_Name() { return QStringLiteral("zo6pro.ini"); }
QString MIDI_File_Name() { return QStringLiteral("kwlvevp6.ini"); }
QString PREF_File_Name() { return QStringLiteral("zo6rf.ini"); }
QString Data_User_File_Name() { return QStringLiteral("vi6d_user.dat"); }
QString Data_Factory_File_Name() { return QStringLiteral("z6a_factory.dat"); }

QString FormatPrg(int bank, int program)
{
    return QStringLiteral("%1").arg(bank * 100 + program, 3, 10, QLatin1Char('0'));
}

QString FormatBank(int bank)
{
    if (bank >= 0 && bank <= 4)
        return QStringLiteral("USER %1").arg(bank + 1);
    if (bank >= 5 && bank <= 9)
        return QStringLiteral("FACTORY %1").arg(bank - 4);
    return {};
}

int AssertSize(int value, int low, int high)
{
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
