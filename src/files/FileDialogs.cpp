/*
 * Runs a load or save for one coded file type. The code picks the type's name, extension, size
 * limit and reader or writer. F_LOAD and F_SAVE go through SetFileDial, which sets the dialog
 * title and path in FileFormats, gets a path from ShowMeOpen, then reads or writes the whole file.
 * FileBytes carries the bytes between these steps, so a save must fill it before its dialog opens.
 * DefaultExtension is set for each dialog and lets ShowMeOpen add a missing extension.
 */
#include "files/FileDialogs.h"

#include "files/core/FileFormats.h"
#include "files/core/FileMessages.h"
#include "files/core/TemplateLists.h"
#include "ui/core/UserInteraction.h"

namespace FileDialogs {

QByteArray FileBytes;
QString DefaultExtension;

namespace {

constexpr int LoadKind = 1;
constexpr int SaveKind = 2;

const QString NotAllBanksText =
    QStringLiteral("This file is not a Zevivav 6 All Banks Data file; the banks were left as they were:");

// An unknown code gives nullptr, and SetFileDial then returns false without opening a dialog.
const FileType *typeOf(int code)
{
    switch (code) {
    case AllBanksData: return &FileTypes::AllData();
    case SequencerTemplates: return &FileTypes::SequencerTemplates();
    case RawSysexData: return &FileTypes::RawSysex();
    case ArpTemplates: return &FileTypes::ArpTemplates();
    case FilterTemplates: return &FileTypes::FilterTemplates();
    default: return nullptr;
    }
}

// The byte limit handed to the whole-file reader: all-banks and raw sysex have their own limits,
// and every template type shares one.
qint64 largestFile(int code)
{
    switch (code) {
    case AllBanksData: return FileLimits::AllBanks;
    case RawSysexData: return FileLimits::Library;
    default: return FileLimits::Templates;
    }
}

void read(int code, int mode, const QByteArray &bytes)
{
    switch (code) {
    case AllBanksData:
        // Only the all-banks reader's result is checked here; a false result shows a refusal
        // naming the chosen path.
        if (!FileFormats::Load_Synth_All(bytes))
            FileMessages::refuse(NotAllBanksText, FileFormats::DialogPath);
        break;
    case SequencerTemplates: FileFormats::Load_Sequencer_Templates(bytes); break;
    case ArpTemplates: FileFormats::Load_Arp_Templates(bytes); break;
    case FilterTemplates: FileFormats::Load_Flt_Templates(bytes); break;
    case RawSysexData:
        // A raw sysex load with a mode other than 98 or 99 reads nothing.
        if (mode == SysexToBankLoader)
            FileFormats::LoadSysexFileToBanks(bytes);
        else if (mode == SysexToLibrary)
            FileFormats::LoadSysexFileToLibrary(bytes);
        break;
    default: break;
    }
}

// The bytes to save; empty when there is nothing (no template in the list).
QByteArray written(int code)
{
    switch (code) {
    case AllBanksData: return FileFormats::Save_Synth_All_Banks();
    case SequencerTemplates:
        // A template list with a count of zero gives empty bytes, which F_SAVE takes as nothing to
        // save; no dialog opens.
        return TemplateLists::SequencerTemplateCount != 0 ? FileFormats::Save_Sequencer_Templates() : QByteArray();
    case ArpTemplates:
        return TemplateLists::ArpTemplateCount != 0 ? FileFormats::Save_Arp_Templates() : QByteArray();
    case FilterTemplates:
        return TemplateLists::FilterTemplateCount != 0 ? FileFormats::Save_Flt_Templates() : QByteArray();
    case RawSysexData: return FileFormats::SaveAllBanksasSysexFile();
    default: return QByteArray();
    }
}

}

void F_LOAD(int code, const QString &suggestedName, int mode)
{
    // Every file read goes to its reader, an empty one too: a reader that
    // finds nothing it can use says so.
    if (SetFileDial(code, LoadKind, suggestedName))
        read(code, mode, FileBytes);
}

void F_SAVE(int code, const QString &suggestedName)
{
    // Cleared even when the writer then returns nothing and the function stops.
    FileFormats::DialogPath.clear();
    const QByteArray bytes = written(code);
    if (bytes.isEmpty())
        return;
    FileBytes = bytes;
    SetFileDial(code, SaveKind, suggestedName);
}

bool SetFileDial(int code, int kind, const QString &suggestedName)
{
    const FileType *type = typeOf(code);
    if (!type || (kind != LoadKind && kind != SaveKind))
        return false;
    DefaultExtension = type->extension;
    FileFormats::DialogPath = suggestedName;
    if (kind == SaveKind) {
        FileFormats::DialogTitle = QStringLiteral("Save %1 As").arg(type->name);
        return ShowMeOpen(SaveKind, *type, suggestedName) &&
               WholeFile::Save_File(FileFormats::DialogPath, FileBytes);
    }
    FileFormats::DialogTitle = QStringLiteral("Load %1").arg(type->name);
    // Emptied before the dialog, so a cancel leaves no bytes from an earlier load or save for a
    // reader to see.
    FileBytes = QByteArray();
    if (!ShowMeOpen(LoadKind, *type, QString()))
        return false;
    const std::optional<QByteArray> bytes = WholeFile::Load_File(FileFormats::DialogPath, largestFile(code));
    // A failed read leaves FileBytes empty and returns false, so F_LOAD calls no reader.
    FileBytes = bytes.value_or(QByteArray());
    return bytes.has_value();
}

bool ShowMeOpen(int kind, const FileType &type, const QString &suggestedName)
{
    if (kind != LoadKind && kind != SaveKind)
        return false;
    const auto dialogKind = kind == SaveKind ? UserInteraction::FileRequest::Save : UserInteraction::FileRequest::Open;
    const QString path = UserInteraction::current().chooseFile(
        {dialogKind, FileFormats::DialogTitle, {type.nameFilter()}, suggestedName});
    if (path.isEmpty())
        return false;
    // Stored before the extension check, so the chosen path stands even when nothing is appended.
    FileFormats::DialogPath = path;
    // A saved name without one of the system's extensions gets the type's own,
    // on every platform, so the file is found again by its type.
    if (kind == SaveKind && !CheckExtensions(path.right(DefaultExtension.size())))
        FileFormats::DialogPath += DefaultExtension;
    return true;
}

bool CheckExtensions(const QString &text)
{
    static const QStringList known = {
        QStringLiteral(".p6_p"), QStringLiteral(".m_m"),  QStringLiteral(".syx"),  QStringLiteral(".p6_l"),
        QStringLiteral(".m_s"),  QStringLiteral(".ph_6"), QStringLiteral(".p6_b"), QStringLiteral(".p6sq"),
        QStringLiteral(".p6ft"), QStringLiteral(".p6ap"),
    };
    // Compared without regard to case, so ".SYX" counts. The text has to be exactly an extension
    // with its leading dot.
    return known.contains(text, Qt::CaseInsensitive);
}

}
