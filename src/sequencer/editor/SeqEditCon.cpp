/*
 * Builds a smaller editor panel around SqS_Surface_Control. The surface, six track buttons, the
 * info line, FUNCTIONS and Play Notes are placed from an EditorLayout computed from the panel's
 * size. The current track lives in Sequen_Module::Cur_Track: the buttons show it, and a click goes
 * through Sequen_Module::SetCurTrack. A layer change sets Layer_ID on the panel and the surface,
 * then repaints. The wheel over the surface scrolls one row at a time, within 0..Max_VER.
 */
#include "sequencer/editor/SeqEditCon.h"

#include "app/core/Declaration_Module.h"
#include "app/core/WindowRegistry.h"
#include "controls/KwlBut.h"
#include "controls/LedCheckBoxes.h"
#include "sequencer/editor/Sequen_Module.h"
#include "sequencer/editor/SqS_Surface_Control.h"
#include "sequencer/editor/core/EditorLayout.h"
#include "sequencer/model/PolySeqClass.h"
#include "sequencer/model/SeqPolyClass.h"
#include "sequencer/model/SeqX_Module.h"
#include "ui/KeyPianoInput.h"

#include <QLabel>
#include <QPainter>

namespace {
// The font size is in pixels. The colour goes into the style sheet as six hex digits, so 0xDADADA
// becomes "color: #dadada".
QLabel *makeLabel(QWidget *parent, const QString &text, int size, QRgb colour, QSize extent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(size);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #%1; background: transparent;").arg(colour, 6, 16, QLatin1Char('0')));
    label->resize(extent);
    return label;
}
}

SeqEditCon::SeqEditCon(QWidget *parent)
    : QWidget(parent),
      SqS_Surf(new SqS_Surface_Control(this)),
      SeqFunctions(new KwlBut(this)),
      LabC_Track(makeLabel(this, QStringLiteral("Track"), 12, 0xDADADA, {42, 20})),
      InfoText(makeLabel(this, QString(), 11, 0xC0C0C0, {755, 20})),
      AutoNOTE(new LedCheckClassLb(this))
{
    SqS_Surf->move(EditorLayout::SurfaceOrigin);
    SeqFunctions->setBounds(680, 3, 69, 17);
    SeqFunctions->SetMe(QStringLiteral("FUNCTIONS"), 9999, 202);
    connect(SeqFunctions, &KwlBut::Changed, this, &SeqEditCon::SeqFunctions_Changed);
    for (int i = 0; i < 6; ++i) {
        TRKcap[i] = new KwlBut(this, i);
        TRKcap[i]->resize(28, 14);
        TRKcap[i]->SetMe(QString::number(i + 1), 9999, 77);
        // Capturing i lets each button report its own index.
        connect(TRKcap[i], &KwlBut::Changed, this, [this, i] { TRKcap_Changed(i); });
    }
    AutoNOTE->setGeometry(759, 4, 85, 14);
    AutoNOTE->Caption = QStringLiteral("Play Notes");
    AutoNOTE->tSize = 10;
    AutoNOTE->setToolTip(QStringLiteral("If enabled, a  selected note will be played."));
    connect(AutoNOTE, &LedCheckClass::Clicked, this, &SeqEditCon::AutoNOTE_Clicked);
    connect(SqS_Surf, &SqS_Surface_Control::WheelScroll, this, &SeqEditCon::SqS_Surf_WheelScroll);
    setFocusPolicy(Qt::StrongFocus);
    ResizeMe();
    // Building the panel always makes track 0 current.
    Sequen_Module::Cur_Track = 0;
    SetCurTrackButtons();
}

void SeqEditCon::ResizeMe()
{
    // The layout comes from the panel's size together with the surface's present size.
    const EditorLayout layout = EditorLayout::forSize(size(), SqS_Surf->size());
    SqS_Surf->ResizeSurf(layout.surfaceRequest.width(), layout.surfaceRequest.height());
    LabC_Track->move(layout.trackLabel);
    for (int i = 0; i < 6; ++i)
        TRKcap[i]->move(layout.trackButtons[i]);
    InfoText->move(layout.infoText);
    // Any status text is dropped on every resize.
    InfoText->clear();
}

void SeqEditCon::Sequencer_SetValue_PS(int layer)
{
    Layer_ID = layer;
    SqS_Surf->Layer_ID = layer;
    SetTracks();
    show();
    update();
}

void SeqEditCon::SetTracks()
{
    Update_Poly(Layer_ID, Sequen_Module::Cur_Track);
}

// The arguments are unused; the whole surface is repainted.
void SeqEditCon::Update_Poly(int, int)
{
    SqS_Surf->Paint_Me();
}

void SeqEditCon::SetCurTrackButtons()
{
    for (int i = 0; i < 6; ++i) {
        // The other buttons are unlit first, then the current one is lit; Cur_Track must be in
        // 0..5 to index the array.
        if (i != Sequen_Module::Cur_Track)
            TRKcap[i]->SetValue(false, 0x000000, 0xC0C0C0);
    }
    TRKcap[Sequen_Module::Cur_Track]->SetValue(true, 0x808080, 0xFFFFFF);
}

void SeqEditCon::ScrollSurf(int top)
{
    // Only the top row changes; the horizontal position stays and the surface repaints.
    SqS_Surf->SetPosition(Sequen_Module::Cur_Track, SqS_Surf->grid.pLeft, top, true);
}

void SeqEditCon::SqS_Surf_WheelScroll(int direction)
{
    const int top = SqS_Surf->grid.pTop + direction;
    // Steps outside 0..Max_VER are dropped; at top 0, a direction of -1 gives -1, which is
    // ignored.
    if (top >= 0 && top <= SqS_Surf->grid.Max_VER())
        ScrollSurf(top);
}

void SeqEditCon::SeqFunctions_Changed()
{
    WindowRegistry::open(QStringLiteral("SeqPFun.ShowMe"), Layer_ID);
}

void SeqEditCon::TRKcap_Changed(int index)
{
    Sequen_Module::SetCurTrack(index);
}

void SeqEditCon::AutoNOTE_Clicked()
{
    // The checkbox's value becomes the model's flag for playing notes.
    SeqX_Module::SEQ_EDIT->PlayNotes_Enabled = AutoNOTE->Value;
}

void SeqEditCon::showEvent(QShowEvent *event)
{
    // The buttons set their own look when they are first shown.
    QWidget::showEvent(event);
    // This runs after the base handler, so the look set here replaces the one the buttons set on
    // first show.
    SetCurTrackButtons();
}

void SeqEditCon::resizeEvent(QResizeEvent *)
{
    ResizeMe();
}

void SeqEditCon::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Sequen_Module::MakeBackGround(g, width(), height());
    QFont font = g.font();
    font.setPixelSize(12);
    font.setBold(true);
    g.setFont(font);
    g.setPen(Qt::white);
    // Layer 0 is labelled A, and any other value B.
    g.drawText(8, 16, Layer_ID == 0 ? QStringLiteral("LAYER A") : QStringLiteral("LAYER B"));
}

void SeqEditCon::keyPressEvent(QKeyEvent *event)
{
    if (!KeyPianoInput::keyDown(event, true))
        QWidget::keyPressEvent(event);
}
