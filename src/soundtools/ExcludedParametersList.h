#pragma once

#include "generator/core/SoundGenerator.h"

#include <QMap>
#include <QWidget>

class TransparentLedCheckBox;
class PanelButton;
class PictureScrollBar;
class QTableWidget;
class QTableWidgetItem;

// "Exclude Program Parameters": the list of generator rows with one check
// box each and one LED box per parameter group. A ticked row keeps the first
// program's value in generation and morphing. The morpher and the sound
// mutator each embed one; every change made by the user raises Changed once.
class ExcludedParametersList : public QWidget {
    Q_OBJECT
public:
    explicit ExcludedParametersList(QWidget *parent = nullptr);

    SoundGenerator GEN_OBJ;

    QTableWidget *PPGrid = nullptr;
    PictureScrollBar *LS = nullptr;
    QMap<int, TransparentLedCheckBox *> EXCLF;   // boxes 0-17 and 100
    PanelButton *ResetBut = nullptr;
    PanelButton *BUT_ADD = nullptr;
    PanelButton *BUT_WRITE = nullptr;

    void SetParGrid();
    void ExcludeParameters(int box, int group, bool on);
    // Shows the exclusions held in GEN_OBJ (after a settings file was read).
    void LoadPref();
    void ResizeMe(int height);
    void fitWidth(int width);
    void ResetBut_Changed();
    bool isRowTicked(int row) const;

signals:
    void OpenMe();
    void Changed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildGrid();
    void buildBoxes();
    void buildButtons();
    void setRowTicked(int row, bool on);
    void PPGrid_CellClick(int row, int column);
    void PPGrid_CellAction(QTableWidgetItem *item);
    void fitScroller();

    bool m_codeSetsGrid = false;
};
