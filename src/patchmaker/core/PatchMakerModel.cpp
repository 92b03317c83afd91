/*
 * Holds the twenty selectors and applies each pick to the shared edit program at once while the
 * send waits. GroupPrgA_Changed copies bytes through ProgramGroupCopy, adds one undo step per
 * burst and arms a deadline; tick, given the time from outside, runs TimerSend_Action once it has
 * passed. The send dumps the edit program, then resends the locked knobs' values read just before
 * it.
 */
#include "patchmaker/core/PatchMakerModel.h"

#include "app/core/SharedState.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/ParameterChange.h"
#include "midi/core/ProgramSenders.h"
#include "model/EditBufferUndo.h"
#include "model/ParameterTable.h"
#include "model/UndoHistory.h"
#include "patchmaker/core/ProgramGroupCopy.h"

namespace {

constexpr int FirstFactoryBank = 5;

Program *sourceOf(const PatchMakerModel::Selector &selector)
{
    using namespace SharedState;
    // Out-of-range coordinates give nullptr, and so does an empty store slot, so callers skip the
    // copy and nameOf yields an empty name.
    if (selector.gBank < 0 || selector.gBank >= BankRows || selector.gProg < 0 ||
        selector.gProg >= ProgramsPerBank)
        return nullptr;
    return BankPrograms[selector.gBank][selector.gProg].get();
}

QString nameOf(const PatchMakerModel::Selector &selector)
{
    const Program *source = sourceOf(selector);
    return source ? source->Name() : QString();
}

QString sourceText(const PatchMakerModel::Selector &selector)
{
    return PatchMakerModel::bankProg(selector.gBank, selector.gProg) + QLatin1Char(' ') + nameOf(selector);
}

QString groupName(const PatchMakerModel::Selector &selector)
{
    return ParameterTable::GrpName(selector.GroupType).toLower();
}

}

PatchMakerModel::PatchMakerModel()
{
    for (int k = 0; k < SelectorCount; ++k)
        selectors[k].GroupType = GroupTypes[k];
}

QString PatchMakerModel::bankProg(int bank, int program)
{
    // Banks below 5 are lettered U and the rest F: bank 2 gives "U2 " and bank 7 "F7 ", each
    // followed by FormatPrg's text.
    const QChar letter = bank < FirstFactoryBank ? QLatin1Char('U') : QLatin1Char('F');
    return letter + QString::number(bank) + QLatin1Char(' ') + SharedState::FormatPrg(bank, program);
}

QString PatchMakerModel::layerName(int layer)
{
    return layer == 0 ? QStringLiteral("A") : QStringLiteral("B");
}

void PatchMakerModel::GroupPrgA_Changed(int selector, int bank, int program, int layer, qint64 now)
{
    if (selector < 0 || selector >= SelectorCount)
        return;
    // Everything picked until the send is one step of the undo history.
    if (!m_armed && EditBufferUndo::History)
        EditBufferUndo::History->Add_Data(QStringLiteral("Patch Maker"));
    Selector &picked = selectors[selector];
    picked.gBank = bank;
    picked.gProg = program;
    picked.gLayer = layer;
    // Only selector 0 has group type 0: it copies all but name and category, then points every
    // other selector at the same program and reapplies its group, so they all show that source.
    if (picked.GroupType == 0) {
        if (const Program *source = sourceOf(picked))
            ProgramGroupCopy::Fun_SetLayer(*SharedState::EditBuffer, *source);
        for (int k = 1; k < SelectorCount; ++k) {
            selectors[k].gBank = bank;
            selectors[k].gProg = program;
            applyGroup(k);
            emit selectorMoved(k);
        }
        // Set after the loop, so this voice text replaces the group texts each applyGroup just
        // wrote.
        setStatus(QStringLiteral("Replace with Voice  form: ") + sourceText(picked));
    } else {
        applyGroup(selector);
    }
    m_armed = true;
    // Every pick pushes the deadline back: picks at 1000 and 1150 leave it due at 1350, with one
    // send for both.
    m_due = now + SendDelay;
}

void PatchMakerModel::applyGroup(int selector)
{
    const Selector &picked = selectors[selector];
    if (const Program *source = sourceOf(picked))
        ProgramGroupCopy::Fun_SetGroup(*SharedState::EditBuffer, picked.GroupType, *source);
    setStatus(QStringLiteral("Replace ") + groupName(picked) + QStringLiteral(" group  with parameters from  ") +
         sourceText(picked));
}

QString PatchMakerModel::hoverText(int selector) const
{
    if (selector < 0 || selector >= SelectorCount)
        return QString();
    const Selector &s = selectors[selector];
    // Only the group text names the layer; layer 0 reads A and any other value B.
    if (s.GroupType == 0)
        return QStringLiteral("Replace current Voice with the Voice form: ") + sourceText(s);
    return QStringLiteral("Replace ") + groupName(s) + QStringLiteral(" group with paramers from voice ") +
           layerName(s.gLayer) + QLatin1Char(' ') + sourceText(s);
}

void PatchMakerModel::GroupPrgA_MouseEnter(int selector)
{
    setStatus(hoverText(selector));
}

void PatchMakerModel::GroupPrgA_MouseExit()
{
    setStatus(QString());
}

void PatchMakerModel::setStatus(const QString &text)
{
    StatusCaption = text;
    emit statusChanged(text);
}

void PatchMakerModel::tick(qint64 now)
{
    if (m_armed && now >= m_due)
        TimerSend_Action();
}

void PatchMakerModel::TimerSend_Action()
{
    using ParameterTable::ParV;
    // Disarmed first, so the next pick starts a new undo step.
    m_armed = false;
    // The three values are read before the dump goes out, so a locked knob gets back the value the
    // table held before the send.
    const int arp = ParV(ArpByte).xValue;
    const int tempo = ParV(TempoByte).xValue;
    const int volume = ParV(VolumeByte).xValue;
    hintVisible = false;
    emit hintHidden();
    ProgramSenders::Send_Edit_Program(*SharedState::EditBuffer, true);
    if (VOLX_L)
        restore(VolumeByte, volume);
    if (ARPX_L)
        restore(ArpByte, arp);
    if (BPMX_L)
        restore(TempoByte, tempo);
    emit sendDone();
}

// A locked knob's value goes back into the edit program and to the
// instrument, so the knob never shows a value the sound does not have.
void PatchMakerModel::restore(int byte, int value)
{
    const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(byte);
    // Each restored byte adds its own undo entry, after the Patch Maker step recorded at the first
    // pick.
    if (EditBufferUndo::History)
        EditBufferUndo::History->Add_Param(byte);
    ParameterChange::SendParamChange(1, byte, entry.Param, entry.NRPN, value, true);
}

void PatchMakerModel::addToLibrary()
{
    Program &edit = *SharedState::EditBuffer;
    // The copy is filed under the category the edit program itself carries.
    ProgramLibrary::AddFromOutsideBankManager(edit, edit.Cat());
}
