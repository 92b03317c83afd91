/*
 * Holds the XY pad presets as five parallel lists (name and four rows) indexed by preset number:
 * ten factory presets first, then any added from records. Cur_Pad picks the preset the get and set
 * accessors use; these return NoRow or change nothing when it names no preset. A row indexes GPC's
 * parameter lists: byteOf maps it to a parameter byte, and rowDescription maps it to a caption. A
 * binary record holds the name at its start and each row as two big-endian bytes at offsets 60,
 * 70, 80 and 90, with 0xFF 0xFF for no row. CollectXYPresets builds a separate text form.
 */
#include "performance/core/PadPresets.h"

#include "app/core/SharedState.h"
#include "ui/core/UserInteraction.h"

namespace {

constexpr int LargestRow = 10000;
// Offsets of the row fields, in the record's own order XA, YA, XB, YB.
constexpr int XaOffset = 60;
constexpr int YaOffset = 70;
constexpr int XbOffset = 80;
constexpr int YbOffset = 90;
constexpr int TextRecordSize = 300;
constexpr int TextNameSize = 100;

int rowField(const QByteArray &record, int offset)
{
    // Example: the bytes 0x01 0x2C read as 256 + 44 = 300.
    const int value = 256 * static_cast<unsigned char>(record.at(offset))
                      + static_cast<unsigned char>(record.at(offset + 1));
    // Any value above 10000, including 0xFFFF (65535) for no row, reads as NoRow.
    return value > LargestRow ? PadPresets::NoRow : value;
}

void putRow(QByteArray &record, int offset, int row)
{
    if (row == PadPresets::NoRow) {
        record[offset] = char(0xFF);
        record[offset + 1] = char(0xFF);
        return;
    }
    // Example: row 300 is written as 0x01, 0x2C.
    record[offset] = static_cast<char>((row / 256) & 0xFF);
    record[offset + 1] = static_cast<char>(row % 256);
}

QString fourDigits(int row)
{
    // A row of -1 keeps its sign in front of three digits: "-001".
    return row < 0 ? QStringLiteral("-") + QString::number(-row).rightJustified(3, QLatin1Char('0'))
                   : QString::number(row).rightJustified(4, QLatin1Char('0'));
}

}

PadPresets::PadPresets()
{
    Factory();
}

void PadPresets::AddPreset(const QString &name, int xa, int xb, int ya, int yb)
{
    PST_Name.append(name);
    PST_XA.append(xa);
    PST_XB.append(xb);
    PST_YA.append(ya);
    PST_YB.append(yb);
}

int PadPresets::Size() const
{
    // Size is the last index, not the count: ten presets give 9.
    return int(PST_Name.size()) - 1;
}

void PadPresets::Factory()
{
    AddPreset(QStringLiteral("Osc 1 Shaping"), 3, 5, 4, 6);
    AddPreset(QStringLiteral("Osc 1-2 Shaping"), 5, 6, 21, 10);
    AddPreset(QStringLiteral("Oscillator Mix"), 11, 12, 13, NoRow);
    AddPreset(QStringLiteral("LP Cutoff / Resonance"), 26, 27, 30, NoRow);
    AddPreset(QStringLiteral("HP Cutoff / Resonance"), 21, 22, 25, NoRow);
    AddPreset(QStringLiteral("Low Pass  / High Pass"), 26, 27, 21, 22);
    AddPreset(QStringLiteral("Osc1 Lev + Filter Att"), 11, 31, NoRow, NoRow);
    AddPreset(QStringLiteral("FX Mix"), 35, 38, 36, 39);
    AddPreset(QStringLiteral("FX Parameters"), 40, 42, 41, 43);
    AddPreset(QStringLiteral("Arp"), 82, NoRow, NoRow, 81);
    // After the ten factory presets this is 9, so added presets start at index 10.
    PST_Factory_Size = Size();
}

int PadPresets::Select_Preset(int x, int y) const
{
    UserInteraction::MenuRequest request;
    request.rows = PST_Name;
    request.at = QPoint(x, y);
    const int chosen = UserInteraction::current().popUpMenu(request);
    // Any answer outside 0..Size becomes -1, which Set_Preset rejects.
    return isPreset(chosen) ? chosen : -1;
}

void PadPresets::PST_Clear()
{
    PST_Name.clear();
    PST_XA.clear();
    PST_XB.clear();
    PST_YA.clear();
    PST_YB.clear();
}

QString PadPresets::CollectXYPresets() const
{
    QString text;
    // Only presets added after the factory ones go into the text.
    for (int i = PST_Factory_Size + 1; i <= Size(); ++i) {
        // The name is fitted to 100 characters and followed by four-character rows: 5 becomes
        // "0005" and -1 becomes "-001".
        const QString record = SharedState::AssertString(PST_Name.at(i), TextNameSize)
                               + fourDigits(PST_XA.at(i)) + fourDigits(PST_XB.at(i))
                               + fourDigits(PST_YA.at(i)) + fourDigits(PST_YB.at(i));
        text += SharedState::AssertString(record, TextRecordSize);
    }
    return text;
}

QByteArray PadPresets::Pad_Collect() const
{
    QByteArray record(RecordSize, '\0');
    // The name is converted to Latin-1 and cut to NameSize bytes; the rest of the record stays
    // zero except the row fields.
    const QByteArray name = get_Pad_Name().toLatin1().left(NameSize);
    record.replace(0, name.size(), name);
    putRow(record, XaOffset, get_Pad_XA());
    putRow(record, YaOffset, get_Pad_YA());
    putRow(record, XbOffset, get_Pad_XB());
    putRow(record, YbOffset, get_Pad_YB());
    return record;
}

PadPresets::Record PadPresets::read(const QByteArray &record)
{
    int last = NameSize - 1;
    // Trailing zero bytes of the name field are dropped before decoding.
    while (last >= 0 && record.at(last) == '\0')
        --last;
    return {QString::fromLatin1(record.left(last + 1)), rowField(record, XaOffset), rowField(record, XbOffset),
            rowField(record, YaOffset), rowField(record, YbOffset)};
}

void PadPresets::Pad_Apply(const QByteArray &record, int index)
{
    // A record shorter than RecordSize, or an index that names no preset, changes nothing.
    if (record.size() < RecordSize || !isPreset(index))
        return;
    const Record r = read(record);
    PST_Name[index] = r.name;
    PST_XA[index] = r.xa;
    PST_XB[index] = r.xb;
    PST_YA[index] = r.ya;
    PST_YB[index] = r.yb;
}

void PadPresets::Pad_Add(const QByteArray &record)
{
    if (record.size() < RecordSize)
        return;
    const Record r = read(record);
    AddPreset(r.name, r.xa, r.xb, r.ya, r.yb);
    // The added preset becomes the current one.
    Cur_Pad = Size();
}

bool PadPresets::isPreset(int index) const
{
    return index >= 0 && index <= Size();
}

int PadPresets::rowAt(const QList<int> &rows) const
{
    return isPreset(Cur_Pad) ? rows.at(Cur_Pad) : NoRow;
}

void PadPresets::setRowAt(QList<int> &rows, int row)
{
    if (isPreset(Cur_Pad))
        rows[Cur_Pad] = row;
}

int PadPresets::byteOf(int row) const
{
    // A row of -1, or one past the end of GenPar_Inx, maps to NoRow.
    return row >= 0 && row < GPC.GenPar_Inx.size() ? GPC.GenPar_Inx.at(row) : NoRow;
}

int PadPresets::Par_Pad_XA() const { return byteOf(get_Pad_XA()); }
int PadPresets::Par_Pad_XB() const { return byteOf(get_Pad_XB()); }
int PadPresets::Par_Pad_YA() const { return byteOf(get_Pad_YA()); }
int PadPresets::Par_Pad_YB() const { return byteOf(get_Pad_YB()); }

QString PadPresets::get_Pad_Name() const
{
    return isPreset(Cur_Pad) ? PST_Name.at(Cur_Pad) : QString();
}

int PadPresets::get_Pad_XA() const { return rowAt(PST_XA); }
int PadPresets::get_Pad_XB() const { return rowAt(PST_XB); }
int PadPresets::get_Pad_YA() const { return rowAt(PST_YA); }
int PadPresets::get_Pad_YB() const { return rowAt(PST_YB); }
void PadPresets::set_Pad_XA(int row) { setRowAt(PST_XA, row); }
void PadPresets::set_Pad_XB(int row) { setRowAt(PST_XB, row); }
void PadPresets::set_Pad_YA(int row) { setRowAt(PST_YA, row); }
void PadPresets::set_Pad_YB(int row) { setRowAt(PST_YB, row); }

void PadPresets::set_CurPad(int index)
{
    // No range check is made here; the accessors guard against an index that names no preset.
    Cur_Pad = index;
}

QString PadPresets::rowDescription(int row) const
{
    // -1 and any row past the end of GenPar_Desc show as "NONE".
    return row >= 0 && row < GPC.GenPar_Desc.size() ? GPC.GenPar_Desc.at(row) : QStringLiteral("NONE");
}
