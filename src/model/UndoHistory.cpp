/*
 * Keeps the edit buffer's undo and redo history as two byte lists of fixed 1024-byte snapshots,
 * with one caption per undo entry. Each Add_ call ends in record, which appends the current buffer
 * to the undo list, drops any redo steps and updates the Edit menu captions. The Take functions
 * move one snapshot between the lists and push the current buffer onto the opposite one.
 * EditBufferUndo owns the history object, and reset replaces it with a fresh one.
 */
#include "model/UndoHistory.h"

#include "model/EditBufferUndo.h"
#include "model/ParameterTable.h"

namespace EditBufferUndo {
std::unique_ptr<UndoHistory> History;
bool FunctionsWindowOpened = false;

void reset()
{
    History = std::make_unique<UndoHistory>();
    FunctionsWindowOpened = false;
}
}

namespace {

// Always exactly one snapshot long, so the lists stay aligned on 1024 bytes.
QByteArray editBufferSnapshot()
{
    const QByteArray data = UndoHistory::editBufferData ? UndoHistory::editBufferData() : QByteArray();
    // Pads or cuts to exactly SnapshotSize: a 1000-byte buffer gets 24 zero bytes, a 1100-byte one
    // loses its last 76.
    return data.leftJustified(UndoHistory::SnapshotSize, '\0', true);
}

QByteArray lastSnapshot(const QByteArray &list)
{
    return list.right(UndoHistory::SnapshotSize);
}

QByteArray withoutLastSnapshot(const QByteArray &list)
{
    return list.left(list.size() - UndoHistory::SnapshotSize);
}

}

void UndoHistory::Reset()
{
    if (Reseted)
        return;
    Reseted = true;
    DATA_U.clear();
    previous_ParNo = -1;
    previous_Desc = -1;
    setMenuTexts(QStringLiteral("Undo"), QStringLiteral("Redo"));
}

void UndoHistory::Add_Param(int byte)
{
    Reseted = false;
    // During a drag on byte 5 only the first move records; touching byte 6 and then byte 5 again
    // records twice more.
    if (byte == previous_ParNo)
        return;
    previous_ParNo = byte;
    record(ParameterTable::ParV(byte).Caption);
}

void UndoHistory::ResetTotal()
{
    // A whole new program replaced the edit buffer: the old steps no longer
    // apply, so the lists go with the captions.
    DATA_U.clear();
    DATA_R.clear();
    previous_ParNo = -1;
    previous_Desc = -1;
    if (Reseted)
        return;
    Reseted = true;
    setMenuTexts(QStringLiteral("Can't Undo "), QStringLiteral("Can't Redo "));
}

void UndoHistory::Add_mParams(int, const QString &label)
{
    Reseted = false;
    record(label);
}

void UndoHistory::Add_Once(int key, const QString &label)
{
    Reseted = false;
    if (key == previous_Desc)
        return;
    previous_Desc = key;
    record(label);
}

void UndoHistory::Add_Data(const QString &label)
{
    Reseted = false;
    record(label);
}

QByteArray UndoHistory::TakeUndoSnapshot()
{
    const int n = UndoCount();
    previous_ParNo = -1;
    if (n == 0)
        return {};
    const QByteArray snapshot = lastSnapshot(DATA_U);
    DATA_U = withoutLastSnapshot(DATA_U);
    if (n == 1)
        previous_Desc = -1;
    DATA_R += editBufferSnapshot();
    // With n = 3 the Undo caption takes Description[1], the label of the snapshot now last on the
    // list; with n below 3 it carries no label.
    setMenuTexts(n >= 3 ? QStringLiteral("Undo ") + Description[n - 2] : QStringLiteral("Undo "),
                 QStringLiteral("Redo ") + Description[n - 1]);
    return snapshot;
}

QByteArray UndoHistory::TakeRedoSnapshot()
{
    previous_ParNo = -1;
    if (RedoCount() == 0)
        return {};
    const QByteArray snapshot = lastSnapshot(DATA_R);
    DATA_R = withoutLastSnapshot(DATA_R);
    // The label of this index is still in Description.
    DATA_U += editBufferSnapshot();
    return snapshot;
}

void UndoHistory::Data_U_Add()
{
    if (UndoCount() > SnapshotLimit) {
        // At 101 snapshots the oldest 40 go, leaving 61 before the new one is added, and the
        // labels shift down by 40 with them.
        DATA_U = DATA_U.mid(DroppedSnapshots * SnapshotSize);
        for (int i = 0; i <= SnapshotLimit; ++i)
            Description[i] = Description[i + DroppedSnapshots];
    }
    // A new edit starts a new branch, so the pending redo steps are dropped.
    if (!DATA_R.isEmpty()) {
        DATA_R.clear();
        RedoText = QStringLiteral("Can't Redo");
    }
    DATA_U += editBufferSnapshot();
}

void UndoHistory::record(const QString &label)
{
    Data_U_Add();
    // The label goes at the new last index, e.g. Description[3] once the fourth snapshot is added.
    Description[UndoCount() - 1] = label;
    UndoText = QStringLiteral("Undo ") + label;
    if (MenuTextsChanged)
        MenuTextsChanged();
}

void UndoHistory::setMenuTexts(const QString &undoText, const QString &redoText)
{
    UndoText = undoText;
    RedoText = redoText;
    if (MenuTextsChanged)
        MenuTextsChanged();
}
