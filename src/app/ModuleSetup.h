#pragma once

// Hands every module's commands, steps and windows to their owners; the
// application and its start-up tests call this one list.
void installModules();
