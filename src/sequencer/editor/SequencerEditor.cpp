/*
 * Lays out and links the full sequencer editor: piano roll, note-name column, step ruler, velocity
 * lane, velocity and tie caption rows, the length and scroll bars, and the track and option
 * buttons. Positions flow from the piano roll. Its SetPosition emits PositionChanged and
 * SetMaxArea, which move every companion to the same left step and top row and set the bars'
 * ranges; the bars call back into ScrollSurf or SetPosition. Edits from the lanes, caption rows
 * and length bar go to the shared sequence reached through SharedState::EditSequence, followed by
 * a redraw of the affected steps. ResizeMe runs after construction and on each resize, so the
 * surface size and scroll limits stay current.
 */
#include "sequencer/editor/SequencerEditor.h"

#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "controls/LedCheckBoxes.h"
#include "controls/PanelButton.h"
#include "model/EditBufferUndo.h"
#include "model/UndoHistory.h"
#include "sequencer/editor/CurrentTrack.h"
#include "sequencer/editor/NoteNameColumn.h"
#include "sequencer/editor/PianoRoll.h"
#include "sequencer/editor/SequencerScrollBar.h"
#include "sequencer/editor/StepCaptionRows.h"
#include "sequencer/editor/StepRuler.h"
#include "sequencer/editor/VelocityLane.h"
#include "sequencer/editor/core/EditorLayout.h"
#include "sequencer/model/SequenceViewState.h"
#include "sequencer/model/SequenceViews.h"
#include "sequencer/model/StepSequence.h"
#include "ui/AppFont.h"
#include "ui/KeyPianoInput.h"

#include <QLabel>
#include <QPainter>

namespace {
constexpr int Steps = 64;
// This is the arrow repeat period handed to the shared scroll timer.
constexpr int RepeatPeriod = 250;
// The note-name column's width also places the corner above it and the velocity scale beside it.
constexpr int NoteColumnWidth = 60;

QLabel *makeLabel(QWidget *parent, const QString &text, int size, QRgb colour, QSize extent,
                  Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *label = new QLabel(text, parent);
    const QFont font = AppFont::systemFont(size);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #%1; background: transparent;").arg(colour, 6, 16, QLatin1Char('0')));
    // Vertical centring is always added to the requested horizontal alignment.
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->resize(extent);
    return label;
}

StepSequence &seq()
{
    // Every caller relies on SharedState::EditSequence being set.
    return *SharedState::EditSequence;
}
}

SequencerEditor::SequencerEditor(QWidget *parent)
    : QWidget(parent),
      SqS_Surf(new PianoRoll(this)),
      SqS_Vel(new VelocityLane(this)),
      SqS_CapV(new VelocityCaptionRow(this)),
      NVC(new VelocityScale(this)),
      LabC_Vel(makeLabel(this, QStringLiteral("Vel:"), 12, 0xDADADA, {24, 20}, Qt::AlignHCenter)),
      StaticText1(makeLabel(this, QStringLiteral("Sequencer Length:"), 11, 0xE0E0E0, {104, 15})),
      Scr_Len(new SequencerScrollBar(this, 1, 63, 2)),
      SVC(new NoteNameColumn(this)),
      SHC(new StepRuler(this)),
      SMC(new NoteColumnCorner(this)),
      LabC_Tie(makeLabel(this, QStringLiteral("Tie:"), 12, 0xDADADA, {24, 20}, Qt::AlignHCenter)),
      SqS_CapT(new TieCaptionRow(this)),
      SeqFunctions(new PanelButton(this)),
      LabC_Track(makeLabel(this, QStringLiteral("Track"), 12, 0xDADADA, {42, 20})),
      InfoText(makeLabel(this, QString(), 11, 0xC0C0C0, {755, 20})),
      Slider_T(new SequencerScrollBar(this, 0, 63, 2)),
      Slider_L(new SequencerScrollBar(this, 1, 63, 2)),
      Scroll_Tm(new ScrollRepeatTimer(this)),
      AutoNOTE(new CaptionedLedCheckBox(this))
{
    StaticText1->move(116, 3);
    Scr_Len->setBounds(220, 2, 453, 18);
    // The caption is one more than the bar's value, so a value of 15 shows 16.
    Scr_Len->GetCaption = [this] { return QString::number(Scr_Len->Value + 1); };
    SeqFunctions->setBounds(680, 3, 69, 17);
    SeqFunctions->SetMe(QStringLiteral("FUNCTIONS"), 9999, 202);
    for (int i = 0; i < 6; ++i) {
        TRKcap[i] = new PanelButton(this, i);
        TRKcap[i]->resize(28, 14);
        TRKcap[i]->SetMe(QString::number(i + 1), 9999, 77);
    }
    AutoNOTE->setGeometry(759, 4, 85, 14);
    AutoNOTE->Caption = QStringLiteral("Play Notes");
    AutoNOTE->tSize = 10;
    AutoNOTE->setToolTip(QStringLiteral("If enabled, a  selected note will be played."));
    SMC->setGeometry(16, 24, NoteColumnWidth, 20);
    // The corner, the ruler and the note-name column are aligned to the surface origin: the ruler
    // sits above the surface, and the column to its left.
    SHC->move(EditorLayout::SurfaceOrigin.x(), 24);
    SVC->move(16, EditorLayout::SurfaceOrigin.y());
    SqS_Surf->move(EditorLayout::SurfaceOrigin);
    connectControls();
    connectBars();
    setFocusPolicy(Qt::StrongFocus);
    ResizeMe();
    // Building the editor always makes track 0 current.
    CurrentTrack::TrackIndex = 0;
    SetCurTrackButtons();
}

void SequencerEditor::connectControls()
{
    connect(SqS_Surf, &PianoRoll::PositionChanged, this, &SequencerEditor::SqS_Surf_PositionChanged);
    connect(SqS_Surf, &PianoRoll::SetMaxArea, this, &SequencerEditor::SqS_Surf_SetMaxArea);
    connect(SqS_Surf, &PianoRoll::WheelScroll, this, &SequencerEditor::SqS_Surf_WheelScroll);
    connect(SqS_Surf, &PianoRoll::Update, this, &SequencerEditor::Update_Poly);
    connect(SqS_Surf, &PianoRoll::TextOutput, InfoText, &QLabel::setText);
    connect(SqS_Surf, &PianoRoll::TieHasChanged, this, &SequencerEditor::SqS_Surf_TieHasChanged);
    connect(SqS_Vel, &VelocityLane::ValueChanged, this,
            [this](int track, int step, int) { SqS_Vel_ValueChanged(track, step); });
    connect(SqS_CapV, &VelocityCaptionRow::ValueChanged, this, &SequencerEditor::SqS_CapV_ValueChanged);
    connect(SqS_CapT, &TieCaptionRow::hasChanged, this, [this](int track, int) { SqS_CapT_hasChanged(track); });
    connect(SeqFunctions, &PanelButton::Changed, this, &SequencerEditor::SeqFunctions_Changed);
    for (int i = 0; i < 6; ++i)
        connect(TRKcap[i], &PanelButton::Changed, this, [this, i] { TRKcap_Changed(i); });
    connect(AutoNOTE, &LedCheckBox::Clicked, this, &SequencerEditor::AutoNOTE_Clicked);
}

void SequencerEditor::connectBars()
{
    for (SequencerScrollBar *bar : {Scr_Len, Slider_T, Slider_L}) {
        // The bar pointer is captured so the shared timer repeats on the bar whose arrow was
        // pressed; any bar's release stops it.
        connect(bar, &SequencerScrollBar::Arrow_Start, this,
                [this, bar](int step) { Scroll_Tm->Start(bar, RepeatPeriod, step); });
        connect(bar, &SequencerScrollBar::Arrow_Stop, Scroll_Tm, &ScrollRepeatTimer::Stop);
    }
    connect(Scr_Len, &SequencerScrollBar::Changed, this, &SequencerEditor::Scr_Len_Changed);
    // One undo step per press or wheel turn, however many values it passes.
    const auto recordLength = [] { EditBufferUndo::History->Add_mParams(0, QStringLiteral("Sequencer Lenght")); };
    connect(Scr_Len, &SequencerScrollBar::On_mouseDown, this, recordLength);
    connect(Scr_Len, &SequencerScrollBar::On_mouseWheel, this, recordLength);
    connect(Slider_T, &SequencerScrollBar::Changed, this, &SequencerEditor::Slider_T_Changed);
    connect(Slider_L, &SequencerScrollBar::Changed, this, &SequencerEditor::Slider_L_Changed);
}

void SequencerEditor::ResizeMe()
{
    const EditorLayout layout = EditorLayout::forSize(size(), SqS_Surf->size());
    SqS_Surf->ResizeSurf(layout.surfaceRequest.width(), layout.surfaceRequest.height());
    // The size is read back, since ResizeSurf ignores sizes below 1 and may keep the old one.
    const QSize surface = SqS_Surf->size();
    SHC->ResizeMe(surface.width());
    SVC->ResizeVerCnt(NoteColumnWidth, surface.height());
    Slider_T->move(layout.sliderT.topLeft());
    Slider_T->setSize(surface.height());
    SqS_Vel->setGeometry(layout.velocityLane);
    // The 26-pixel scale sits at the right edge of the note-name column; with the column at x 16,
    // it starts at x 50.
    NVC->setGeometry(SVC->x() + NoteColumnWidth - 26, layout.velocityLane.y(), 26, VelocityLane::LaneHeight);
    LabC_Track->move(layout.trackLabel);
    for (int i = 0; i < 6; ++i)
        TRKcap[i]->move(layout.trackButtons[i]);
    SqS_CapV->setGeometry(layout.velocityCaptions);
    LabC_Vel->move(layout.velocityLabel);
    SqS_CapT->setGeometry(layout.tieCaptions);
    LabC_Tie->move(layout.tieLabel);
    Slider_L->move(layout.sliderL.topLeft());
    Slider_L->setSize(surface.width());
    InfoText->move(layout.infoText);
    InfoText->clear();
    // The new size changes how far the surface can scroll: the surface, its
    // companions and the bars' ranges follow at once.
    SqS_Surf->SetPosition(CurrentTrack::TrackIndex, SqS_Surf->grid.pLeft, SqS_Surf->grid.pTop, true);
}

void SequencerEditor::Sequencer_SetValue_PS(int layer)
{
    Layer_ID = layer;
    SqS_Surf->Layer_ID = layer;
    SqS_CapT->Layer_ID = layer;
    SqS_CapV->Layer_ID = layer;
    SqS_Vel->Layer_ID = layer;
    SHC->Layer_ID = layer;
    SetTracks();
    show();
    update();
}

void SequencerEditor::SetTracks()
{
    Update_Poly(Layer_ID, CurrentTrack::TrackIndex);
    SqS_CapV->PaintMe();
    SqS_CapT->PaintMe();
}

void SequencerEditor::Update_Poly(int layer, int track)
{
    // The length bar and every length-aware companion are set from the model's current length.
    const int last = seq().SequencerLen(layer, 0);
    Update_SeqLength(layer);
    Scr_Len->SetPosition(last, false);
    SqS_Vel->PaintMe(track);
    // All backgrounds go first, then notes, then one repaint; this partial repaint also drops the
    // range shading.
    for (int step = 0; step < Steps; ++step)
        SqS_Surf->PaintSurface_Col(step);
    for (int step = 0; step < Steps; ++step)
        SqS_Surf->PAINT_NOTE(step, false);
    SqS_Surf->D_R_A_W();
}

void SequencerEditor::Update_SeqLength(int layer)
{
    const int last = seq().SequencerLen(layer, 0);
    SHC->upDateLen(last);
    SqS_Vel->upDateLen(last);
    SqS_CapV->upDateLen(last);
    SqS_CapT->upDateLen(last);
}

void SequencerEditor::SetCurTrackButtons()
{
    for (int i = 0; i < 6; ++i) {
        if (i != CurrentTrack::TrackIndex)
            TRKcap[i]->SetValue(false, 0x000000, 0xC0C0C0);
    }
    // A grey a shade darker than mid-grey, so the white caption reads at its small size.
    TRKcap[CurrentTrack::TrackIndex]->SetValue(true, 0x767676, 0xFFFFFF);
}

void SequencerEditor::ScrollSurf(int top)
{
    // The left position is taken from Slider_L, so only the vertical position is new.
    SqS_Surf->SetPosition(CurrentTrack::TrackIndex, Slider_L->Value, top, true);
    SVC->SetPosition(CurrentTrack::TrackIndex, top, true);
    // The bar shows where the surface could go, not the row asked for.
    Slider_T->SetPosition(SqS_Surf->grid.pTop, false);
}

void SequencerEditor::Center_This(int)
{
    SequenceViews &view = *SequenceViewState::Views;
    const int last = view.SequencerLen(Layer_ID, 0);
    // Layer 0 uses Seq_S[0] and any other layer Seq_S[1]. The note returned becomes a row from the
    // top: note 72 gives top row 55.
    const int topNote = view.Seq_S[Layer_ID == 0 ? 0 : 1].Center_it(last);
    ScrollSurf(127 - topNote);
}

void SequencerEditor::SqS_Surf_PositionChanged(int track, int left, int top)
{
    SqS_Vel->SetPosition(left);
    SqS_CapV->SetPosition(track, left);
    SqS_CapT->SetPosition(track, left);
    SHC->SetPosition(left, true);
    SVC->SetPosition(track, top, true);
    // The bar follows only when the top row lies inside its range.
    if (top >= 0 && top <= Slider_T->Max)
        Slider_T->SetPosition(top, false);
}

void SequencerEditor::SqS_Surf_SetMaxArea(int maxLeft, int maxTop)
{
    Slider_L->setMax(maxLeft);
    Slider_T->setMax(maxTop);
}

void SequencerEditor::SqS_Surf_WheelScroll(int direction)
{
    // The new row must stay within the bar's Min..Max; a step past either end is dropped.
    const int top = Slider_T->Value + direction;
    if (top >= Slider_T->Min && top <= Slider_T->Max)
        Slider_T->SetPosition(top, true);
}

void SequencerEditor::SqS_Surf_TieHasChanged(int track, int step, int value)
{
    SqS_CapT->Make_Change_Tie(track, step, value);
}

void SequencerEditor::SqS_Vel_ValueChanged(int track, int step)
{
    SqS_CapV->set_VelCaption(track, step);
    SqS_Surf->PaintSurface_Col(step);
    SqS_Surf->PAINT_NOTE(step, false);
    // Unlike Draw_Step, this follows ties on the edited track, not the current one, and stops at
    // the first untied step or at step 63.
    for (int i = step + 1; i < Steps && seq().is_Tie(Layer_ID, track, i); ++i) {
        SqS_Surf->PaintSurface_Col(i);
        SqS_Surf->PAINT_NOTE(i, false);
    }
    SqS_Surf->D_R_A_W();
}

void SequencerEditor::SqS_CapV_ValueChanged(int track, int step)
{
    // The undo entry is recorded before the velocity is toggled.
    EditBufferUndo::History->Add_mParams(0, QStringLiteral("Note Velocity"));
    // The caption row's tags pick the new velocity from the step and its present velocity.
    const int velocity = SqS_CapV->tags.toggled(step, seq().get_Value_Vel(Layer_ID, track, step));
    SqS_Vel->Set_Vel_Value(track, step, velocity, true);
}

void SequencerEditor::SqS_CapT_hasChanged(int track)
{
    // A tie joins or splits notes: the whole track is drawn again.
    Update_Poly(Layer_ID, track);
    SqS_CapV->PaintMe();
    SqS_CapT->PaintMe();
}

void SequencerEditor::Scr_Len_Changed()
{
    // The new length goes to the model first, so the redraw reads it back.
    seq().Send_Sequencer_Length(Layer_ID, Scr_Len->Value);
    Update_Poly(Layer_ID, CurrentTrack::TrackIndex);
}

void SequencerEditor::Slider_T_Changed()
{
    ScrollSurf(Slider_T->Value);
}

void SequencerEditor::Slider_L_Changed()
{
    // The vertical position is kept from Slider_T while the left step changes.
    SqS_Surf->SetPosition(CurrentTrack::TrackIndex, Slider_L->Value, Slider_T->Value, true);
}

void SequencerEditor::SeqFunctions_Changed()
{
    WindowRegistry::open(QStringLiteral("SequencerFunctionsWindow.ShowMe"), Layer_ID);
}

void SequencerEditor::TRKcap_Changed(int index)
{
    CurrentTrack::SetCurTrack(index);
}

void SequencerEditor::AutoNOTE_Clicked()
{
    // The checkbox's value becomes the shared flag for playing selected notes.
    SequenceViewState::Views->PlayNotes_Enabled = AutoNOTE->Value;
}

void SequencerEditor::showEvent(QShowEvent *event)
{
    // The buttons set their own look when they are first shown.
    QWidget::showEvent(event);
    SetCurTrackButtons();
}

void SequencerEditor::resizeEvent(QResizeEvent *)
{
    ResizeMe();
}

void SequencerEditor::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    CurrentTrack::MakeBackGround(g, width(), height());
    const QFont font = AppFont::systemFont(12, true);
    g.setFont(font);
    g.setPen(Qt::white);
    // Layer 0 is labelled A, and any other value B.
    g.drawText(8, 16, Layer_ID == 0 ? QStringLiteral("LAYER A") : QStringLiteral("LAYER B"));
}

void SequencerEditor::keyPressEvent(QKeyEvent *event)
{
    // Keys the piano input does not take go to the default handling.
    if (!KeyPianoInput::keyDown(event, true))
        QWidget::keyPressEvent(event);
}
