/*
 * Runs a modal dialog with one control for each of eighteen global values, kept in m_controls by
 * index: two sliders, two check boxes and fourteen pop-ups placed from the popUpRows table.
 * Opening makes ShowValue the view of GlobalParameters and asks it to display the stored values.
 * Each activation asks the instrument for its global dump through SysexDispatch. User changes go
 * back to GlobalParameters through sliderMoved, popUpChanged and boxClicked, unless
 * AppGlobals::NoEcho is set. done() runs Event_Close once, which drops the view and clears
 * SharedState::MainWindowOpened.
 */
#include "midi/core/SysexDispatch.h"
#include "transfer/GlobalSettingsWindow.h"

#include "app/core/SharedState.h"
#include "midi/core/Midi.h"
#include "model/AppGlobals.h"
#include "transfer/core/GlobalParameters.h"
#include "ui/AppFont.h"
#include "ui/ElidedPopUp.h"
#include "ui/KeyPianoInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

// Sizes in pixels, so that the labels fit their places on every screen.
using AppFont::systemFont;

namespace {

// QPointer turns null when the window is deleted on close, so instance() and openWindow() never
// return a dangling pointer. m_closed covers the time between closing and deletion.
QPointer<GlobalSettingsWindow> openInstance;

// These are indexes into m_controls and into GlobalParameters::parameter, so they must match that
// table's order.
constexpr int TransposeIndex = 0;
constexpr int FineTuneIndex = 1;
constexpr int ControllerEnableIndex = 7;
constexpr int LocalControlIndex = 10;
// Slider values are shown as offsets from these centres. A transpose value of 12 shows "0" and 15
// shows "3"; a fine tune value of 40 shows "-10".
constexpr int TransposeCentre = 12;
constexpr int FineTuneCentre = 50;
constexpr int PopUpWidth = 120;
constexpr int PopUpHeight = 20; // room for the row text under X11 styles
// This x is both the right column's place and the test for belonging to it: any row whose control
// sits at x 425 is laid out as a right-column row.
constexpr int RightColumn = 425;
constexpr int RightPopUpWidth = 131; // up to the window's edge, for the longer rows of that column

// One pop-up row: which global it shows, its caption, the caption's rectangle and the control's
// top-left corner.
struct Row {
    int index;          // the global value the control shows
    const char *label;  // none for the check boxes
    QRect labelPlace;
    QPoint controlPlace;
};

// The pop-ups and their labels, left column first.
const Row popUpRows[] = {
    {2, "MIDI Channel:", {11, 67, 77, 20}, {126, 65}},
    {3, "MIDI Clock Mode", {11, 102, 100, 20}, {126, 100}},
    {4, "MIDI Clock Port", {11, 137, 100, 20}, {126, 135}},
    {5, "MIDI Param Send:", {11, 172, 100, 20}, {126, 170}},
    {6, "MIDI Param Receive:", {11, 204, 112, 20}, {126, 205}},
    {8, "MIDI SysEx Port", {11, 276, 112, 20}, {126, 275}},
    {9, "MIDI Out Select", {11, 310, 106, 20}, {126, 309}},
    {12, "Pot Mode", {294, 102, 113, 20}, {425, 100}},
    {11, "Seq Jack", {294, 137, 113, 20}, {425, 135}},
    {13, "Sustain Polarity", {294, 172, 113, 20}, {425, 170}},
    {14, "Velocity Response", {294, 206, 120, 20}, {425, 205}},
    {15, "Aftertouch Response", {294, 242, 130, 20}, {425, 240}},
    {16, "Mono/Stereo", {294, 277, 113, 20}, {425, 275}},
    {17, "Alt Tuning", {295, 312, 113, 20}, {425, 310}},
};

}

GlobalSettingsWindow *GlobalSettingsWindow::instance()
{
    // A window that is closed but not yet deleted is replaced by a fresh one rather than shown
    // again.
    if (!openInstance || openInstance->m_closed) {
        openInstance = new GlobalSettingsWindow;
        openInstance->show();
    }
    return openInstance;
}

GlobalSettingsWindow *GlobalSettingsWindow::openWindow()
{
    return openInstance && !openInstance->m_closed ? openInstance.data() : nullptr;
}

GlobalSettingsWindow::GlobalSettingsWindow()
{
    // Deletion after closing is what nulls openInstance.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Global Settings"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(560, 380);
    setFont(systemFont(12));

    const auto label = [this](const char *text, const QRect &place) {
        auto *caption = new QLabel(QString::fromLatin1(text), this);
        caption->setGeometry(place);
        return caption;
    };
    const auto slider = [this](int maximum, int value, const QRect &place) {
        auto *control = new QSlider(Qt::Horizontal, this);
        control->setRange(0, maximum);
        control->setValue(value);
        control->setSingleStep(1);
        control->setPageStep(20);
        control->setTracking(true);
        control->setGeometry(place);
        return control;
    };
    const auto valueCaption = [this](const QRect &place) {
        auto *caption = new QLabel(QStringLiteral("0"), this);
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(place);
        return caption;
    };

    label("Master Transpose:", {11, 5, 112, 20});
    // Until Display_Main shows the stored value, the slider rests at the centre. Its range runs
    // from 0 to the parameter's last value.
    gTranspose = slider(GlobalParameters::parameter(TransposeIndex).last(), TransposeCentre, {135, 5, 148, 23});
    gTranspose_cap = valueCaption({295, 5, 59, 20});
    label("Master Fine Tune:", {11, 35, 112, 20});
    gFineTune = slider(GlobalParameters::parameter(FineTuneIndex).last(), 0, {135, 35, 148, 23});
    gFineTune_Cap = valueCaption({295, 35, 59, 20});
    // These entries let ShowValue and the handlers find a control from its global index alone.
    m_controls[TransposeIndex] = gTranspose;
    m_controls[FineTuneIndex] = gFineTune;

    // The left column's pop-ups stand clear of its longest caption, which
    // keeps the window's text size; the right column has room as placed.
    constexpr int CaptionGap = 2;
    // The glyphs may reach past the advance.
    const auto textWidth = [this](const QString &text) {
        // Taking the larger of the advance and the drawn width keeps a caption whose glyphs
        // overhang from being clipped.
        return std::max(fontMetrics().horizontalAdvance(text), fontMetrics().boundingRect(QRect(), Qt::AlignLeft, text).width());
    };
    // The left pop-ups start at the furthest of their table x and each caption's end plus the gap.
    // For example, "MIDI Param Receive:" at x 11 and 130 px wide moves the column to 143; at 100
    // px wide the column stays at 126.
    int leftColumn = 0;
    for (const Row &row : popUpRows)
        if (row.controlPlace.x() != RightColumn)
            leftColumn = std::max({leftColumn, row.controlPlace.x(),
                                   row.labelPlace.x() + textWidth(QString::fromLatin1(row.label)) + CaptionGap});
    for (const Row &row : popUpRows) {
        // Right-column controls keep their table place; left ones share the computed column.
        const QPoint controlPlace = row.controlPlace.x() == RightColumn ? row.controlPlace : QPoint(leftColumn, row.controlPlace.y());
        // Each label may use the room up to its control.
        QRect place = row.labelPlace;
        // A caption only widens, never narrows. "MIDI Channel:" at x 11, width 77, with its
        // control at 126 becomes max(77, 126 - 11 - 2) = 113 wide.
        place.setWidth(std::max(place.width(), controlPlace.x() - place.x() - CaptionGap));
        label(row.label, place);
        auto *popUp = new ElidedPopUp(this);
        const int width = row.controlPlace.x() == RightColumn ? RightPopUpWidth : PopUpWidth;
        popUp->setGeometry(QRect(controlPlace, QSize(width, PopUpHeight)));
        // The rows come from GlobalParameters, so a row's position is the value sent and shown.
        popUp->addItems(GlobalParameters::parameter(row.index).rows);
        // Items are added before any signal is connected, so the current index that addItems sets
        // sends nothing.
        m_controls[row.index] = popUp;
    }
    // The cast holds only for pop-up indexes; the sliders and check boxes sit at 0, 1, 7 and 10.
    const auto combo = [this](int index) { return static_cast<QComboBox *>(m_controls[index]); };
    gMIDIchannel = combo(2);
    gMIDIClockMode = combo(3);
    gMIDIClockCable = combo(4);
    gMIDIParamSend = combo(5);
    gMIDIParamRec = combo(6);
    gMIDISysexEna = combo(8);
    gMIDIOutSelect = combo(9);
    gSeqJack = combo(11);
    gPotMode = combo(12);
    gSustainPolarity = combo(13);
    gVelocityResp = combo(14);
    AfterTouchResp = combo(15);
    gMonoStereo = combo(16);
    gAltTuning = combo(17);

    gMIDIContEnable = new QCheckBox(QStringLiteral("MIDI Controller Enable Off/On"), this);
    gMIDIContEnable->setGeometry(11, 243, 258, 18);
    gLocalControl = new QCheckBox(QStringLiteral("Local Control On/Off"), this);
    gLocalControl->setGeometry(294, 68, 242, 18);
    m_controls[ControllerEnableIndex] = gMIDIContEnable;
    m_controls[LocalControlIndex] = gLocalControl;

    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setGeometry(425, 347, 80, 20);
    PushButton1->setFont(systemFont(11));
    // As the default button, Enter closes the window.
    PushButton1->setDefault(true);

    // Connected only now, so that setting up the controls sends nothing.
    connect(gTranspose, &QSlider::valueChanged, this, [this](int v) { sliderMoved(TransposeIndex, v); });
    connect(gFineTune, &QSlider::valueChanged, this, [this](int v) { sliderMoved(FineTuneIndex, v); });
    // Each lambda captures its row's global index, so one handler serves every pop-up.
    for (const Row &row : popUpRows)
        connect(combo(row.index), &QComboBox::currentIndexChanged, this,
                [this, index = row.index](int chosen) { popUpChanged(index, chosen); });
    // clicked fires only on user clicks, so setChecked in ShowValue sends nothing back.
    connect(gMIDIContEnable, &QCheckBox::clicked, this, [this](bool on) { boxClicked(ControllerEnableIndex, on); });
    connect(gLocalControl, &QCheckBox::clicked, this, [this](bool on) { boxClicked(LocalControlIndex, on); });
    // Closing goes through done(), which runs Event_Close.
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);

    // Called after the connections are made. The setValue and setCurrentIndex calls that
    // Display_Main causes emit the control signals, and the handlers keep them local only while
    // AppGlobals::NoEcho is set.
    Event_Open();
}

void GlobalSettingsWindow::Event_Open()
{
    SharedState::MainWindowOpened = 1;
    // From here on, GlobalParameters calls ShowValue for every value it wants shown; Event_Close
    // removes this view.
    GlobalParameters::setView([this](int index, int value) { ShowValue(index, value); });
    GlobalParameters::Display_Main();
}

void GlobalSettingsWindow::ShowValue(int index, int value)
{
    // A slider gets the raw value and its caption the offset from the centre.
    if (index == TransposeIndex || index == FineTuneIndex) {
        const bool transpose = index == TransposeIndex;
        static_cast<QSlider *>(m_controls[index])->setValue(value);
        (transpose ? gTranspose_cap : gFineTune_Cap)
            ->setText(QString::number(value - (transpose ? TransposeCentre : FineTuneCentre)));
        return;
    }
    if (index == ControllerEnableIndex || index == LocalControlIndex) {
        // Only the value 1 checks a box; any other value clears it.
        static_cast<QCheckBox *>(m_controls[index])->setChecked(value == 1);
        return;
    }
    // A value past the last row shows no row.
    auto *popUp = static_cast<QComboBox *>(m_controls[index]);
    // Out-of-range values, negatives included, become -1, which clears the pop-up.
    popUp->setCurrentIndex(value >= 0 && value < popUp->count() ? value : -1);
}

void GlobalSettingsWindow::sliderMoved(int index, int value)
{
    // Values being shown from the instrument are not sent back to it.
    if (AppGlobals::NoEcho)
        return;
    const bool transpose = index == TransposeIndex;
    (transpose ? gTranspose_cap : gFineTune_Cap)
        ->setText(QString::number(value - (transpose ? TransposeCentre : FineTuneCentre)));
    // The slider's raw value goes out under the parameter's NRPN number, and its caption is
    // updated at once.
    GlobalParameters::MAIN_Parameter(GlobalParameters::parameter(index).nrpn, value);
}

void GlobalSettingsWindow::popUpChanged(int index, int row)
{
    // A row of -1 comes from a cleared pop-up and is not a value to send.
    if (AppGlobals::NoEcho || row < 0)
        return;
    // The channel goes through SetMidiChan instead of the NRPN path used by every other pop-up.
    if (index == GlobalParameters::ChannelIndex)
        GlobalParameters::SetMidiChan(row);
    else
        GlobalParameters::MAIN_Parameter(GlobalParameters::parameter(index).nrpn, row);
}

void GlobalSettingsWindow::boxClicked(int index, bool checked)
{
    if (AppGlobals::NoEcho)
        return;
    // A check box sends 1 when checked and 0 when cleared.
    GlobalParameters::MAIN_Parameter(GlobalParameters::parameter(index).nrpn, checked ? 1 : 0);
}

void GlobalSettingsWindow::Event_Activate()
{
    setFocus();
    // Each activation refreshes the whole window from the instrument's global dump.
    SysexDispatch::Dump_Reqest(SysexMessages::GlobalRequest, 0, 0);
}

bool GlobalSettingsWindow::event(QEvent *event)
{
    // A closed window that is activated again asks for no dump.
    if (event->type() == QEvent::WindowActivate && !m_closed)
        Event_Activate();
    return QDialog::event(event);
}

void GlobalSettingsWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys go to the piano keyboard input first; only keys it leaves fall to QDialog, such as
    // Escape, which ends in done().
    if (!KeyPianoInput::keyDown(event, false))
        QDialog::keyPressEvent(event);
}

void GlobalSettingsWindow::done(int result)
{
    // done() can be reached by OK, the close box and Escape, and the flag keeps Event_Close to a
    // single run.
    if (!m_closed) {
        m_closed = true;
        Event_Close();
    }
    QDialog::done(result);
}

void GlobalSettingsWindow::Event_Close()
{
    SharedState::MainWindowOpened = 0;
    // An empty view stops GlobalParameters from calling into a window that is going away.
    GlobalParameters::setView({});
}
