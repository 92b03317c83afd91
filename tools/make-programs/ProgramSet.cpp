/*
 * Builds the tool's program data one 1024-byte voice at a time. Each program starts from
 * basicVoice, an archetype shapes it from a per-index Seed, and a sequence is written into it.
 * finish then stamps a name and category and rejects any voice byte outside the parameter table's
 * range. defaultPrograms cycles through the archetypes by index and shares one set of taken names
 * across the whole set, so each index always yields the same program.
 */
#include "ProgramSet.h"

#include "Archetypes.h"
#include "Sequences.h"
#include "model/Program.h"
#include "model/ParameterTable.h"

#include <set>
#include <stdexcept>

namespace ProgramSet {

namespace {

// Program i is seeded with this value plus i.
constexpr std::uint64_t BaseSeed = 0x5A36'2024'0001ull;

QByteArray finish(Voice &voice, const QString &name, int category)
{
    Program program;
    program.Data = voice.bytes;
    program.SetNameA(name);
    program.SetCat(category);
    // Only bytes below CategoryByte are checked; the first one out of range throws, naming the
    // program.
    const QString fault = rangeFault(program.Data);
    if (!fault.isEmpty())
        throw std::runtime_error(qPrintable(name + QStringLiteral(": ") + fault));
    return program.Data;
}

// A name that no earlier program of the set carries, at most 20 characters.
QString distinctName(const Archetype &family, Seed &seed, std::set<QString> &taken)
{
    // Up to 200 random pairs are tried; a pair is kept only if it fits Program::NameLength and
    // insert reports it new, so duplicates are redrawn.
    for (int attempt = 0; attempt < 200; ++attempt) {
        const QString adjective = QString::fromLatin1(seed.pick(family.adjectives));
        const QString noun = QString::fromLatin1(seed.pick(family.nouns));
        if (noun.contains(adjective)) // no "Choir Choir"
            continue;
        const QString name = adjective + QLatin1Char(' ') + noun;
        if (name.size() <= Program::NameLength && taken.insert(name).second)
            return name;
    }
    // Fallback: a random adjective, the first noun and a counter from 2 upward, until a name fits
    // and is free.
    for (int number = 2;; ++number) {
        const QString name = QString::fromLatin1(seed.pick(family.adjectives)) + QLatin1Char(' ')
                             + QString::fromLatin1(family.nouns.front()) + QLatin1Char(' ')
                             + QString::number(number);
        if (name.size() <= Program::NameLength && taken.insert(name).second)
            return name;
    }
}

}

QString rangeFault(const QByteArray &program)
{
    for (int byte = 0; byte < Program::CategoryByte; ++byte) {
        const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(byte);
        // Read as unsigned, so a stored 200 compares as 200, not -56.
        const int value = static_cast<unsigned char>(program[byte]);
        if (value < entry.Min || value > entry.Max)
            return QStringLiteral("byte %1 (%2) is %3, outside %4-%5")
                .arg(byte).arg(entry.Caption).arg(value).arg(entry.Min).arg(entry.Max);
    }
    return {};
}

QByteArray initProgram()
{
    Voice voice = basicVoice();
    Sequences::writePlain(voice);
    return finish(voice, QStringLiteral("Basic Program"), 0);
}

QByteArray defaultPrograms()
{
    const std::vector<Archetype> &families = archetypes();
    std::set<QString> taken;
    QByteArray set = QByteArrayLiteral("Rodor12 Data>");
    for (int index = 0; index < ProgramCount; ++index) {
        // With N families, index N reuses family 0 under a different seed.
        const Archetype &family = families[static_cast<std::size_t>(index) % families.size()];
        Seed seed(BaseSeed + static_cast<std::uint64_t>(index));
        Voice voice = basicVoice();
        // Shape, sequence and name all draw from one seed in this order, so reordering them
        // changes every program's draws.
        family.shape(voice, seed);
        if (family.sequenced)
            Sequences::writePhrase(voice, seed);
        else
            Sequences::writePlain(voice);
        set += finish(voice, distinctName(family, seed, taken), family.category);
    }
    set += QByteArrayLiteral("<Rodor12 Data");
    return set;
}

}
