#pragma once

#include <functional>

// The system beep, the one sound the program makes by itself; tests put a
// counter in its place.
namespace SystemBeep {

void beep();
// Replaces the sound; an empty function brings the system's back.
void setSound(std::function<void()> sound);

}
