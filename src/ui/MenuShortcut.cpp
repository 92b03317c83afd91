/*
 * Translates each '+'-separated modifier name into Qt's portable name and leaves every other part,
 * such as the key itself, unchanged.
 */
#include "ui/MenuShortcut.h"

#include <QStringList>

QKeySequence MenuShortcut(const QString &text)
{
#ifdef Q_OS_MACOS
    const QString control = QStringLiteral("Meta");
#else
    const QString control = QStringLiteral("Ctrl+Alt");
#endif
    QStringList keys;
    for (const QString &part : text.split(QLatin1Char('+'))) {
        if (part == QLatin1String("Cmd"))
            keys << QStringLiteral("Ctrl");
        else if (part == QLatin1String("Option"))
            keys << QStringLiteral("Alt");
        else if (part == QLatin1String("Control"))
            keys << control;
        else if (part == QLatin1String("Shift"))
            keys << QStringLiteral("Shift");
        else
            keys << part;
    }
    // "Cmd+Z" becomes "Ctrl+Z"; "Control+S" becomes "Ctrl+Alt+S" off macOS and "Meta+S" on it.
    return QKeySequence(keys.join(QLatin1Char('+')), QKeySequence::PortableText);
}
