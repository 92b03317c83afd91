/*
 * Builds the Z-Evedi window: a LargeKeyboard, modulation and pitch PerformanceWheels, three
 * clickable labels for MIDI channel, velocity and octave, a round button that opens
 * TransparencyPopup, and one hidden vertical slider. Key events from the keyboard go to the
 * ZEvediPlaying member piano, and any status it returns is shown on the keyboard. Wheel changes
 * show modulation or pitch status, and releasing the pitch wheel recentres it. Releasing the mouse
 * on a label binds the slider to that setting; moving the slider then writes through piano and
 * refreshes that label, and leaving the slider hides it. Width changes after the first show lay
 * out the keyboard and the controls to its right again.
 */
#include "performance/ZEvediWindow.h"

#include "midi/core/KeyboardPlaying.h"
#include "model/AppGlobals.h"
#include "performance/LargeKeyboard.h"
#include "performance/PerformanceWheel.h"
#include "performance/TransparencyPopup.h"
#include "ui/AppFont.h"
#include "ui/KeyPianoInput.h"
#include "ui/Pictures.h"
#include "ui/SingleWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>

#include <functional>

namespace {

constexpr int WindowWidth = 900;
constexpr int WindowHeight = 120;
constexpr int NarrowestWidth = 200;
constexpr int WidestWidth = 1480;
constexpr int TransparencyIndex = 9;
constexpr int KeyboardMargin = 146;

SingleWindow<ZEvediWindow> &theWindow()
{
    static SingleWindow<ZEvediWindow> window(SingleWindow<ZEvediWindow>::Hide);
    return window;
}

// The round transparency button.
class TransparencyButton : public QWidget {
public:
    TransparencyButton(QWidget *parent, std::function<void()> pressed)
        : QWidget(parent), m_pressed(std::move(pressed))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(0, 0, Pictures::RoundT()); }
    // A press with any mouse button runs the callback.
    void mousePressEvent(QMouseEvent *) override { m_pressed(); }

private:
    std::function<void()> m_pressed;
};

}

ZEvediWindow *ZEvediWindow::instance()
{
    return theWindow().get();
}

ZEvediWindow *ZEvediWindow::existing()
{
    return theWindow().existing();
}

ZEvediWindow::ZEvediWindow()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QStringLiteral("Z-Evedi"));
    resize(WindowWidth, WindowHeight);
    setMinimumSize(NarrowestWidth, WindowHeight);
    setMaximumSize(WidestWidth, WindowHeight);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x29, 0x29, 0x29));
    setPalette(colours);
    setFocusPolicy(Qt::StrongFocus);

    GrandP = new LargeKeyboard(this);
    GrandP->setGeometry(70, 11, 744, 108);
    GrandP->keys().DragMe = true;
    ModC11 = new PerformanceWheel(this, WheelModel::ModulationWheel, 0, 127);
    ModC11->move(39, 13);
    WheelC11 = new PerformanceWheel(this, WheelModel::PitchWheel, 0, 127);
    WheelC11->move(11, 13);
    MIDIbox = makeLabel(822, 40, 51, QStringLiteral("MIDI Channel"));
    LabVol = makeLabel(822, 64, 53, QStringLiteral("Piano Note Velocity"));
    // Slot 9 of the pop-up's per-caller store holds this window's opacity.
    CTrans = new TransparencyButton(this, [this] { TransparencyPopup::instance()->ShowMe(this, TransparencyIndex); });
    CTrans->setGeometry(856, 10, 17, 18);
    CTrans->setToolTip(QStringLiteral("Window Transparency"));
    // The transparency button is shown only on macOS.
    CTrans->setVisible(AppGlobals::IsMac);
    LabOct = makeLabel(822, 85, 53, QStringLiteral("Piano Note Velocity"));
    Slid = new QSlider(Qt::Vertical, this);
    Slid->setGeometry(870, 30, 30, 82);
    Slid->setRange(0, 100);
    Slid->setSingleStep(1);
    Slid->setPageStep(20);
    Slid->setTracking(true);
    // The slider stays hidden until a label binds it.
    Slid->hide();
    // The filter catches Leave, which hides the slider again.
    Slid->installEventFilter(this);

    connect(GrandP, &LargeKeyboard::Key_ON, this, [this](int key) {
        const QString status = piano.keyOn(key);
        // An empty status leaves the keyboard's display as it is.
        if (!status.isEmpty())
            GrandP->SetParamerStat(status);
    });
    connect(GrandP, &LargeKeyboard::Key_OFF, this, [this](int key) { piano.keyOff(key); });
    connect(ModC11, &PerformanceWheel::ValueChanged, this,
            [this] { GrandP->SetParamerStat(ZEvediPlaying::modulation(ModC11->Value())); });
    connect(WheelC11, &PerformanceWheel::ValueChanged, this,
            [this] { GrandP->SetParamerStat(ZEvediPlaying::pitch(WheelC11->Value())); });
    connect(WheelC11, &PerformanceWheel::MouseUp, this, [this] {
        // Releasing the pitch wheel snaps it back to centre before playing is told it was
        // released.
        WheelC11->SetValue(WheelModel::PitchCentre);
        ZEvediPlaying::pitchReleased();
    });
    connect(Slid, &QSlider::valueChanged, this, &ZEvediWindow::Slid_ValueChanged);

    // The octave label is set here; the channel and velocity labels are set by refreshLabels on
    // show and activation.
    LabOct->setText(piano.octaveText());
    KeyboardPlaying::ZEvediOpened = true;
}

QLabel *ZEvediWindow::makeLabel(int left, int top, int width, const QString &help)
{
    auto *label = new QLabel(QStringLiteral("Ch"), this);
    label->setGeometry(left, top, width, 13);
    label->setFont(AppFont::systemFont(12));
    label->setStyleSheet(QStringLiteral("color: #A6A6FF"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setToolTip(help);
    // The filter turns a release on this label into bindSlider.
    label->installEventFilter(this);
    return label;
}

void ZEvediWindow::NoteON(int note)
{
    const int key = piano.keyOfNote(note);
    // A negative key means the note lies outside the keys shown.
    if (key >= 0)
        GrandP->PaintKeyDN(key);
}

void ZEvediWindow::NoteOFF(int note)
{
    const int key = piano.keyOfNote(note);
    if (key >= 0)
        GrandP->PaintKeyUP(key);
}

void ZEvediWindow::ResizeMe()
{
    // The keyboard takes the window width minus 146. At 900 that is 754, so its right edge is 70 +
    // 754 = 824, the labels move to 830, the button to 874 and the slider to 878.
    GrandP->resize(width() - KeyboardMargin, GrandP->height());
    const int right = GrandP->x() + GrandP->width();
    CTrans->move(right + 50, CTrans->y());
    for (QLabel *label : {MIDIbox, LabOct, LabVol})
        label->move(right + 6, label->y());
    Slid->move(right + 54, Slid->y());
}

void ZEvediWindow::bindSlider(int adjust)
{
    // Adj stays 0 while range and value change, so those changes edit nothing.
    piano.Adj = ZEvediPlaying::Nothing;
    // sliderFor gives the range and current value for the chosen setting.
    const ZEvediPlaying::SliderSetting setting = piano.sliderFor(adjust);
    Slid->setRange(0, setting.maximum);
    Slid->setValue(setting.value);
    // Adj is set only after setValue, so the valueChanged that setValue emits reaches sliderMoved
    // with Adj at Nothing.
    piano.Adj = adjust;
    Slid->show();
    Slid->raise();
}

void ZEvediWindow::Slid_ValueChanged(int value)
{
    piano.sliderMoved(value);
    // Only the label of the bound setting is refreshed; with Adj at Nothing, none is.
    switch (piano.Adj) {
    case ZEvediPlaying::Channel: MIDIbox->setText(ZEvediPlaying::channelText()); break;
    case ZEvediPlaying::Velocity: LabVol->setText(ZEvediPlaying::velocityText()); break;
    case ZEvediPlaying::Octave: LabOct->setText(piano.octaveText()); break;
    default: break;
    }
}

void ZEvediWindow::refreshLabels()
{
    LabVol->setText(ZEvediPlaying::velocityText());
    MIDIbox->setText(ZEvediPlaying::channelText());
}

bool ZEvediWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Slid && event->type() == QEvent::Leave) {
        Slid->hide();
        // Focus returns to the window, so typed keys reach keyPressEvent again.
        setFocus();
        return false;
    }
    // Presses on the three labels are consumed; the binding happens on release.
    if (event->type() == QEvent::MouseButtonPress && (watched == MIDIbox || watched == LabVol || watched == LabOct))
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == MIDIbox)
            bindSlider(ZEvediPlaying::Channel);
        else if (watched == LabVol)
            bindSlider(ZEvediPlaying::Velocity);
        else if (watched == LabOct)
            bindSlider(ZEvediPlaying::Octave);
        else
            return QWidget::eventFilter(watched, event);
        // The release on a label is consumed as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ZEvediWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refreshLabels();
    // m_shown is set only after the first show, from which point resizeEvent starts laying out.
    m_shown = true;
}

void ZEvediWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Channel and velocity may have been changed elsewhere, so the labels are re-read each
        // time the window is activated.
        refreshLabels();
        setFocus();
    }
}

void ZEvediWindow::keyPressEvent(QKeyEvent *event)
{
    KeyPianoInput::keyDown(event, true);
    event->accept();
}

void ZEvediWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Opening keeps the layout's own positions; every later resize lays out.
    if (m_shown && event->oldSize().isValid() && event->oldSize() != event->size())
        ResizeMe();
}
