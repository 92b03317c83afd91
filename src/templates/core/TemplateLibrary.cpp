/*
 * Holds the behaviour of one template library, picked by family from a static table of traits. The
 * traits give its texts, file type code, list, counter and clipboard in TemplateLists/SharedState,
 * and its Program copy and paste methods. The counter, not the vector size, is the number of live
 * templates. Deletion only lowers it, and the next add trims the vector back to it. Menu row
 * numbers built in loadMenuRows must match the row constants of the header.
 */
#include "templates/core/TemplateLibrary.h"

#include "app/core/SharedState.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/TemplateLists.h"

namespace {

// Bank indexes 0 to 4 are user banks and 5 to 9 factory banks. Menu titles number them from 1, so
// bank 5 reads "From Factory Bank6".
constexpr int BankCount = 10;
constexpr int UserBanks = 5;

using Family = TemplateLibrary::Family;

// A template's own category byte, read without the rewrite of a stray value
// that Program::Cat does: showing a template never changes it.
QString categoryOf(const Program &t)
{
    const int category = t.byteAt(Program::CategoryByte);
    // A category byte at or beyond CategoryCount shows the first title.
    return ProgramLibrary::CategoryTitles[category < Program::CategoryCount ? category : 0];
}

// Texts of an arpeggiator that is off are marked to be drawn dimmed.
QString dimmedUnless(bool on, const QString &text)
{
    return on ? text : QStringLiteral("*") + text;
}

// What the three libraries differ in, in the order of TemplateFamily.
struct FamilyTraits {
    const char *title;
    const char *addHelpTag;
    int fileTypeCode;
    const char *allBanksRow;
    std::vector<ProgramRef> &list;
    int &count;
    ProgramRef &clipboard;
    void (Program::*copy)();
    void (Program::*paste)(const Program &, bool, bool, bool);
};

const FamilyTraits &traits(Family family)
{
    using namespace TemplateLists;
    using namespace SharedState;
    // Indexed by the enum's value, so the order must follow TemplateFamily: sequencer, arp,
    // filter. A null allBanksRow, as for filters, leaves that row out of the menu.
    static const FamilyTraits table[] = {
        {"Step Sequencer Templates", "Add current Sequence", 12, "Active Sequencers from All Banks", SequencerTemplateList,
         SequencerTemplateCount, CopiedSequencer, &Program::Copy_Sequencer_Data, &Program::Paste_Sequencer},
        {"Arp Templates", "Add current Arp", 16, "Active Arp from All Banks", ArpTemplateList, ArpTemplateCount, CopiedArp,
         &Program::Copy_Arp_Data, &Program::Paste_Arpegio},
        {"Filter Templates", "Add current Filter Settings", 17, nullptr, FilterTemplateList, FilterTemplateCount, CopiedFilter,
         &Program::Copy_Flt_Data, &Program::Paste_Filter},
    };
    return table[static_cast<int>(family)];
}

}

TemplateLibrary::TemplateLibrary(Family family)
    : m_family(family)
{
}

QString TemplateLibrary::title() const
{
    return QString::fromLatin1(traits(m_family).title);
}

QString TemplateLibrary::addHelpTag() const
{
    return QString::fromLatin1(traits(m_family).addHelpTag);
}

int TemplateLibrary::fileTypeCode() const
{
    return traits(m_family).fileTypeCode;
}

QStringList TemplateLibrary::loadMenuRows() const
{
    // Gives row 0 "From File...", a separator at 1, and banks at 2 to 11. When present, a
    // separator follows at 12 and the all-banks row at 13, matching FirstBankRow, LastBankRow and
    // AllBanksRow.
    QStringList rows = {QStringLiteral("From File..."), QStringLiteral("-")};
    for (int bank = 0; bank < BankCount; ++bank) {
        const QString kind = bank < UserBanks ? QStringLiteral("From User Bank") : QStringLiteral("From Factory Bank");
        rows << kind + QString::number(bank + 1);
    }
    if (const char *allBanks = traits(m_family).allBanksRow)
        rows << QStringLiteral("-") << QString::fromLatin1(allBanks);
    return rows;
}

QStringList TemplateLibrary::editMenuRows()
{
    return {QStringLiteral("Copy"), QStringLiteral("Paste"),     QStringLiteral("-"),
            QStringLiteral("Delete"), QStringLiteral("-"), QStringLiteral("Clear All")};
}

bool TemplateLibrary::loadMenuRowEnabled(int row) const
{
    // The sequencer's all-banks row is listed but greyed out; loadMenuRow acts on row 13 only for
    // Arp.
    return !(m_family == Family::Sequencer && row == AllBanksRow);
}

std::vector<ProgramRef> &TemplateLibrary::list() const
{
    return traits(m_family).list;
}

int &TemplateLibrary::counter() const
{
    return traits(m_family).count;
}

ProgramRef &TemplateLibrary::clipboard() const
{
    return traits(m_family).clipboard;
}

int TemplateLibrary::count() const
{
    return counter();
}

ProgramRef TemplateLibrary::templateAt(int row) const
{
    // The vector can be longer than the counter after a delete, so the row must lie below both.
    if (row < 0 || row >= count() || row >= static_cast<int>(list().size()))
        return nullptr;
    return list()[static_cast<std::size_t>(row)];
}

void TemplateLibrary::Temp_Add(const QByteArray &block)
{
    auto program = std::make_shared<Program>();
    if (!program->SetData(block))
        return;
    // Drops stale objects past the counter before appending. With three templates, a delete leaves
    // a counter of 2 over a vector of 3. The next add trims to 2, pushes to 3 and sets the counter
    // to 3.
    list().resize(static_cast<std::size_t>(counter()));
    list().push_back(std::move(program));
    ++counter();
}

bool TemplateLibrary::Temp_Delete(int row)
{
    if (row < 0 || row >= count())
        return false;
    // The objects stay where they are; their bytes move down one place.
    for (int i = row; i < count() - 1; ++i)
        list()[static_cast<std::size_t>(i)]->Data = list()[static_cast<std::size_t>(i + 1)]->Data;
    // The last object keeps a duplicate of its bytes but now lies past the counter.
    --counter();
    return true;
}

void TemplateLibrary::Temp_Reset()
{
    counter() = 0;
    list().clear();
}

QString TemplateLibrary::caption(int row, int column) const
{
    const ProgramRef t = templateAt(row);
    if (!t)
        return QString();
    switch (column) {
    // Rows are shown one-based.
    case 0: return QString::number(row + 1);
    case 1: return t->Name();
    case 2: return categoryOf(*t);
    default: break;
    }
    // Only filter and arp libraries fill columns 3 and 4; sequencer rows leave them empty.
    if (m_family == Family::Filter) {
        if (column == 3)
            return t->Filter_Route();
        if (column == 4)
            return t->Filter_SerParMix();
    } else if (m_family == Family::Arp) {
        if (column == 3)
            return dimmedUnless(t->Arp_ON(), t->Arp_Tempo() + QLatin1Char(' ') + t->Arp_ClockDiv());
        if (column == 4)
            return dimmedUnless(t->Arp_ON(), t->Arp_Mode());
    }
    return QString();
}

void TemplateLibrary::addEditBuffer()
{
    Temp_Add(SharedState::EditBuffer->Data);
}

void TemplateLibrary::addProgramsOf(int bank, bool arpOnly)
{
    // Empty bank slots are skipped. With arpOnly, only programs whose arpeggiator is on are added.
    for (const ProgramRef &program : SharedState::BankPrograms[static_cast<std::size_t>(bank)]) {
        if (program && (!arpOnly || program->Arp_ON()))
            Temp_Add(program->Data);
    }
}

void TemplateLibrary::loadMenuRow(int row)
{
    if (row >= FirstBankRow && row <= LastBankRow) {
        // Row 2 loads bank 0, row 11 bank 9.
        addProgramsOf(row - FirstBankRow, false);
    } else if (row == AllBanksRow && m_family == Family::Arp) {
        for (int bank = 0; bank < BankCount; ++bank)
            addProgramsOf(bank, true);
    }
}

bool TemplateLibrary::copy(int row)
{
    const ProgramRef t = templateAt(row);
    if (!t)
        return false;
    ((*t).*traits(m_family).copy)();
    return true;
}

bool TemplateLibrary::paste()
{
    // Pastes the whole clipboard program as a new template at the end, not into the edit buffer.
    const ProgramRef &source = clipboard();
    if (!source)
        return false;
    Temp_Add(source->Data);
    return true;
}

bool TemplateLibrary::apply(int row)
{
    const ProgramRef t = templateAt(row);
    if (!t)
        return false;
    // Every flag set: the whole change is shown and sent.
    ((*SharedState::EditBuffer).*traits(m_family).paste)(*t, true, true, true);
    return true;
}

void TemplateLibrary::loadAutomaticFile()
{
    FileFormats::LoadTemplateAutomaticFile(m_family);
}

bool TemplateLibrary::saveAutomaticFile()
{
    return FileFormats::SaveTemplateAutomaticFile(m_family);
}
