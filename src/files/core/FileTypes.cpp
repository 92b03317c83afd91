#include "files/core/FileTypes.h"

#include <array>

QString FileType::nameFilter() const
{
    return QStringLiteral("%1 (*%2)").arg(name, extension);
}

namespace FileTypes {

namespace {

enum Index { Single, Settings, Bank, Library, Sysex, AllData, SeqTemplates, FltTemplates, ArpTemplates, Count };

const std::array<FileType, Count> &types()
{
    static const std::array<FileType, Count> all = {{
        {QStringLiteral("Zevivav 6 Program"), QStringLiteral(".p6_p"), QString(), QString()},
        {QStringLiteral("Zevivav 6 Main Settings"), QStringLiteral(".p6_m"), QString(), QString()},
        {QStringLiteral("Zevivav 6 Program Bank"), QStringLiteral(".p6_b"), QString(), QString()},
        {QStringLiteral("Zevivav 6 Program Library"), QStringLiteral(".p6_l"), QString(), QString()},
        {QStringLiteral("Raw Sysex Data"), QStringLiteral(".syx"), QString(), QStringLiteral("PE01")},
        {QStringLiteral("Zevivav 6 All Banks Data"), QStringLiteral(".ph_6"), QString(), QString()},
        {QStringLiteral("Zevivav 6 Sequencer Templates"), QStringLiteral(".p6sq"), QString(), QString()},
        {QStringLiteral("Zevivav 6 Filter Templates"), QStringLiteral(".p6ft"), QString(), QString()},
        {QStringLiteral("Zevivav 6 Arp Templates"), QStringLiteral(".p6ap"), QString(), QString()},
    }};
    return all;
}

}

void _Initialize()
{
    types();
}

const FileType &P6_SingleProgram() { return types()[Single]; }
const FileType &P6_MainSettings() { return types()[Settings]; }
const FileType &P6_ProgramBank() { return types()[Bank]; }
const FileType &P6_Library() { return types()[Library]; }
const FileType &RawSysex() { return types()[Sysex]; }
const FileType &P6_AllData() { return types()[AllData]; }
const FileType &P6_SequencerTemplates() { return types()[SeqTemplates]; }
const FileType &P6_FilterTemplates() { return types()[FltTemplates]; }
const FileType &P6_ArpTemplates() { return types()[ArpTemplates]; }

QStringList NameFilters(std::initializer_list<const FileType *> list)
{
    QStringList filters;
    for (const FileType *type : list)
        filters << type->nameFilter();
    return filters;
}

QString ExtensionOfFilter(const QString &nameFilter)
{
    for (const FileType &type : types()) {
        if (type.nameFilter() == nameFilter)
            return type.extension;
    }
    return QString();
}

}
