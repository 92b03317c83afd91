/*
 * Bounds-checked byte access: reads give 0 to 255, and writes keep the value's low eight bits.
 */
#include "model/P6_program.h"

int P6_program::byteAt(int index) const
{
    return index >= 0 && index < Data.size() ? static_cast<unsigned char>(Data[index]) : 0;
}

void P6_program::setByte(int index, int value)
{
    if (index >= 0 && index < Data.size())
        Data[index] = static_cast<char>(value);
}
