#pragma once

#include <QString>

#include <array>

// The program library and its categories.
namespace PROG_Lib_Module {

// Category names; a program's category byte (0-25) indexes them.
extern std::array<QString, 256> CatLabel;

}
