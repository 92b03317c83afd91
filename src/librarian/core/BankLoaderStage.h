#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The bank loader's staging: the program dumps of a sysex file placed by
// their bank and program bytes into the transmit staging store, counted per
// bank, listed, and queued for the instrument's user banks.
class BankLoaderStage {
public:
    static constexpr int Banks = 10;
    static constexpr int UserBanks = 5;
    static constexpr int ProgramDumpSize = 1178;

    // The staged bank the list shows, or -1 for the content summary.
    int Sel_PBN = 0;
    // Accepted dumps per bank in the file last loaded.
    std::array<int, Banks> counts {};

    // Empties every staging slot (the window's opening).
    void open();
    // Stages every 1178-byte message whose bank byte is 0-9 and program
    // byte 0-99; others are passed over. False when none was staged.
    bool LoadSysexToBanks(const QList<QByteArray> &messages);

    bool isStaged(int bank, int program) const;
    // "U-0" .. "U-4", "F-5" .. "F-9".
    static QString BankNameShort(int bank);
    // Column 1 of the summary rows: "Content:", "", then "Bank U-2    3" per loaded bank.
    QStringList summary() const;
    // Row texts (number, name, category) of staged bank Sel_PBN.
    QStringList bankRow(int program) const;

    // Queues the staged programs of the shown bank to user bank target, each
    // keeping its number; the programs sent are staged under the target
    // bank so the bank store receives exactly them. The dumps queued.
    int writeBank(int target);
    // Queues every staged user bank to the user bank of its own number.
    int writeAll();
};
