/*
 * Shows a window of program selectors, one per part of a sound, with volume, arpeggiator and tempo
 * knobs that carry lock switches, and routes the user's picks to the PatchMakerModel member. Each
 * pick hands the chooser's bank, program and layer with a timestamp to the model and restarts a
 * single-shot timer; when it fires, the lock states go to the model, the model does its send work
 * and the knobs are refreshed from the parameter table. Model signals drive the status strip
 * repaint, selector redraws and the hiding of the hint label.
 */
#include "patchmaker/PatchMakerWindow.h"

#include "app/core/SharedState.h"
#include "controls/LockSwitch.h"
#include "controls/PanelButton.h"
#include "controls/ProgramChooser.h"
#include "controls/SingleParameterControl.h"
#include "editor/InstrumentDisplay.h"
#include "model/ParameterTable.h"
#include "programs/WriteProgramDialog.h"
#include "ui/AppFont.h"
#include "ui/KeyPianoInput.h"
#include "ui/Pictures.h"
#include "ui/SingleWindow.h"

#include <QDateTime>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

// Function-local static, so the holder is built on the first instance() or current() call.
SingleWindow<PatchMakerWindow> &theWindow()
{
    static SingleWindow<PatchMakerWindow> single(SingleWindow<PatchMakerWindow>::Destroy);
    return single;
}

struct SelectorPlace {
    QPoint selector;
    QString label;
    QPoint labelAt;
};

// Selector i stands at selector, its caption at labelAt.
const std::array<SelectorPlace, PatchMakerModel::SelectorCount> &places()
{
    // Index k is selector k: the left column at x 96 holds entries 1-10, the right column at x 459
    // entries 11-18, and entry 19 is the hidden spare.
    static const std::array<SelectorPlace, PatchMakerModel::SelectorCount> table = {{
        {{95, 92}, QStringLiteral("Voice"), {23, 92}},
        {{96, 177}, QStringLiteral("Oscillator 1"), {9, 177}},
        {{96, 202}, QStringLiteral("Oscillator 2"), {9, 202}},
        {{96, 227}, QStringLiteral("Mixer"), {9, 227}},
        {{96, 252}, QStringLiteral("Effect 1"), {8, 252}},
        {{96, 278}, QStringLiteral("Effect 2"), {9, 278}},
        {{96, 304}, QStringLiteral("Distortion"), {9, 304}},
        {{96, 329}, QStringLiteral("Low Pass Filt"), {9, 329}},
        {{96, 354}, QStringLiteral("High Pass Fi;t"), {9, 354}},
        {{96, 379}, QStringLiteral("Filter Envelope"), {9, 379}},
        {{96, 404}, QStringLiteral("AMP Envelope"), {9, 404}},
        {{459, 177}, QStringLiteral("LFO"), {372, 177}},
        {{459, 202}, QStringLiteral("Unison"), {372, 202}},
        {{459, 227}, QStringLiteral("Glide"), {371, 227}},
        {{459, 252}, QStringLiteral("Miscellaneous "), {371, 250}},
        {{459, 277}, QStringLiteral("Poly Mod"), {371, 277}},
        {{459, 305}, QStringLiteral("Clock"), {371, 305}},
        {{459, 331}, QStringLiteral("Arpeggiator"), {371, 331}},
        {{459, 356}, QStringLiteral("Sequencer"), {371, 356}},
        {{112, 447}, QStringLiteral("Spare"), {24, 445}},
    }};
    return table;
}

constexpr int SpareSelector = 19;
// Repainted whenever the model's status changes; paintEvent writes the status at (112, 87), inside
// this strip spanning x 110-734 and y 77-91.
const QRect StatusStrip(110, 77, 624, 14);

// The label is a child of parent, so Qt deletes it with the window; size and bold pick the Arial
// face.
QLabel *caption(QWidget *parent, const QString &text, const QRect &rect, int size, bool bold, QRgb colour)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(rect);
    const QFont font = AppFont::arial(size, bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(palette);
    return label;
}

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

}

PatchMakerWindow *PatchMakerWindow::instance()
{
    return theWindow().get();
}

PatchMakerWindow *PatchMakerWindow::current()
{
    return theWindow().existing();
}

PatchMakerWindow::PatchMakerWindow() : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QStringLiteral("Patch Maker"));
    setFixedSize(719, 446);
    setFocusPolicy(Qt::StrongFocus);
    // Single-shot: every pick restarts it, so a quick run of picks leads to one TimerSend_Action,
    // SendDelay after the last pick.
    TimerSend.setSingleShot(true);
    TimerSend.setTimerType(Qt::PreciseTimer);
    TimerSend.setInterval(PatchMakerModel::SendDelay);
    connect(&TimerSend, &QTimer::timeout, this, &PatchMakerWindow::TimerSend_Action);
    // The controls must exist before Event_Open binds the three knobs.
    CreateControls();
    Event_Open();
}

void PatchMakerWindow::CreateControls()
{
    for (int k = 0; k < PatchMakerModel::SelectorCount; ++k) {
        const SelectorPlace &place = places()[k];
        const bool voice = k == PatchMakerModel::VoiceSelector;
        // The voice selector gets a bold 14-point caption 70 wide; the others a 12-point one 84
        // wide.
        QLabel *label = voice ? caption(this, place.label, QRect(place.labelAt, QSize(70, 20)), 14, true, 0xE0E0E0)
                              : caption(this, place.label, QRect(place.labelAt, QSize(84, 20)), 12, false, 0xE0E0E0);
        auto *selector = new ProgramChooser(this);
        selector->setGeometry(QRect(place.selector, QSize(240, 22)));
        selector->GroupType = PatchMakerModel::GroupTypes[k];
        // Lets eventFilter see mouse Enter and Leave on each selector.
        selector->installEventFilter(this);
        connect(selector, &ProgramChooser::Changed, this, [this, k] { GroupPrgA_Changed(k); });
        GroupPrgA[k] = selector;
        if (k == SpareSelector) {
            label->hide();
            selector->hide();
        }
    }
    StatH = caption(this, QStringLiteral("Use mouse wheel and pop-up menus to set changes."), QRect(399, 33, 324, 28),
                    12, false, 0xE5E5E5);
    // Index 0 is Close, 1 Write, 2 Add to Library, matching ButF_OpenMe and ButF_Changed.
    const std::array<QRect, 3> buttons = {QRect(606, 415, 60, 18), QRect(529, 3, 80, 18), QRect(399, 3, 120, 18)};
    for (int k = 0; k < 3; ++k) {
        ButF[k] = new PanelButton(this, k);
        ButF[k]->setGeometry(buttons[k]);
        connect(ButF[k], &PanelButton::OpenMe, this, [this, k] { ButF_OpenMe(k); });
        connect(ButF[k], &PanelButton::Changed, this, [this, k] { ButF_Changed(k); });
    }
    // The display places itself at 60, 10 (scale 1) as it opens.
    OLED = new InstrumentDisplay(this);
    const auto knob = [this](const QRect &rect) {
        auto *host = new SingleParameterControl(this);
        host->setGeometry(rect);
        // The knobs never take focus, so keys stay with the window and reach the keyboard piano in
        // keyPressEvent.
        host->setFocusPolicy(Qt::NoFocus);
        return host;
    };
    VOLX = knob(QRect(347, 92, 68, 73));
    ARPX = knob(QRect(623, 103, 65, 50));
    BPMX = knob(QRect(543, 92, 68, 73));
    const auto lock = [](SingleParameterControl *host, int left, const QString &help) {
        auto *toggle = new LockSwitch(host);
        toggle->setGeometry(left, 0, 12, 12);
        toggle->setToolTip(help);
        return toggle;
    };
    // The locks are children of the knob hosts, so left is relative: 403 - 347 puts the volume
    // lock 56 pixels into VOLX.
    VOLX_L = lock(VOLX, 403 - 347, QStringLiteral("Lock Volume"));
    BPMX_L = lock(BPMX, 599 - 543, QStringLiteral("Lock Tempo"));
    ARPX_L = lock(ARPX, 676 - 623, QStringLiteral("Lock Apr On/Off"));

    // Status changes repaint only the status strip, a moved selector is redrawn from the model,
    // and the hint label goes away on request.
    connect(&model, &PatchMakerModel::statusChanged, this, [this] { update(StatusStrip); });
    connect(&model, &PatchMakerModel::selectorMoved, this, &PatchMakerWindow::showSelector);
    connect(&model, &PatchMakerModel::hintHidden, StatH, &QWidget::hide);
}

void PatchMakerWindow::Event_Open()
{
    OLED->No_ONLINE = true;
    const auto bind = [](SingleParameterControl *host, int byte, int group, const QString &caption, int width, int height) {
        const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(byte);
        // Range, control kind, display format and NRPN come from the byte's table entry; only
        // caption, group and size are given here.
        host->InitializeMe(byte, group, caption, 0, 20, width, height, entry.Min, entry.Max, entry.CntType,
                           entry.Param, entry.NRPN);
        host->XarV->ParentLeft = host->x();
        host->XarV->ParentTop = host->y();
    };
    bind(VOLX, PatchMakerModel::VolumeByte, 15, QStringLiteral("Prog Volume"), 68, 68);
    bind(ARPX, PatchMakerModel::ArpByte, 19, QStringLiteral("Arpeggiator"), 65, 48);
    bind(BPMX, PatchMakerModel::TempoByte, 17, QStringLiteral("BPM"), 70, 65);
}

void PatchMakerWindow::ShowMe()
{
    show();
    raise();
    activateWindow();
}

void PatchMakerWindow::showSelector(int index)
{
    ProgramChooser *selector = GroupPrgA[index];
    // Copies the model's bank and program for this selector into the chooser and repaints it.
    selector->gBank = model.selectors[index].gBank;
    selector->gProg = model.selectors[index].gProg;
    selector->update();
}

void PatchMakerWindow::GroupPrgA_Changed(int index)
{
    const ProgramChooser *selector = GroupPrgA[index];
    // The model gets the pick and its time at once; the timer delays the follow-up send step.
    model.GroupPrgA_Changed(index, selector->gBank, selector->gProg, selector->gLayer, now());
    TimerSend.start();
}

void PatchMakerWindow::TimerSend_Action()
{
    // Lock states are read when the send happens, so a lock toggled during the delay still counts.
    model.VOLX_L = VOLX_L->ON();
    model.BPMX_L = BPMX_L->ON();
    model.ARPX_L = ARPX_L->ON();
    model.TimerSend_Action();
    using ParameterTable::ParV;
    // After the model's work the knobs show the table's current volume, arpeggiator and tempo
    // values.
    VOLX->Par_SetValueNS(0, ParV(PatchMakerModel::VolumeByte).xValue);
    ARPX->Par_SetValueNS(0, ParV(PatchMakerModel::ArpByte).xValue);
    BPMX->Par_SetValueNS(0, ParV(PatchMakerModel::TempoByte).xValue);
}

void PatchMakerWindow::ButF_OpenMe(int index)
{
    static const std::array<QString, 3> captions = {QStringLiteral("CLOSE"), QStringLiteral("WRITE"),
                                                    QStringLiteral("ADD TO LIBRARY")};
    // Every button gets the same set-up values; only the caption differs by index.
    ButF[index]->SetMe(QString(), 9999, 202);
    ButF[index]->SetCaption(captions[index]);
}

void PatchMakerWindow::ButF_Changed(int index)
{
    switch (index) {
    case 0:
        close();
        break;
    case 1:
        WriteProgramDialog::ShowMe();
        break;
    case 2:
        model.addToLibrary();
        break;
    default:
        break;
    }
}

void PatchMakerWindow::Event_Activate()
{
    // On each activation the display shows the edit buffer's name and category, the knobs take the
    // table's current values, and the window takes focus for the keyboard piano.
    Program &edit = *SharedState::EditBuffer;
    OLED->setLCD(edit.Name(), edit.Category(), QString());
    using ParameterTable::ParV;
    VOLX->Par_SetValueNS(0, ParV(PatchMakerModel::VolumeByte).xValue);
    ARPX->Par_SetValueNS(0, ParV(PatchMakerModel::ArpByte).xValue);
    BPMX->Par_SetValueNS(0, ParV(PatchMakerModel::TempoByte).xValue);
    setFocus(Qt::ActiveWindowFocusReason);
}

void PatchMakerWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // ActivationChange arrives both on gaining and on losing activation; only gaining it
    // refreshes.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void PatchMakerWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys the keyboard piano does not take go on to the default handling.
    if (!KeyPianoInput::keyDown(event, true))
        QWidget::keyPressEvent(event);
}

// A pick still waiting for its send is sent now, so the instrument never
// keeps a sound other than the edit program the window built.
void PatchMakerWindow::closeEvent(QCloseEvent *event)
{
    if (TimerSend.isActive()) {
        // Stopped first so the timer does not run the pending send a second time.
        TimerSend.stop();
        TimerSend_Action();
    }
    QWidget::closeEvent(event);
}

bool PatchMakerWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Selectors are told apart by pointer; the event is always passed on, so the selector still
    // receives it.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        for (int k = 0; k < PatchMakerModel::SelectorCount; ++k)
            if (watched == GroupPrgA[k]) {
                if (event->type() == QEvent::Enter)
                    model.GroupPrgA_MouseEnter(k);
                else
                    model.GroupPrgA_MouseExit();
            }
    }
    return QWidget::eventFilter(watched, event);
}

// The background, and the status line in its strip under the display.
void PatchMakerWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // The 950 x 320 source region is scaled into the 719 x 446 window.
    g.drawPixmap(rect(), Pictures::ParGBack(), QRect(0, 0, 950, 320));
    const QFont font = AppFont::arial(12);
    g.setFont(font);
    g.setPen(QColor(0xE5E5E5));
    g.drawText(112, 87, model.StatusCaption);
}
