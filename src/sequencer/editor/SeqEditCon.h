#pragma once

#include <QWidget>

#include <array>

class KwlBut;
class LedCheckClassLb;
class QLabel;
class SqS_Surface_Control;

// The sequencer editor proper: the note surface and its companions, laid
// out from the container's size, with the track buttons, "FUNCTIONS" and
// the "Play Notes" box.
class SeqEditCon : public QWidget {
    Q_OBJECT

public:
    explicit SeqEditCon(QWidget *parent = nullptr);

    int Layer_ID = 0;
    SqS_Surface_Control *const SqS_Surf;
    KwlBut *const SeqFunctions;
    std::array<KwlBut *, 6> TRKcap {};
    QLabel *const LabC_Track;
    QLabel *const InfoText;
    LedCheckClassLb *const AutoNOTE;

    void ResizeMe();
    void Sequencer_SetValue_PS(int layer);
    void SetTracks();
    void Update_Poly(int layer, int track);
    void SetCurTrackButtons();
    void ScrollSurf(int top);

    void SqS_Surf_WheelScroll(int direction);
    void SeqFunctions_Changed();
    void TRKcap_Changed(int index);
    void AutoNOTE_Clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
