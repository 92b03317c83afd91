#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The sound tools' own settings files, kept whole in the program's
// subfolder of the preferences folder (read and written in files/core,
// beside the whole-file reader and writer).
namespace PreferenceFiles {

// The folder with a trailing separator; empty when there is none.
QString path_Preferences();

QByteArray Preference_File_Load_Bin(const QString &name);
void Preference_File_Save_Bin(const QString &name, const QByteArray &buffer);
QStringList Preference_File_Load_txt(const QString &name);
void Preference_File_Save_txt(const QString &name, const QStringList &lines);

}
