#pragma once

#include <QByteArray>

#include <initializer_list>

// Bytes written as a list of numbers: bytes({0xF0, 0x01, 0x2D, 0x06, 0xF7}).
inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}
