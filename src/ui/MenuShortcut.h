#pragma once

#include <QKeySequence>
#include <QString>

// Turns a shortcut written with the instrument editor's modifier names
// ("Cmd+Z", "Control+S", "Option+Left", "F8") into a key sequence. On macOS
// Qt's own mapping applies (Ctrl is Command, Meta is Control); elsewhere Cmd
// is Ctrl, Option is Alt and Control is Ctrl+Alt.
QKeySequence MenuShortcut(const QString &text);
