#pragma once

#include <QWidget>

#include <array>

class KwlBut;
class LedCheckClassLb;
class NoteVelCntr;
class QLabel;
class SQ_ScrollClass;
class Scroll_Timer;
class SqS_CapTie_control;
class SqS_CapVel_Control;
class SqS_Hor_Control;
class SqS_Mode_Control;
class SqS_Surface_Control;
class SqS_Velocity_Control;
class SqS_Ver_Control;

// The sequencer editor proper: the note surface and its companions (ruler,
// note-name column, velocity lane, caption rows, scroll bars), laid out from
// the container's size, with the track buttons, "FUNCTIONS", the length bar
// and the "Play Notes" box.
class SeqEditCon : public QWidget {
    Q_OBJECT

public:
    explicit SeqEditCon(QWidget *parent = nullptr);

    int Layer_ID = 0;
    SqS_Surface_Control *const SqS_Surf;
    SqS_Velocity_Control *const SqS_Vel;
    SqS_CapVel_Control *const SqS_CapV;
    NoteVelCntr *const NVC;
    QLabel *const LabC_Vel;
    QLabel *const StaticText1;
    SQ_ScrollClass *const Scr_Len;
    SqS_Ver_Control *const SVC;
    SqS_Hor_Control *const SHC;
    SqS_Mode_Control *const SMC;
    QLabel *const LabC_Tie;
    SqS_CapTie_control *const SqS_CapT;
    KwlBut *const SeqFunctions;
    std::array<KwlBut *, 6> TRKcap {};
    QLabel *const LabC_Track;
    QLabel *const InfoText;
    SQ_ScrollClass *const Slider_T;
    SQ_ScrollClass *const Slider_L;
    Scroll_Timer *const Scroll_Tm;
    LedCheckClassLb *const AutoNOTE;

    void ResizeMe();
    void Sequencer_SetValue_PS(int layer);
    void SetTracks();
    void Update_Poly(int layer, int track);
    void Update_SeqLength(int layer);
    void SetCurTrackButtons();
    void ScrollSurf(int top);
    void Center_This(int layer);

    void SqS_Surf_PositionChanged(int track, int left, int top);
    void SqS_Surf_SetMaxArea(int maxLeft, int maxTop);
    void SqS_Surf_WheelScroll(int direction);
    void SqS_Surf_TieHasChanged(int track, int step, int value);
    void SqS_Vel_ValueChanged(int track, int step);
    void SqS_CapV_ValueChanged(int track, int step);
    void SqS_CapT_hasChanged(int track);
    void Scr_Len_Changed();
    void Slider_T_Changed();
    void Slider_L_Changed();
    void SeqFunctions_Changed();
    void TRKcap_Changed(int index);
    void AutoNOTE_Clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void connectControls();
    void connectBars();
};
