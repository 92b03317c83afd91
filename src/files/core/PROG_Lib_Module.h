#pragma once

#include <QString>

#include <array>

// The program library. A program's category is the index of its name here.
namespace PROG_Lib_Module {

constexpr int CategoryLabelCount = 256;

extern std::array<QString, CategoryLabelCount> CatLabel;

}
