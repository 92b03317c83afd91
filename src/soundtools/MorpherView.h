#pragma once

#include "soundtools/MorphGraph.h"
#include "soundtools/core/MorpherModel.h"

#include <QWidget>

#include <memory>

class ExcludedParametersList;
class LedCheckBox;
class PictureScrollBar;
class XYPad;
class ProgramListPicker;
class QLabel;

// The morpher view: programs A and B picked from the bank store, the 101
// steps between them chosen on a 0-100 % bar (each new value sends one
// edit-buffer dump), the exclusions that decide which rows take part, the
// graph of the step shown and an XY pad.
class MorpherView : public QWidget {
    Q_OBJECT

public:
    explicit MorpherView(QWidget *parent = nullptr);
    ~MorpherView() override;

    bool Loaded = false;

    ExcludedParametersList *GFT = nullptr;
    PictureScrollBar *SCR = nullptr;
    ProgramListPicker *PickerA = nullptr;
    ProgramListPicker *PickerB = nullptr;
    XYPad *PadC = nullptr;
    LedCheckBox *ResetMBut = nullptr;
    LedCheckBox *ResetDBut = nullptr;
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
