#pragma once

#include <QString>

#include <functional>

// The platform's plain message boxes (notices and yes/no questions). Tests
// install a hook that answers them instead of a person.
namespace PlatformMessage {

enum class Kind { Notice, YesNoQuestion };

// Returns true for OK or Yes.
using Hook = std::function<bool(Kind kind, const QString &text)>;

void setHook(Hook hook);

// A modal box with an OK button.
void notice(const QString &text);

// A modal question with Yes (the default) and No; true for Yes.
bool askYesNo(const QString &text);

}
