/*
 * Declares the editor widget whose child controls are held as const pointers. Each pointer is
 * therefore set once, in the constructor's initializer list, and never reseated. The six track
 * buttons sit in a fixed array instead, which starts with every slot null. The public handlers are
 * named after the control whose change they answer. The overridden show, resize, paint and key
 * events are where the widget reacts to its own window.
 */
#pragma once

#include <QWidget>

#include <array>

class PanelButton;
class CaptionedLedCheckBox;
class VelocityScale;
class QLabel;
class SequencerScrollBar;
class ScrollRepeatTimer;
class TieCaptionRow;
class VelocityCaptionRow;
class StepRuler;
class NoteColumnCorner;
class PianoRoll;
class VelocityLane;
class NoteNameColumn;

// The sequencer editor proper: the note surface and its companions (ruler,
// note-name column, velocity lane, caption rows, scroll bars), laid out from
// the container's size, with the track buttons, "FUNCTIONS", the length bar
// and the "Play Notes" box.
class SequencerEditor : public QWidget {
    Q_OBJECT

public:
    // Every const pointer member below must be given its widget here, in the initializer list,
    // because none can be assigned later.
    explicit SequencerEditor(QWidget *parent = nullptr);

    // Starts at layer 0 until something sets another.
    int Layer_ID = 0;
    PianoRoll *const SqS_Surf;
    VelocityLane *const SqS_Vel;
    VelocityCaptionRow *const SqS_CapV;
    VelocityScale *const NVC;
    QLabel *const LabC_Vel;
    QLabel *const StaticText1;
    SequencerScrollBar *const Scr_Len;
    NoteNameColumn *const SVC;
    StepRuler *const SHC;
    NoteColumnCorner *const SMC;
    QLabel *const LabC_Tie;
    TieCaptionRow *const SqS_CapT;
    PanelButton *const SeqFunctions;
    // Value-initialised to six nulls; unlike the const members, these slots can be filled after
    // the initializer list.
    std::array<PanelButton *, 6> TRKcap {};
    QLabel *const LabC_Track;
    QLabel *const InfoText;
    SequencerScrollBar *const Slider_T;
    SequencerScrollBar *const Slider_L;
    ScrollRepeatTimer *const Scroll_Tm;
    CaptionedLedCheckBox *const AutoNOTE;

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
