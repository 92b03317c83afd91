#pragma once

#include "soundtools/MorphGraph.h"
#include "soundtools/core/MorpherModel.h"

#include <QWidget>

#include <memory>

class GenFilters_cont;
class LedCheckClass;
class LscrollClass;
class PadControl;
class ProgramListPicker;
class QLabel;

// The morpher view: programs A and B picked from the bank store, the 101
// steps between them chosen on a 0-100 % bar (each new value sends one
// edit-buffer dump), the exclusions that decide which rows take part, the
// graph of the step shown and an XY pad.
class MorpherCont : public QWidget {
    Q_OBJECT

public:
    explicit MorpherCont(QWidget *parent = nullptr);
    ~MorpherCont() override;

    bool Loaded = false;

    GenFilters_cont *GFT = nullptr;
    LscrollClass *SCR = nullptr;
    ProgramListPicker *PickerA = nullptr;
    ProgramListPicker *PickerB = nullptr;
    PadControl *PadC = nullptr;
    LedCheckClass *ResetMBut = nullptr;
    LedCheckClass *ResetDBut = nullptr;
    QLabel *mLabelT = nullptr;
    QLabel *mLabelM = nullptr;
    QLabel *mLabelB = nullptr;

    MorpherModel &core() { return *m_core; }

    void OpenMe();
    void ResizeMe(int height);
    void SetPrograms(int position);
    void SetMorphPreset(int bankA, int rowA, int bankB, int rowB, int position, int padPreset);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void SCR_Changed();
    void replot();

    std::unique_ptr<MorpherModel> m_core;
    std::unique_ptr<MorphGraph> m_graph;
};
