/*
 * Port-name rules. clientPart reduces a name to its client so ports of one model compare equal.
 * unitOf keeps JACK's "-NN" and adds the ALSA client number, so that units can be told apart.
 * findInstrument groups the instrument's outputs by unit and pairs each unit with its last input.
 */
#include "midi/ports/PortNames.h"

#include <QRegularExpression>

namespace PortNames {

namespace {
// The ALSA client:port numbers at the end of a port name.
const QRegularExpression &alsaAddress()
{
    // Matches whitespace, the client number (captured), a colon and the port number at the end, as
    // in " 20:0".
    static const QRegularExpression address(QStringLiteral("\\s+(\\d+):\\d+$"));
    return address;
}

int lastInstrumentPort(const QStringList &names, const QString &unit)
{
    // Scanning from the end returns the last match. A null unit matches any unit.
    for (int i = int(names.size()) - 1; i >= 0; --i)
        if (isInstrumentPort(names.at(i)) && (unit.isNull() || unitOf(names.at(i)) == unit))
            return i;
    return -1;
}
}

QString clientPart(const QString &portName)
{
    static const QRegularExpression repeatSuffix(QStringLiteral("-\\d+$"));
    QString name = portName.trimmed();
    name.remove(alsaAddress());
    // The ALSA numbers are removed first because they contain a ':'. For example, "Zevivav
    // 6:Zevivav 6 MIDI 1 20:0" becomes "zevivav 6", and "Zevivav 6-2:out" becomes "zevivav 6".
    name = name.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
    name.remove(repeatSuffix);
    return name;
}

QString unitOf(const QString &portName)
{
    const QString name = portName.trimmed();
    const QRegularExpressionMatch address = alsaAddress().match(name);
    const QString client = QString(name).remove(alsaAddress()).section(QLatin1Char(':'), 0, 0).trimmed().toLower();
    // For example, "Zevivav 6:Zevivav 6 MIDI 1 20:0" gives "zevivav 6#20", and "Zevivav 6-2:out"
    // gives "zevivav 6-2".
    return address.hasMatch() ? client + QLatin1Char('#') + address.captured(1) : client;
}

InstrumentPorts findInstrument(const QStringList &inputs, const QStringList &outputs)
{
    InstrumentPorts found;
    QStringList units;
    for (int i = 0; i < outputs.size(); ++i) {
        const QString &name = outputs.at(i);
        // A unit is recorded even when it has no input, so its later outputs are skipped as well.
        if (!isInstrumentPort(name) || units.contains(unitOf(name)))
            continue;
        units.append(unitOf(name));
        const int input = lastInstrumentPort(inputs, units.last());
        if (input < 0)
            continue;
        // units counts every unit that has both an input and an output, but only the first such
        // unit is taken.
        if (++found.units == 1) {
            found.input = input;
            found.output = i;
        }
    }
    if (found.units > 0)
        return found;
    // This fallback may pair ports of different units, and either index can stay -1.
    found.input = lastInstrumentPort(inputs, QString());
    for (int i = 0; i < outputs.size() && found.output < 0; ++i)
        if (isInstrumentPort(outputs.at(i)))
            found.output = i;
    return found;
}

bool isInstrumentPort(const QString &portName)
{
    return clientPart(portName) == QLatin1String("zevivav 6");
}

bool isOwnPort(const QString &portName)
{
    const QString client = clientPart(portName);
    // Virtual names are also matched anywhere in the name, so a listing that puts them after
    // another client's name is still left out.
    return client == EditorClient.toLower() || client == VirtualOutput.toLower()
        || client == VirtualInput.toLower() || portName.contains(VirtualOutput)
        || portName.contains(VirtualInput);
}

}
