#include "midi/ports/PortNames.h"

#include <QRegularExpression>

namespace PortNames {

QString clientPart(const QString &portName)
{
    static const QRegularExpression alsaAddress(QStringLiteral("\\s+\\d+:\\d+$"));
    static const QRegularExpression repeatSuffix(QStringLiteral("-\\d+$"));
    QString name = portName.trimmed();
    name.remove(alsaAddress);
    name = name.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
    name.remove(repeatSuffix);
    return name;
}

bool isInstrumentPort(const QString &portName)
{
    return clientPart(portName) == QLatin1String("zevivav 6");
}

bool isOwnPort(const QString &portName)
{
    const QString client = clientPart(portName);
    return client == EditorClient.toLower() || client == VirtualOutput.toLower()
        || client == VirtualInput.toLower() || portName.contains(VirtualOutput)
        || portName.contains(VirtualInput);
}

}
