#pragma once

#include "files/core/FileTypes.h"
#include "files/core/WholeFile.h"

#include <QByteArray>
#include <QString>

// The type-coded load and save commands: one dialog for one file type, whose
// reader or writer the type code names.
namespace FileDialogs {

enum TypeCode {
    AllBanksData = 6,
    SequencerTemplates = 12,
    RawSysexData = 15,
    ArpTemplates = 16,
    FilterTemplates = 17,
};

// Modes of a raw sysex load.
constexpr int SysexToBankLoader = 98;
constexpr int SysexToLibrary = 99;

extern QByteArray FileBytes;   // the bytes last loaded, or to be saved
extern QString DefaultExtension;           // the default extension of the current dialog

void F_LOAD(int code, const QString &suggestedName, int mode);
void F_SAVE(int code, const QString &suggestedName);
// Kind 1 load, 2 save; true when a file was loaded or written.
bool SetFileDial(int code, int kind, const QString &suggestedName);
// Kind 1 open, 2 save; true when the user chose a file.
bool ShowMeOpen(int kind, const FileType &type, const QString &suggestedName);
bool CheckExtensions(const QString &text);

}
