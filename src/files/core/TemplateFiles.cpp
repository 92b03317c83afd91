/*
 * Loads and saves the sequencer, arpeggiator and filter template lists kept in TemplateLists.
 * family picks one kind's start and end markers, its global list and count, and the name of its
 * file in the application folder. Every public call resolves a family and then runs the shared
 * loadFile, loadBody or saveFile. Loading appends whole Program records after the valid entries,
 * and saving writes the first count entries between the markers.
 */
#include "files/core/FileFormats.h"

#include "app/core/AppFolders.h"
#include "files/core/DamagedFiles.h"
#include "files/core/FileEvents.h"
#include "files/core/FileMessages.h"
#include "files/core/TemplateLists.h"
#include "files/core/WholeFile.h"

namespace FileFormats {

namespace {

// Holds references to the shared globals, not copies, so the changes loadBody makes land directly
// in TemplateLists.
struct Family {
    TemplateFamily family;
    const QByteArray &start;
    const QByteArray &end;
    std::vector<ProgramRef> &list;
    int &count;
    const char *automaticFile;
};

Family family(TemplateFamily which)
{
    // Sequencer, and any value not listed here, falls through to the sequencer family below.
    switch (which) {
    case TemplateFamily::Arp:
        return {which, ArpTemplatesStart, ArpTemplatesEnd, TemplateLists::ArpTemplateList, TemplateLists::ArpTemplateCount,
                "Zo6arplib.ini"};
    case TemplateFamily::Filter:
        return {which, FltTemplatesStart, FltTemplatesEnd, TemplateLists::FilterTemplateList, TemplateLists::FilterTemplateCount,
                "Zo6fltlib.ini"};
    case TemplateFamily::Sequencer:
        break;
    }
    return {which, SeqTemplatesStart, SeqTemplatesEnd, TemplateLists::SequencerTemplateList, TemplateLists::SequencerTemplateCount,
            "Ra2seqlib.ini"};
}

QString automaticPath(const Family &f)
{
    return AppFolders::applicationFolder() + QLatin1Char('/') + QLatin1String(f.automaticFile);
}

void loadBody(const Family &f, const QByteArray &body)
{
    // Only whole records are taken, so a trailing partial record is dropped. A body shorter than
    // one record adds nothing and raises no event.
    const int records = body.size() / Program::Size;
    if (records == 0)
        return;
    for (int k = 0; k < records; ++k) {
        auto program = std::make_shared<Program>();
        program->SetData(body.mid(Program::Size * k, Program::Size));
        // Entries past count are not valid, so they are cut off before each append; the new record
        // then sits at index count.
        f.list.resize(f.count);
        f.list.push_back(std::move(program));
        ++f.count;
    }
    // One event is raised per call, however many records were added.
    emit FileEvents::instance().templatesAdded(static_cast<int>(f.family));
}

// The records follow the start marker back to back; the last end marker
// closes them. A template may hold marker bytes itself (its name is free
// text), so records are counted from the start and never cut at a marker
// inside one; a partial record before the end marker is left out.
void loadFile(const Family &f, const QByteArray &fileBytes)
{
    const qsizetype start = fileBytes.indexOf(f.start);
    const qsizetype end = fileBytes.lastIndexOf(f.end);
    const qsizetype bodyStart = start + f.start.size();
    // A missing start marker loads nothing, and so does an end marker that lies before the body
    // starts. start is tested first because bodyStart means nothing when start is negative.
    if (start < 0 || end < bodyStart)
        return;
    const qsizetype records = (end - bodyStart) / Program::Size;
    loadBody(f, fileBytes.mid(bodyStart, records * Program::Size));
}

QByteArray saveFile(const Family &f)
{
    QByteArray body;
    for (int k = 0; k < f.count; ++k)
        body += f.list[k]->GetData();
    return Frame(f.start, body, f.end);
}

}

void Load_Sequencer_Templates(const QByteArray &fileBytes)
{
    loadFile(family(TemplateFamily::Sequencer), fileBytes);
}

void Load_Arp_Templates(const QByteArray &fileBytes)
{
    loadFile(family(TemplateFamily::Arp), fileBytes);
}

void Load_Flt_Templates(const QByteArray &fileBytes)
{
    loadFile(family(TemplateFamily::Filter), fileBytes);
}

void Load_Sequencer_Templates_Data(const QByteArray &body)
{
    loadBody(family(TemplateFamily::Sequencer), body);
}

void Load_Arp_Templates_Data(const QByteArray &body)
{
    loadBody(family(TemplateFamily::Arp), body);
}

void Load_Flt_Templates_Data(const QByteArray &body)
{
    loadBody(family(TemplateFamily::Filter), body);
}

QByteArray Save_Sequencer_Templates()
{
    return saveFile(family(TemplateFamily::Sequencer));
}

QByteArray Save_Arp_Templates()
{
    return saveFile(family(TemplateFamily::Arp));
}

QByteArray Save_Flt_Templates()
{
    return saveFile(family(TemplateFamily::Filter));
}

void LoadTemplateAutomaticFile(TemplateFamily which)
{
    const Family f = family(which);
    // Reads through DamagedFiles, capped at FileLimits::Templates, with isWholeProgramList judging
    // the bytes against this family's markers.
    const DamagedFiles::Read read = DamagedFiles::read(automaticPath(f), FileLimits::Templates, [&f](const QByteArray &file) {
        return DamagedFiles::isWholeProgramList(f.start, f.end, file);
    });
    if (!read.problem.isEmpty())
        FileMessages::tell(read.problem);
    // The two checks stand apart: a problem is reported, and any bytes still returned are loaded
    // as well.
    if (!read.bytes.isEmpty())
        loadFile(f, read.bytes);
}

bool SaveTemplateAutomaticFile(TemplateFamily which)
{
    const Family f = family(which);
    // A kept file is never overwritten here. The result is then false, and the user is not told.
    return !WholeFile::isKept(automaticPath(f)) && WholeFile::Save_File(automaticPath(f), saveFile(f));
}

}
