/*
 * Reads and writes a program's 1024 bytes: name and category, whole-buffer copies, the arpeggiator
 * and filter summary texts, and the sequencer clock divider. All single-byte access goes through
 * byteAt and setByte, which read 0 and drop writes outside the buffer, so a short or empty buffer
 * reads as zeros.
 */
#include "model/Program.h"

#include "model/ParameterTable.h"

#include <iterator>

QString Program::Name() const
{
    // One byte per character, as the instrument shows them.
    return QString::fromLatin1(Data.mid(NameByte, NameLength));
}

void Program::SetNameA(const QString &text)
{
    // Latin-1 keeps one byte per character, so the cut at 20 never splits one.
    const QByteArray padded = (text + QString(NameLength, QLatin1Char(' '))).toLatin1();
    for (int k = 0; k < NameLength; ++k)
        setByte(NameByte + k, static_cast<unsigned char>(padded[k]));
}

int Program::Cat() const
{
    // A byte that names no category reads as not assigned; reading never
    // changes the program, so the stored byte stays as it is.
    const int category = byteAt(CategoryByte);
    return category < CategoryCount ? category : 0;
}

void Program::SetCat(int n)
{
    // Out-of-range numbers such as -1 or 26 store 0, not assigned.
    setByte(CategoryByte, n >= 0 && n < CategoryCount ? n : 0);
}

QString Program::Category() const
{
    return categoryLabel ? categoryLabel(Cat()) : QString();
}

bool Program::OK() const
{
    return Data.size() == Size;
}

QByteArray Program::GetData() const
{
    return QByteArray(Data.constData(), Data.size());
}

void Program::INITIALIZE()
{
    const QByteArray init = initialData ? initialData() : QByteArray();
    // Without an initial-data source the data becomes empty, so OK fails and every byte reads 0.
    Data = QByteArray(init.constData(), init.size());
}

void Program::CopyFrom(const Program &source)
{
    Data = source.GetData();
}

bool Program::SetData(const QByteArray &buffer)
{
    if (buffer.size() != Size)
        return false;
    Data = QByteArray(buffer.constData(), buffer.size());
    return true;
}

bool Program::Arp_ON() const
{
    // Any non-zero byte counts as on; TurnOn_Seq clears this same byte.
    return byteAt(ArpOnByte) >= 1;
}

bool Program::is_Unison() const
{
    return byteAt(UnisonByte) >= 1;
}

void Program::TurnOn_Seq()
{
    setByte(ArpOnByte, 0);
}

void Program::TurnOn_Arp()
{
    setByte(ArpOnByte, 1);
}

QString Program::Arp_Tempo() const
{
    return QString::number(byteAt(TempoByte)) + QStringLiteral(" BPM");
}

QString Program::Arp_Mode() const
{
    return QStringLiteral("Mode: ") + ParameterTable::SndValDes(2, byteAt(ArpModeByte));
}

QString Program::Arp_ClockDiv() const
{
    return QStringLiteral(" : ") + ParameterTable::SndValDes(5, byteAt(ClockDivisionByte));
}

QString Program::Filter_Route() const
{
    return QStringLiteral("Route: ") + ParameterTable::SndValDes(26, byteAt(UnisonModeByte));
}

QString Program::Filter_SerParMix() const
{
    return QStringLiteral("Mix: ") + ParameterTable::SndValDes(25, byteAt(KeyModeByte));
}

int Program::getClockDivider(int) const
{
    // MIDI clocks (24 a quarter note) per sequencer step for each division.
    static constexpr int clocksPerStep[] = {48, 24, 18, 12, 12, 8, 6, 6, 4, 3};
    const int division = byteAt(ClockDivisionByte);
    return division < static_cast<int>(std::size(clocksPerStep)) ? clocksPerStep[division] : 6;
}

int Program::getClockDivider_px(int)
{
    const int division = byteAt(ClockDivisionByte);
    // The callback runs only on a change and before mClockDev_A is updated; since mClockDev_A
    // starts at 0, the first call fires for any non-zero division.
    if (division != mClockDev_A && clockDivisionChanged)
        clockDivisionChanged();
    mClockDev_A = division;
    return getClockDivider();
}

int Program::byteAt(int index) const
{
    // The unsigned cast keeps stored values 128-255 positive.
    return index >= 0 && index < Data.size() ? static_cast<unsigned char>(Data[index]) : 0;
}

void Program::setByte(int index, int value)
{
    if (index >= 0 && index < Data.size())
        Data[index] = static_cast<char>(value);
}
