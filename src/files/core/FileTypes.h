#pragma once

#include <QString>
#include <QStringList>

// The nine file types of the system: the filters of every open and save
// dialog and the kinds of file that windows accept by drop.
struct FileType {
    QString name;
    QString extension;   // with its dot: ".p6_p"
    QString macType;
    QString macCreator;

    // "Zevivav 6 Program (*.p6_p)", the form a dialog's name filter takes.
    QString nameFilter() const;
};

namespace FileTypes {

// Creates the nine types; called once at start-up. The accessors create
// them on first use when this was not called.
void _Initialize();

const FileType &SingleProgram();
const FileType &MainSettings();
const FileType &ProgramBank();
const FileType &Library();
const FileType &RawSysex();
const FileType &AllData();
const FileType &SequencerTemplates();
const FileType &FilterTemplates();
const FileType &ArpTemplates();

// The name filters of several types, in the given order.
QStringList NameFilters(std::initializer_list<const FileType *> types);
// The extension of the type whose name filter this is; empty for any other text.
QString ExtensionOfFilter(const QString &nameFilter);

}
