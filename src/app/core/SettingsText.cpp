/*
 * Parses the integer at the start of a settings line, clamped to the int range, and reads a line
 * by index.
 */
#include "app/core/SettingsText.h"

#include <limits>

namespace SettingsText {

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
        // The value is built in a long long and checked after every digit, so it cannot overflow;
        // "-3000000000" gives the int minimum and "+12abc" gives 12.
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return static_cast<int>(negative ? -value : value);
}

QString lineAt(const QStringList &lines, int index)
{
    // A negative index or one past the end gives an empty string instead of an out-of-range
    // access.
    return index >= 0 && index < lines.size() ? lines[index] : QString();
}

}
