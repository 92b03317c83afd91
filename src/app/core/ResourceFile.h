#pragma once

#include <QByteArray>
#include <QString>

// The application's resource file: one binary resource file outside the
// executable. It is opened once, on first use.
namespace ResourceFile {

// Registers the resource file; false (with a message on stderr, once) when
// it is missing or unreadable.
bool open();

// The bytes of a resource by its path inside the file ("text/BasicProgram_P6");
// empty when the file or the entry is missing.
QByteArray bytes(const QString &path);

// The same bytes as they lie in the open resource file, without a copy when
// the entry is stored uncompressed; valid while the file stays registered.
QByteArray stored(const QString &path);

}
