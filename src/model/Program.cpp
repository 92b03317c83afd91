#include "model/P6_program.h"

#include "model/Zevivav_6_Module.h"

#include <iterator>

QString P6_program::Name() const
{
    // One byte per character, as the instrument shows them.
    return QString::fromLatin1(Data.mid(NameByte, NameLength));
}

void P6_program::SetNameA(const QString &text)
{
    // Latin-1 keeps one byte per character, so the cut at 20 never splits one.
    const QByteArray padded = (text + QString(NameLength, QLatin1Char(' '))).toLatin1();
    for (int k = 0; k < NameLength; ++k)
        setByte(NameByte + k, static_cast<unsigned char>(padded[k]));
}

int P6_program::Cat()
{
    if (byteAt(CategoryByte) >= CategoryCount)
        setByte(CategoryByte, 0);
    return byteAt(CategoryByte);
}

void P6_program::SetCat(int n)
{
    setByte(CategoryByte, n >= 0 && n < CategoryCount ? n : 0);
}

QString P6_program::Category()
{
    return categoryLabel ? categoryLabel(Cat()) : QString();
}

bool P6_program::OK() const
{
    return Data.size() == Size;
}

QByteArray P6_program::GetData() const
{
    return QByteArray(Data.constData(), Data.size());
}

void P6_program::INITIALIZE()
{
    const QByteArray init = initialData ? initialData() : QByteArray();
    Data = QByteArray(init.constData(), init.size());
}

void P6_program::CopyFrom(const P6_program &source)
{
    Data = source.GetData();
}

bool P6_program::SetData(const QByteArray &buffer)
{
    if (buffer.size() != Size)
        return false;
    Data = QByteArray(buffer.constData(), buffer.size());
    return true;
}

bool P6_program::Arp_ON() const
{
    return byteAt(ArpOnByte) >= 1;
}

bool P6_program::is_Unison() const
{
    return byteAt(UnisonByte) >= 1;
}

void P6_program::TurnOn_Seq()
{
    setByte(ArpOnByte, 0);
}

void P6_program::TurnOn_Arp()
{
    setByte(ArpOnByte, 1);
}

QString P6_program::Arp_Tempo() const
{
    return QString::number(byteAt(TempoByte)) + QStringLiteral(" BPM");
}

QString P6_program::Arp_Mode() const
{
    return QStringLiteral("Mode: ") + Zevivav_6_Module::SndValDes(2, byteAt(ArpModeByte));
}

QString P6_program::Arp_ClockDiv() const
{
    return QStringLiteral(" : ") + Zevivav_6_Module::SndValDes(5, byteAt(ClockDivisionByte));
}

QString P6_program::Filter_Route() const
{
    return QStringLiteral("Route: ") + Zevivav_6_Module::SndValDes(26, byteAt(UnisonModeByte));
}

QString P6_program::Filter_SerParMix() const
{
    return QStringLiteral("Mix: ") + Zevivav_6_Module::SndValDes(25, byteAt(KeyModeByte));
}

int P6_program::getClockDivider(int) const
{
    // MIDI clocks (24 a quarter note) per sequencer step for each division.
    static constexpr int clocksPerStep[] = {48, 24, 18, 12, 12, 8, 6, 6, 4, 3};
    const int division = byteAt(ClockDivisionByte);
    return division < static_cast<int>(std::size(clocksPerStep)) ? clocksPerStep[division] : 6;
}

int P6_program::getClockDivider_px(int)
{
    const int division = byteAt(ClockDivisionByte);
    if (division != mClockDev_A && clockDivisionChanged)
        clockDivisionChanged();
    mClockDev_A = division;
    return getClockDivider();
}

int P6_program::byteAt(int index) const
{
    return index >= 0 && index < Data.size() ? static_cast<unsigned char>(Data[index]) : 0;
}

void P6_program::setByte(int index, int value)
{
    if (index >= 0 && index < Data.size())
        Data[index] = static_cast<char>(value);
}
