#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>

// Undo history of the edit buffer as whole-program snapshots, each with a
// label for the Edit menu. Every record call is made just before the edit
// buffer changes, so a snapshot holds the state that Undo returns to.
class UndoHistory {
public:
    static constexpr int SnapshotSize = 1024;
    static constexpr int DescriptionCount = 201;
    // Past this many snapshots the next record first drops the oldest ones.
    static constexpr int SnapshotLimit = 100;
    static constexpr int DroppedSnapshots = 40;

    std::array<QString, DescriptionCount> Description; // label of snapshot k of DATA_U
    QByteArray DATA_U;       // undo list, oldest first
    int previous_ParNo = -1; // byte of the last recording Add_Param
    int previous_Desc = -1;  // key of the last recording Add_Once
    QByteArray DATA_R;       // redo list, newest last
    bool Reseted = false;

    // Captions of the Edit menu's Undo and Redo items. MenuTextsChanged (set
    // by the window that shows them) is called after either one changes.
    QString UndoText = QStringLiteral("Undo");
    QString RedoText = QStringLiteral("Redo");
    std::function<void()> MenuTextsChanged;
    // The edit buffer's bytes, installed from above at set-up; without it a
    // snapshot is all zeros.
    static inline std::function<QByteArray()> editBufferData;

    void Reset();
    // Records unless the same byte recorded last: a drag is one step.
    void Add_Param(int byte);
    void ResetTotal();
    void Add_mParams(int ignored, const QString &label);
    // Records unless the same key recorded last.
    void Add_Once(int key, const QString &label);
    void Add_Data(const QString &label);

    // Undo and Redo: the snapshot becomes the edit buffer, which is shown
    // again and sent to the instrument as one edit-buffer dump.
    void Function_Undo();
    void Function_Redo();

    // The list work of Undo and Redo. Each returns the snapshot that must
    // become the edit buffer (and be sent to the instrument), or an empty
    // buffer when its list is empty. The edit buffer's current bytes are
    // kept on the other list before returning.
    QByteArray TakeUndoSnapshot();
    QByteArray TakeRedoSnapshot();

    int UndoCount() const { return static_cast<int>(DATA_U.size() / SnapshotSize); }
    int RedoCount() const { return static_cast<int>(DATA_R.size() / SnapshotSize); }

private:
    void Data_U_Add();
    void record(const QString &label);
    void setMenuTexts(const QString &undoText, const QString &redoText);
};
