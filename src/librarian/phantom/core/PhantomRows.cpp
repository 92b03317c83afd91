/*
 * Supplies the text of the Phantom window's bank list, program list and context menu. It reads the
 * PhantomBanks store and the SharedState clipboard without changing either. Rows and slots are
 * range-checked, and an empty string answers an out-of-range row or an unknown column.
 */
#include "librarian/phantom/core/PhantomRows.h"

#include "app/core/SharedState.h"
#include "files/core/FileFormats.h"
#include "librarian/phantom/core/PhantomBanks.h"

namespace PhantomRows {

namespace {

// Returns a raw pointer into the store, valid only until that slot is replaced, so callers use it
// at once.
const Program *shownSlot(int slot)
{
    using namespace PhantomBanks;
    if (slot < 0 || slot >= Slots || ShownBank < 0 || ShownBank >= Banks)
        return nullptr;
    return PhantomPrograms[ShownBank][slot].get();
}

// The current slot as the menu names it: "011 " and its name.
QString label()
{
    const int slot = PhantomBanks::CurrentSlot;
    const Program *program = shownSlot(slot);
    // Example: current slot 11 holding a program named Pad gives "011 Pad", and an empty slot
    // gives "011 ".
    return QStringLiteral("%1 ").arg(slot, 3, 10, QLatin1Char('0'))
        + (program && program->OK() ? program->Name() : QString());
}

QString pasteText()
{
    using namespace SharedState;
    // Uses the smaller of the count and the vector's size. Example: copied programs A, B, C give
    // "Paste A...C", and a single program gives "Paste A".
    const int count = std::min<int>(CopiedProgramCount, static_cast<int>(CopiedPrograms.size()));
    if (count <= 0 || !CopiedPrograms[0])
        return QStringLiteral("Paste");
    QString text = QStringLiteral("Paste ") + CopiedPrograms[0]->Name();
    if (count > 1 && CopiedPrograms[count - 1])
        text += QStringLiteral("...") + CopiedPrograms[count - 1]->Name();
    return text;
}

}

QString bankCell(int row, int column)
{
    if (row < 0 || row >= PhantomBanks::Banks)
        return {};
    const QString &path = PhantomBanks::BankPaths[row];
    switch (column) {
    case BankNumber:
        // Rows count from 1: row 0 shows "1.".
        return QString::number(row + 1) + QLatin1Char('.');
    case BankFile:
        return path.isEmpty() ? QString() : FileFormats::GetFileName(path);
    case BankPath:
        return path;
    default:
        return {};
    }
}

bool slotHoldsProgram(int slot)
{
    const Program *program = shownSlot(slot);
    return program && program->OK();
}

QString programCell(int row, int column)
{
    if (row < 0 || row >= PhantomBanks::Slots)
        return {};
    if (column == SlotName)
        return QStringLiteral("S%1").arg(row + 1, 2, 10, QLatin1Char('0'));
    if (!slotHoldsProgram(row))
        return {};
    Program *program = PhantomBanks::PhantomPrograms[PhantomBanks::ShownBank][row].get();
    switch (column) {
    case ProgramName:
        return program->Name();
    case ProgramCategory:
        return program->Category();
    default:
        return {};
    }
}

QList<MenuItem> contextMenu()
{
    const bool valid = slotHoldsProgram(PhantomBanks::CurrentSlot);
    const QString shown = label();
    // Copy and Rename carry the slot label only when the slot holds a program; Initialize always
    // carries it.
    return {
        {valid ? QStringLiteral("Copy ") + shown : QStringLiteral("Copy"), CopyTag},
        {pasteText(), PasteTag},
        {valid ? QStringLiteral("Rename ") + shown : QStringLiteral("Rename"), RenameTag},
        {QStringLiteral("-"), NoTag},
        {QStringLiteral("Initialize ") + shown, InitTag},
    };
}

}
