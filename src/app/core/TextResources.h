#pragma once

#include <QByteArray>

// The two built-in blocks of program data in the application's resource file.
// Each is read on its first use and held for the rest of the run; a text
// missing from the file stays empty and is not looked up again.
namespace TextResources {

// The init program: one program of 1024 bytes.
QByteArray BasicProgram();

// The default program set: "Rodor12 Data>", 500 programs of 1024 bytes,
// "<Rodor12 Data".
QByteArray vi6d_user();

// Final clean-up: drops the held texts. They are not read again.
void releaseTexts();

}
