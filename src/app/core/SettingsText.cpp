#include "app/core/SettingsText.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <limits>

namespace SettingsText {

std::optional<QStringList> readLines(const QString &path, int maxLines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&file);
    QStringList lines;
    do {
        lines.append(in.readLine());
    } while (!in.atEnd() && lines.size() < maxLines);
    return lines;
}

bool writeLines(const QString &path, const QStringList &lines)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream out(&file);
        for (const QString &line : lines)
            out << line << '\n';
        out.flush();
        if (out.status() == QTextStream::Ok && file.commit())
            return true;
    }
    std::fprintf(stderr, "zevivav6: could not write %s: %s\n", qPrintable(path),
                 qPrintable(file.errorString()));
    return false;
}

int leadingInteger(const QString &line)
{
    const QString text = line.trimmed();
    qsizetype at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        negative = text[at++] == u'-';
    long long value = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        value = value * 10 + (text[at].unicode() - u'0');
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return static_cast<int>(negative ? -value : value);
}

QString lineAt(const QStringList &lines, int index)
{
    return index >= 0 && index < lines.size() ? lines[index] : QString();
}

}
