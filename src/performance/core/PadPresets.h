#pragma once

#include "generator/core/SoundGenerator.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The preset store of one XY pad: the ten factory presets and the presets
// added from pad records, each a name and four generator rows (XA and XB
// follow the pad's horizontal position, YA and YB its vertical one; -1 is
// no parameter). It converts the current preset to and from the 100-byte
// pad record, the one form in which a pad outlives a run.
class PadPresets {
public:
    static constexpr int RecordSize = 100;
    static constexpr int NameSize = 60;
    static constexpr int NoRow = -1;

    PadPresets();

    QList<QString> PST_Name;
    QList<int> PST_XA;
    QList<int> PST_XB;
    QList<int> PST_YA;
    QList<int> PST_YB;
    int PST_Factory_Size = 0;
    int Cur_Pad = 0;
    SoundGenerator GPC;

    void AddPreset(const QString &name, int xa, int xb, int ya, int yb);
    // Index of the last preset (9 with the factory presets alone), -1 when empty.
    int Size() const;
    void Factory();
    // The preset menu at a screen point: the chosen index, or -1.
    int Select_Preset(int x, int y) const;
    void PST_Clear();
    QString CollectXYPresets() const;

    QByteArray Pad_Collect() const;
    // Records under 100 bytes are ignored; an index outside the store changes nothing.
    void Pad_Apply(const QByteArray &record, int index);
    void Pad_Add(const QByteArray &record);

    // Program byte driven by a row of the current preset, -1 for none (also
    // for a row past the row table, which a record may carry).
    int Par_Pad_XA() const;
    int Par_Pad_XB() const;
    int Par_Pad_YA() const;
    int Par_Pad_YB() const;

    // Whether an index names a preset; the accessors below act on Cur_Pad,
    // and give "" and -1 while it names none.
    bool isPreset(int index) const;
    QString get_Pad_Name() const;
    int get_Pad_XA() const;
    int get_Pad_XB() const;
    int get_Pad_YA() const;
    int get_Pad_YB() const;
    void set_Pad_XA(int row);
    void set_Pad_XB(int row);
    void set_Pad_YA(int row);
    void set_Pad_YB(int row);
    void set_CurPad(int index);

    // A row's description as the pad shows it: "NONE" outside the row table.
    QString rowDescription(int row) const;

private:
    struct Record {
        QString name;
        int xa, xb, ya, yb;
    };
    static Record read(const QByteArray &record);
    int rowAt(const QList<int> &rows) const;
    void setRowAt(QList<int> &rows, int row);
    int byteOf(int row) const;
};
