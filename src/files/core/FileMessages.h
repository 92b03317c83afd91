#pragma once

#include <QString>

// How the file code speaks to the user: through the installed
// UserInteraction, in the system's own box.
namespace FileMessages {

// A message with an OK button only.
void tell(const QString &text);
// A chosen file the command does not read: why, then the file's path.
void refuse(const QString &why, const QString &path);
// Asks with the shown buttons, leaves the answer (0 Cancel, 1 OK, 2 No) in
// SharedState::MessageAnswer and returns it.
int ask(const QString &text, bool showCancel, bool showOK, bool showNo);

}
