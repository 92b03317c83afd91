/*
 * Builds the requests sent to the instrument and two display texts: a name fitted to the fixed
 * name width, and a message shown as hexadecimal bytes. A request is the shared header, one
 * command byte, then the bank and program (program requests only), then the end byte.
 */
#include "midi/protocol/SysexMessages.h"

#include "midi/protocol/SysexFormat.h"

#include <QStringList>

namespace SysexMessages {

namespace {
constexpr int NameWidth = 16;
}

QByteArray RequestMessage(int type, int bank, int program)
{
    QByteArray request = SysexFormat::Header;
    switch (type) {
    case ProgramRequest:
        request.append(SysexFormat::ProgramRequestCommand);
        request.append(static_cast<char>(bank));
        request.append(static_cast<char>(program));
        break;
    case EditBufferRequest:
        request.append(SysexFormat::EditBufferRequestCommand);
        break;
    case GlobalRequest:
        request.append(SysexFormat::GlobalRequestCommand);
        break;
    default:
        // Leaves before the end byte is appended, so an unknown type yields an empty array rather
        // than a bare header.
        return {};
    }
    request.append(SysexFormat::End);
    return request;
}

QString Format_Name(const QString &text)
{
    return text.right(NameWidth).leftJustified(NameWidth, QLatin1Char(' '));
}

QString Display_Excl(const QByteArray &bytes)
{
    QStringList parts;
    parts.reserve(bytes.size());
    for (const char byte : bytes)
        parts.append(QString::number(static_cast<unsigned char>(byte), 16).toUpper());
    return parts.join(QLatin1Char(' '));
}

}
