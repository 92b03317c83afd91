#pragma once

#include "model/Program.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The titled open and save dialogs of the editor and its file operations on
// whole objects: one program, a bank, the library, the snapshot list and
// files dropped on the editor's windows.
namespace FileOperations {

extern QString ChosenPath;   // the path chosen in the last dialog

// The chosen file's whole content: an empty buffer after a cancel or for an
// empty file, nothing at all when the file is larger than `largest` or cannot
// be read (the user has been told).
std::optional<QByteArray> File_Load_As(const QString &title, const QStringList &filters, const QString &suggestedName,
                                       qint64 largest);
bool File_Save_As(const QByteArray &bytes, const QString &title, const QStringList &filters,
                  const QString &suggestedName);
QString File_SaveAs_FileName(const QString &title, const QStringList &filters, const QString &suggestedName);

bool Save_Single_Program_As(const Program &program);
bool Load_RAM_Program_As();
bool Load_Single_Bank_As(int bank);
bool Save_Single_Bank_As(int bank, const QString &suggestedName);
bool Load_Library_Import_As();
bool Save_Library_As(const QString &suggestedName);
// The save dialog for a Phantom bank file: the chosen path, empty after a cancel.
QString Phantom_Bank_FileName(const QString &suggestedName = QString());
// The shown Phantom bank to and from a bank file of 100 program dumps.
bool Save_Phantom_Bank_As(int bank, const QString &suggestedName);
bool Load_Bank_Phantom_As(int bank, const QString &suggestedName);
bool Load_Snap_Shots();
bool Save_Snap_Shots(const QString &suggestedName);

// A file dropped on a window. Kinds: "ProgEdit" (the voice panel),
// "BankData" (a bank list; bank is the one shown), "AllData" (the ten-bank
// pane), "Library" (the library list).
void Drop_File(const QString &path, const QString &kind, int bank);

// The library's "New Library" command saves through Save_Library_As.
void InstallLibrarySave();

}
