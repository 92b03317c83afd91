// Reading and writing the plain text settings files as whole files.
#include "app/core/SettingsText.h"

#include "files/core/WholeFile.h"

#include <QFileInfo>

#include <cstdio>

namespace SettingsText {

namespace {

#if defined(Q_OS_WIN)
const QByteArray LineEnd("\r\n");
#else
const QByteArray LineEnd("\n");
#endif

}

std::optional<QStringList> readLines(const QString &path, int maxLines)
{
    const QFileInfo info(path);
    // A missing path or a folder gives none, not an empty list.
    if (!info.exists() || info.isDir())
        return std::nullopt;
    const std::optional<QByteArray> bytes = WholeFile::Load_Rewritten_File(path, FileLimits::Settings);
    if (!bytes)
        return std::nullopt;
    QStringList lines = QString::fromUtf8(*bytes).split(QLatin1Char('\n'));
    // The end of the last line is no line of its own.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    // The limit is applied after the trailing empty piece is dropped.
    if (lines.size() > maxLines)
        lines.resize(maxLines);
    for (QString &line : lines) {
        // Carriage returns are stripped so that CRLF and LF files read alike. For example,
        // "a\r\nb\r\n" splits to "a\r", "b\r", "" and ends as "a", "b".
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

bool writeLines(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + LineEnd;
    const QString cause = WholeFile::replace(path, bytes);
    if (cause.isEmpty())
        return true;
    // The failure is printed to stderr and also reported through the return value.
    std::fprintf(stderr, "zevivav6: could not write %s: %s\n", qPrintable(path), qPrintable(cause));
    return false;
}

}
