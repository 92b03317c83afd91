/*
 * Holds the storage for the 256 category labels declared in the header; each starts empty.
 */
#include "files/core/PROG_Lib_Module.h"

namespace PROG_Lib_Module {

std::array<QString, CategoryLabelCount> CatLabel;

}
