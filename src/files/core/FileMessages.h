#pragma once

#include <QString>

#include <functional>

// How the file code speaks to the user. The window layer points these hooks
// at the application's message box; tests point them at their own answers.
namespace FileMessages {

// A message with an OK button only.
using TellHook = std::function<void(const QString &text)>;
// A question with the shown buttons; returns 0 Cancel, 1 OK or 2 No.
using AskHook = std::function<int(const QString &text, bool showCancel, bool showOK, bool showNo)>;

void setTellHook(TellHook hook);
void setAskHook(AskHook hook);

void tell(const QString &text);
// Asks, leaves the answer in Declaration_Module::OKSelect and returns it.
// Without a hook the answer is Cancel.
int ask(const QString &text, bool showCancel, bool showOK, bool showNo);

}
