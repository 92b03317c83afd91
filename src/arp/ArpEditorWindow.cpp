/*
 * Holds the single large arpeggiator editor for the edit buffer's 32 steps, kept by a
 * function-local SingleWindow. An ArpPattern holds the notes and velocities and sends every change
 * through sendStep. The grid, velocity strip, note captions and sliders report edits to the
 * pattern. Its noteShown, velocityShown and recentre signals then redraw the views and reposition
 * the sliders. Steps are reloaded from SharedState::EditBuffer on ShowMe and whenever the window
 * becomes active. Separately, the window paints the arpeggiator group's parameter objects and
 * routes mouse and wheel input on them to ParameterMouse.
 */
#include "arp/ArpEditorWindow.h"

#include "app/core/SharedState.h"
#include "arp/ArpCaptionStrip.h"
#include "arp/ArpNoteGrid.h"
#include "arp/ArpNoteRuler.h"
#include "arp/ArpVelocityStrip.h"
#include "controls/ControlText.h"
#include "controls/ParameterMouse.h"
#include "controls/ParameterPicture.h"
#include "controls/ScrollBars.h"
#include "midi/core/ParameterChange.h"
#include "model/ParameterControl.h"
#include "ui/AppFont.h"
#include "ui/KeyPianoInput.h"
#include "ui/Pictures.h"
#include "ui/SingleWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

using ArpSteps::Slider;

namespace {

// Every child widget is placed at a fixed position inside this fixed size.
constexpr int WindowWidth = 978;
// The note under the sliders needs the layout's full height.
constexpr int WindowHeight = 686;
constexpr int ChangeKind = 1;
// Parameter objects of this group are the ones InitializeMe collects.
constexpr int ArpeggiatorGroup = 19;

// Shown in the label across the bottom of the window.
const QString Warning = QStringLiteral(
    "IMPORTANT NOTE: \n"
    "Editing ARP in D12 OS ver. 1.1.1 does not work in real-time. Changes take affect only when Preset is "
    "written to the bank. \n"
    "Please do not use this feature till the next D12 OS update becomes available.\n");

SingleWindow<ArpEditorWindow> &theWindow()
{
    // Made on the first call; instance() and existing() both go through it.
    static SingleWindow<ArpEditorWindow> window(SingleWindow<ArpEditorWindow>::Destroy);
    return window;
}

// Every step goes out through the one parameter-change path.
void sendStep(int byte, int nrpn, int value)
{
    // The pattern is built with this function, so each step it changes is sent from here.
    ParameterChange::SendParamChange(ChangeKind, byte, 0, nrpn, value, true);
}

// The row of step numbers over the note grid.
class StepNumbers : public QWidget {
public:
    StepNumbers(const ArpNoteGrid *grid, QWidget *parent) : QWidget(parent), m_grid(grid) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QFont font = AppFont::arial(11);
        // Step i is drawn at i times the grid's column width plus a small indent, and labelled i +
        // 1.
        const double cw = ArpSteps::columnWidth(width(), m_grid->Cols);
        for (int i = 0; i < ArpSteps::Steps; ++i) {
            const int indent = i <= 9 ? 8 : 3;
            ControlText::draw(painter, font, 0xD3D3D3, static_cast<int>(i * cw + indent), 13, QString::number(i + 1));
        }
    }

private:
    const ArpNoteGrid *m_grid;
};

QRect objectRect(int byte)
{
    const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(byte);
    // Captions and value texts stand a little outside the object's rectangle.
    return QRect(entry.Left - 12, entry.Top - 2, entry.Width + 24, entry.Height + 6);
}

}

ArpEditorWindow *ArpEditorWindow::instance()
{
    return theWindow().get();
}

ArpEditorWindow *ArpEditorWindow::existing()
{
    return theWindow().existing();
}

void ArpEditorWindow::toggleFromCompact()
{
    // The shared flag decides the direction; if the flag is set but no window exists, nothing
    // happens.
    if (SharedState::ArpEditorShown) {
        if (ArpEditorWindow *window = existing())
            window->close();
        return;
    }
    instance()->ShowMe();
}

ArpEditorWindow::ArpEditorWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
    , m_pattern(&sendStep)
{
    setObjectName(QStringLiteral("ArpEditorWindow"));
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(WindowWidth, WindowHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(0x515151));
    setPalette(palette);
    setFocusPolicy(Qt::StrongFocus);
    // The widgets are created before the connections below, because the lambdas use them.
    createStepControls();
    createAdjustSliders();
    createChordList();

    // Each change in the pattern redraws the grid or velocity column and the caption under it.
    connect(&m_pattern, &ArpPattern::noteShown, this, [this](int step, int note) {
        Arp_Surf->PaintColumn(step, note);
        Arp_NoteNum->setCaption(step, note);
    });
    connect(&m_pattern, &ArpPattern::velocityShown, this, [this](int step, int velocity) {
        Arp_Vel->PaintColumn(step, velocity);
        Arp_Cap->setCaption(step, velocity);
    });
    connect(&m_pattern, &ArpPattern::recentre, this,
            [this](Slider which, int value) { slider(which)->SetPosition(value); });
}

ArpEditorWindow::~ArpEditorWindow()
{
    // The flag is cleared here as well as in closeEvent, so it is false whichever way the window
    // goes.
    SharedState::ArpEditorShown = false;
}

void ArpEditorWindow::createStepControls()
{
    Arp_Surf = new ArpNoteGrid(this);
    Arp_Surf->setGeometry(202, 52, 736, 400);
    Scroller = new PictureScrollBar(this);
    Scroller->setGeometry(942, 52, 16, 400);
    // The scroller runs opposite to the note offset; SetOffset and SetArpPosition convert between
    // the two.
    Scroller->Max = ArpSteps::ScrollMax;
    Scroller->LargeChange = 12;
    Arp_Vel = new ArpVelocityStrip(this);
    Arp_Vel->setGeometry(201, 456, 736, 127);
    Arp_Note = new ArpNoteRuler(this);
    Arp_Note->setGeometry(169, 52, 30, 400);
    Canvas1 = new StepNumbers(Arp_Surf, this);
    Canvas1->setGeometry(201, 4, 736, 14);
    // The velocity captions are a number strip; the note captions above the grid are a note strip.
    Arp_Cap = new ArpCaptionStrip(false, this);
    Arp_Cap->setGeometry(202, 587, 736, 20);
    Arp_NoteNum = new ArpCaptionStrip(true, this);
    Arp_NoteNum->setGeometry(202, 21, 736, 27);
    Arp_NoteNum->setToolTip(QStringLiteral("Click to reset"));
    // Both are initialised after their geometry is set.
    Arp_Surf->InitializeMe();
    Arp_Note->InitializeMe();

    connect(Arp_Surf, &ArpNoteGrid::edited, &m_pattern, [this](int step, int note) { m_pattern.setNote(step, note, true); });
    connect(Arp_Vel, &ArpVelocityStrip::edited, &m_pattern,
            [this](int step, int velocity) { m_pattern.setVelocity(step, velocity, true); });
    // A click on a note caption sends its step to clearNote.
    connect(Arp_NoteNum, &ArpCaptionStrip::ValueChanged, &m_pattern, &ArpPattern::clearNote);
    connect(Scroller, &PictureScrollBar::Changed, this, &ArpEditorWindow::SetArpPosition);
}

void ArpEditorWindow::createAdjustSliders()
{
    auto make = [this](Slider which, QRect place, int orient) {
        auto *bar = new PictureScrollBar(this);
        bar->setGeometry(place);
        bar->Orient = orient;
        bar->Max = ArpSteps::sliderMaximum(which);
        bar->LargeChange = 1;
        // Each slider starts at its neutral value and reports its value and whether its thumb is
        // held.
        bar->Value = ArpSteps::neutral(which);
        // The window filters each slider's events to see entering, presses and releases.
        bar->installEventFilter(this);
        connect(bar, &PictureScrollBar::Changed, &m_pattern,
                [this, which, bar] { m_pattern.sliderChanged(which, bar->Value, bar->thumbHeld()); });
        return bar;
    };
    // The position slider lies under the velocity strip, the note slider beside the ruler and the
    // velocity slider beside the velocity strip.
    Adj_pos = make(Slider::Position, QRect(202, 611, 736, 16), 1);
    Adj_note = make(Slider::Note, QRect(148, 52, 16, 400), 0);
    Adj_Vel = make(Slider::Velocity, QRect(183, 456, 16, 151), 0);
}

void ArpEditorWindow::createChordList()
{
    StaticText1 = new QLabel(Warning, this);
    StaticText1->setGeometry(20, 633, 931, 53);
    StaticText1->setFont(AppFont::arial(12));
    StaticText1->setStyleSheet(QStringLiteral("color: white;"));
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText1->setWordWrap(true);

    List1 = new QListWidget(this);
    List1->setGeometry(20, 360, 100, 128);
    List1->addItems(ArpSteps::chordNames());
    List1->setFont(AppFont::systemFont(11));
    List1->setFocusPolicy(Qt::NoFocus);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setStyleSheet(QStringLiteral(
        "QListWidget { background: #3D3D3D; color: white; border: none; }"
        "QListWidget::item { height: 13px; border-bottom: 1px solid #5A5A5A; }"
        "QListWidget::item:selected { color: black; }"));
    // A column of buttons: the clicked chord stays lit until the pointer leaves.
    List1->viewport()->installEventFilter(this);
    // A chord is applied on press, using the row index of the pressed item.
    connect(List1, &QListWidget::pressed, &m_pattern,
            [this](const QModelIndex &index) { m_pattern.applyChord(index.row()); });

    Chords = new QLabel(QStringLiteral("Chords:"), this);
    Chords->setGeometry(26, 338, 100, 20);
    Chords->setFont(AppFont::systemFont(12));
    Chords->setStyleSheet(QStringLiteral("color: white;"));
}

PictureScrollBar *ArpEditorWindow::slider(Slider which) const
{
    switch (which) {
    case Slider::Position: return Adj_pos;
    case Slider::Note: return Adj_note;
    case Slider::Velocity: return Adj_Vel;
    }
    // Reached only for a value outside the three cases, which then falls back to the position
    // slider.
    return Adj_pos;
}

bool ArpEditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List1->viewport()) {
        if (event->type() == QEvent::Leave) {
            // Clearing both the selection and the current row removes the lit chord.
            List1->clearSelection();
            List1->setCurrentRow(-1);
        }
        // The list still handles the event itself.
        return false;
    }
    for (Slider which : {Slider::Position, Slider::Note, Slider::Velocity}) {
        PictureScrollBar *bar = slider(which);
        if (watched != bar)
            continue;
        // A press stands at the neutral value, so it takes the snapshot as entering does.
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonPress)
            m_pattern.enterSlider(which);
        else if (event->type() == QEvent::MouseButtonRelease && bar->thumbHeld())
            m_pattern.releaseSlider(which);
    }
    // No event is consumed, so the sliders and list keep their own behaviour.
    return false;
}

void ArpEditorWindow::ShowMe()
{
    // The flag is set before loading, so toggleFromCompact sees the window as open.
    SharedState::ArpEditorShown = true;
    InitializeMe();
    if (Offset == 0)
        Offset = 36;
    // The offset starts at 36; loading the steps then moves it to the offset the pattern returns.
    SetOffset(36);
    Arp_Vel->InitializeMe();
    setWindowTitle(QStringLiteral("ARPEGGIATOR"));
    // Activation loads the steps as well; a window shown without becoming
    // active must not show the steps of another program.
    SetArpeggioA();
    show();
    raise();
    activateWindow();
}

void ArpEditorWindow::SetArpeggioA()
{
    if (!SharedState::EditBuffer)
        return;
    // load fills the pattern from the program and returns the offset to scroll to.
    showLoadedSteps(m_pattern.load(*SharedState::EditBuffer));
}

void ArpEditorWindow::showLoadedSteps(int offset)
{
    // All values and captions are set first; the offset and the three repaints then follow once.
    for (int step = 0; step < ArpSteps::Steps; ++step) {
        Arp_Surf->Value[step] = m_pattern.notes()[step];
        Arp_Vel->Value[step] = m_pattern.velocities()[step];
        Arp_NoteNum->setCaption(step, m_pattern.notes()[step]);
        Arp_Cap->setCaption(step, m_pattern.velocities()[step]);
    }
    SetOffset(offset);
    Arp_Surf->PaintMe();
    Arp_Note->PaintMe();
    Arp_Vel->PaintMe();
}

void ArpEditorWindow::SetOffset(int note)
{
    Offset = note;
    // Value = Max − note. For example, a Max of 100 with note 36 gives a Value of 64, and
    // SetArpPosition turns 64 back into 36.
    Scroller->Value = Scroller->Max - note;
    Scroller->update();
    Arp_Note->Offset = note;
    // The grid and ruler are not repainted here; they show the new Offset on their next PaintMe.
    Arp_Surf->Offset = note;
}

void ArpEditorWindow::SetArpPosition()
{
    // This reverses SetOffset's conversion, so dragging the scroller moves the grid and ruler
    // together.
    const int offset = Scroller->Max - Scroller->Value;
    Arp_Note->Offset = offset;
    Arp_Surf->Offset = offset;
    Arp_Note->PaintMe();
    Arp_Surf->PaintMe();
}

void ArpEditorWindow::InitializeMe()
{
    // The list is rebuilt on every call from program bytes 0-511 in order. ParEnd becomes its last
    // index, or -1 when no object belongs to the group.
    CntNo.clear();
    for (int byte = 0; byte < 512; ++byte) {
        if (ParameterTable::ParV(byte).Group == ArpeggiatorGroup)
            CntNo.append(byte);
    }
    ParEnd = static_cast<int>(CntNo.size()) - 1;
}

int ArpEditorWindow::FindControl(int x, int y) const
{
    // The edges are excluded, and the first object in list order whose rectangle holds the point
    // wins.
    for (int i = 0; i <= ParEnd && i < CntNo.size(); ++i) {
        const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(CntNo[i]);
        if (entry.Left < x && x < entry.Left + entry.Width && entry.Top < y && y < entry.Top + entry.Height)
            return CntNo[i];
    }
    return -1;
}

void ArpEditorWindow::Par_SetValue(int byte, int value)
{
    ParameterTable::ParameterObject(byte).setValueNS(value);
    // Only the object's widened rectangle is repainted.
    update(objectRect(byte));
}

void ArpEditorWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Only becoming active reloads the steps, so the window shows the current edit buffer each
    // time it is brought forward.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    setWindowTitle(QStringLiteral("ARPEGGIATOR"));
    SetArpeggioA();
    setFocus();
}

void ArpEditorWindow::closeEvent(QCloseEvent *event)
{
    // The flag is cleared before the base class closes the window.
    SharedState::ArpEditorShown = false;
    QWidget::closeEvent(event);
}

void ArpEditorWindow::PaintRect(QPainter &painter)
{
    const QPixmap &back = Pictures::ParGBack();
    painter.drawPixmap(0, 0, back);
    // The band under the top of the picture continues it down the window.
    const QPixmap band = back.copy(0, 280, 950, 60);
    // A 60-pixel band repeated every 40 pixels, from y=320 to y=920, makes each copy overlap the
    // previous one by 20 pixels.
    for (int y = 320; y < 950; y += 40)
        painter.drawPixmap(0, y, band);
}

void ArpEditorWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintRect(painter);
    // Each of the group's parameter objects is drawn over the background.
    for (int i = 0; i <= ParEnd && i < CntNo.size(); ++i)
        ParameterPicture::GetImage(painter, ParameterTable::ParameterObject(CntNo[i]));
}

void ArpEditorWindow::mousePressEvent(QMouseEvent *event)
{
    // The flag is cleared on every press, so a press outside any object stops move and release
    // handling.
    m_parameterPressed = false;
    const QPoint at = event->position().toPoint();
    const int byte = FindControl(at.x(), at.y());
    if (byte < 0) {
        // An ignored press passes on to the parent widget.
        event->ignore();
        return;
    }
    CurControl = byte;
    // Only a press that ParameterMouse accepts leads to drag and release handling.
    m_parameterPressed = ParameterMouse::press(byte, at);
    update(objectRect(byte));
}

void ArpEditorWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_parameterPressed)
        return;
    ParameterMouse::drag(CurControl, event->position().toPoint());
    update(objectRect(CurControl));
}

void ArpEditorWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_parameterPressed)
        return;
    m_parameterPressed = false;
    ParameterMouse::release(CurControl, event->position().toPoint());
    update(objectRect(CurControl));
}

void ArpEditorWindow::wheelEvent(QWheelEvent *event)
{
    const QPoint at = event->position().toPoint();
    const int byte = FindControl(at.x(), at.y());
    // The wheel event passes on when no object is under the pointer or ParameterMouse declines it.
    if (byte < 0 || !ParameterMouse::wheel(byte, *event)) {
        event->ignore();
        return;
    }
    update(objectRect(byte));
}

void ArpEditorWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys that the key piano takes go no further; every other key goes to QWidget.
    if (!KeyPianoInput::keyDown(event, true))
        QWidget::keyPressEvent(event);
}
