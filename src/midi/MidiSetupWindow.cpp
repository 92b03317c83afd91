/*
 * Builds the single MIDI setup window and ties its controls to the shared port choices and MIDI
 * settings. The controls of all three tab pages are children of the window itself, and showPage
 * makes only the current page's group visible. Each activation re-reads the device names, refills
 * the lists under a NoEcho guard and polls. The selection handlers then write the chosen row to
 * InstrumentInPort, InstrumentOutPort or KeyboardInPort and ask MidiPorts to open that port.
 * Handlers return at once while NoEcho is set, so filling and ticking done by code never opens
 * ports.
 */
#include "midi/MidiSetupWindow.h"

#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "midi/ports/MidiPorts.h"
#include "model/AppGlobals.h"
#include "ui/AppLook.h"

#include "ui/AppFont.h"
#include "ui/SingleWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace Midi;

namespace {

// The holder is a function-local static, built on the first call rather than at program start.
SingleWindow<MidiSetupWindow> &theWindow()
{
    static SingleWindow<MidiSetupWindow> window(SingleWindow<MidiSetupWindow>::Destroy);
    return window;
}

// Help texts shown below the tab panel; their lines are split by carriage returns, which shownText
// turns into newlines.
const QString StaticText2Text = QStringLiteral(
    "To control the Zevivav 6 in real-time:\r\rMIDI Controller Enable:: ON\rMIDI Parameter Send: NRPN\r"
    "MIDI Parameter Receive:: NRPN\r\r");
const QString StaticText4Text = QStringLiteral(
    "For data communication:\r\rMIDI Sysex Enable: ON\rMIDI Sysex Cable: USB or MIDI (depending on the connection)\r\r");

// Texts of the layout use carriage returns between lines.
QString shownText(const QString &text)
{
    // replace works in place, so a copy is taken and the constant text stays untouched.
    return QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Parents the control to the window and gives it a fixed geometry and the system font at the given
// size; positions are absolute, with no layout.
template <typename Control>
Control *place(Control *control, QWidget *parent, int left, int top, int width, int height, int fontSize)
{
    control->setParent(parent);
    control->setGeometry(left, top, width, height);
    control->setFont(AppFont::systemFont(fontSize));
    return control;
}

QLabel *staticText(QWidget *parent, const QString &text, QRect rect, int fontSize, const QString &colour = {})
{
    // The rect's four values go to place unchanged.
    auto *label = place(new QLabel(shownText(text)), parent, rect.x(), rect.y(), rect.width(), rect.height(), fontSize);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    // An empty colour leaves the style sheet unset, so the look's own text colour applies.
    if (!colour.isEmpty())
        label->setStyleSheet(QStringLiteral("color: %1").arg(colour));
    return label;
}

QTreeWidget *portList(QWidget *parent, const QString &heading, QRect rect)
{
    // Column 0 shows a 1-based row number and column 1 the port name; single selection keeps the
    // choice to one row.
    auto *list = place(new QTreeWidget, parent, rect.x(), rect.y(), rect.width(), rect.height(), 12);
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral(" "), heading});
    list->setColumnWidth(0, 20);
    list->setColumnWidth(1, 300);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->header()->setSectionsClickable(false); // rows keep port order
    return list;
}

int selectedRow(const QTreeWidget *list)
{
    const QList<QTreeWidgetItem *> items = list->selectedItems();
    // The first selected item's top-level index, or -1 when nothing is selected; callers treat -1
    // as no choice.
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.first());
}

void selectRow(QTreeWidget *list, int row)
{
    // Clears first so that only one row stays highlighted; a row out of range leaves the list with
    // no selection.
    list->clearSelection();
    if (QTreeWidgetItem *item = list->topLevelItem(row)) {
        item->setSelected(true);
        list->setCurrentItem(item);
    }
}

void fill(QTreeWidget *list, const QStringList &names)
{
    list->clear();
    for (int i = 0; i < names.size(); ++i)
        list->addTopLevelItem(new QTreeWidgetItem({QString::number(i + 1), names.at(i)}));
}

// Selects the chosen port, or row 0 when the choice is not in the list.
void reselect(QTreeWidget *list, int &number)
{
    // With 3 ports and number 5, row 0 is selected and number becomes 0. A negative number passes
    // this test, selectRow finds no item, and the number is kept. On an empty list, number is set
    // to 0.
    if (list->topLevelItemCount() > 0 && number < list->topLevelItemCount()) {
        selectRow(list, number);
        return;
    }
    selectRow(list, 0);
    number = 0;
}

void setTicked(QCheckBox *box, bool ticked)
{
    // Under the guard, handlers that check NoEcho ignore the change this tick causes.
    const AppGlobals::NoEchoGuard guard;
    box->setChecked(ticked);
}

// Fixed at compile time; it decides which tab and controls exist and whether closing only hides
// the window.
constexpr bool OnWindows =
#if defined(Q_OS_WIN)
    true;
#else
    false;
#endif

}

MidiSetupWindow *MidiSetupWindow::get()
{
    // get makes the window on its first call; exists only looks and never creates it.
    return theWindow().get();
}

bool MidiSetupWindow::exists()
{
    return theWindow().existing() != nullptr;
}

void MidiSetupWindow::showInFront()
{
    theWindow().showInFront();
}

void MidiSetupWindow::destroy()
{
    theWindow().destroy();
}

MidiSetupWindow::MidiSetupWindow() : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QStringLiteral("MIDI Setup"));
    // The size is fixed because every control sits at an absolute position.
    setFixedSize(589, 317);

    // The status line is centred and drawn in the look's accent colour.
    StatusText = staticText(this, QStringLiteral("-"), {5, 0, 579, 25}, 12, AppLook::Accent.name());
    StatusText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The three pages are empty widgets; the tabs serve only to choose which group of window
    // controls is visible.
    TabPanel1 = place(new QTabWidget, this, 5, 31, 579, 250, 12);
    for (const QString &page : {QStringLiteral("MIDI PORTS"), QStringLiteral("MIDI IN - KEYBOARD CONTROLLER"),
                                QStringLiteral("USB DRIVER SETTINGS")})
        TabPanel1->addTab(new QWidget, page);

    // Page controls sit on the window at their window positions; the tab
    // panel shows those of its current page.
    cbi = portList(this, QStringLiteral("MIDI IN PORT"), {17, 68, 269, 113});
    Cbo = portList(this, QStringLiteral("MIDI OUT PORT "), {293, 68, 270, 113});
    StaticText1 = staticText(
        this, QStringLiteral("Important : In order for the editor to control the Zevivav 6 correctly set Global Settings."),
        {17, 185, 501, 16}, 11);
    // Beside the tabs: the only room the page leaves.
    UnitNote = staticText(this, QString(), {335, 31, 249, 26}, 10, AppLook::Accent.name());
    // This list lies over cbi's area; showPage keeps only one of them visible.
    cbk = portList(this, QStringLiteral("MIDI IN (Midi Controller) "), {20, 65, 270, 126});
    ChKbd = place(new QCheckBox(QStringLiteral("Activate MIDI Controller port")), this, 348, 111, 230, 15, 11);
    ChKbd->setToolTip(ChKbd->text());
    MIDIClock1 = place(new QCheckBox(QStringLiteral("Enable MIDI Clock Thru to Midi Out")), this, 348, 138, 230, 20, 11);
    VS_Check = place(new QCheckBox(QStringLiteral("Vista / Windows 7 ")), this, 48, 87, 137, 20, 12);
    XP_Check = place(new QCheckBox(QStringLiteral("Windows XP")), this, 48, 119, 138, 20, 12);
    // Each index matches a tab index: 0 for the port lists, 1 for the keyboard controller, 2 for
    // the driver boxes.
    m_pages = {QList<QWidget *>{cbi, Cbo, StaticText1, UnitNote}, QList<QWidget *>{cbk, ChKbd, MIDIClock1},
               QList<QWidget *>{VS_Check, XP_Check}};

    // Navy was chosen for a light window: on the dark look the help texts take its text colour.
    StaticText2 = staticText(this, StaticText2Text, {17, 203, 206, 83}, 11);
    StaticText4 = staticText(this, StaticText4Text, {245, 203, 318, 83}, 11);
    Gtt1 = place(new QPushButton(QStringLiteral("Global Settings")), this, 421, 213, 103, 20, 11);
    Gtt1->setToolTip(QStringLiteral("Request  Device ID"));
    StaticText3 = staticText(this, QStringLiteral("MIDI Global Channel:"), {63, 284, 130, 20}, 12);
    // The label stays on one line beside the channel box.
    StaticText3->setWordWrap(false);
    qSc = place(new QComboBox, this, 197, 284, 133, 16, 12);
    Gtt = place(new QPushButton(QStringLiteral("Poll")), this, 401, 284, 69, 20, 11);
    Gtt->setToolTip(QStringLiteral("Request  Device ID"));
    Welcl = place(new QPushButton(QStringLiteral("OK")), this, 494, 285, 69, 20, 11);
    // Enter presses OK.
    Welcl->setDefault(true);
    // Beyond the window's edge: never seen, still kept in step with their settings.
    RealCheck = place(new QCheckBox(QStringLiteral("Enable editor's controls real time update.")), this, 616, 187, 266, 20, 11);
    SysChk = place(new QCheckBox(QStringLiteral("Use Sysex parameter messages")), this, 616, 219, 266, 20, 11);

    connect(TabPanel1, &QTabWidget::currentChanged, this, &MidiSetupWindow::showPage);
    connect(cbi, &QTreeWidget::itemSelectionChanged, this, &MidiSetupWindow::cbi_Change);
    connect(Cbo, &QTreeWidget::itemSelectionChanged, this, &MidiSetupWindow::Cbo_Change);
    connect(cbk, &QTreeWidget::itemSelectionChanged, this, &MidiSetupWindow::cbk_Change);
    connect(ChKbd, &QCheckBox::clicked, this, &MidiSetupWindow::ChKbd_Action);
    // These write the globals with no NoEcho check, so the setChecked calls in Event_Open only
    // write back the values they read.
    connect(MIDIClock1, &QCheckBox::toggled, this, [](bool on) { ClockThru = on; });
    connect(RealCheck, &QCheckBox::toggled, this, [](bool on) { RealTimeUpdate = on; });
    connect(SysChk, &QCheckBox::toggled, this, [](bool on) { VirtualInputSysex = on; });
    // Bound to clicked, not toggled, so the setChecked calls inside chooseSysexStyle do not
    // re-enter it.
    connect(XP_Check, &QCheckBox::clicked, this, [this] { chooseSysexStyle(true); });
    connect(VS_Check, &QCheckBox::clicked, this, [this] { chooseSysexStyle(false); });
    connect(qSc, &QComboBox::currentIndexChanged, this, &MidiSetupWindow::qSc_Change);
    // A highlighted row may name a port that is not connected (it came back
    // after it had gone): Poll, OK and a click on the row connect it.
    connect(cbi, &QTreeWidget::itemClicked, this, &MidiSetupWindow::connectClickedRow);
    connect(Cbo, &QTreeWidget::itemClicked, this, &MidiSetupWindow::connectClickedRow);
    // OK connects any highlighted port not yet open, then only hides the window; it stays alive.
    connect(Welcl, &QPushButton::clicked, this, [this] {
        connectListedPorts();
        hide();
    });
    connect(Gtt, &QPushButton::clicked, this, [this] {
        connectListedPorts();
        MidiPorts::Poll();
    });
    connect(Gtt1, &QPushButton::clicked, this, [] {
        // Does nothing when no global-setup handler was installed.
        if (ShowGlobalSetup)
            ShowGlobalSetup();
    });

    // The channel box, the check boxes and the visible page are set up only after every connection
    // exists.
    Event_Open();
}

MidiSetupWindow::~MidiSetupWindow()
{
    // Clears the open flag that Event_Open set.
    MidiSetupOpened = 0;
}

void MidiSetupWindow::Event_Open()
{
    MidiSetupOpened = 1;
    // Only on macOS does the status line start with this note instead of "-".
    if (!OnWindows && QSysInfo::productType() == QLatin1String("macos"))
        StatusText->setText(QStringLiteral("Important: Some MIDI Interfaces require device connections in the Utilities/AudioMIDISetup"));
    {
        // The guard keeps the filling of the box from sending a channel change.
        const AppGlobals::NoEchoGuard guard;
        qSc->addItem(QStringLiteral("All Channels"));
        for (int n = 1; n <= 16; ++n)
            qSc->addItem(QStringLiteral("Channel %1").arg(n));
        // Row 0 is "All Channels", so MidiChannel 0 selects row 1, "Channel 1".
        qSc->setCurrentIndex(KeyboardPlaying::MidiChannel + 1);
    }
    // These fire the toggled handlers, which store the same values again.
    RealCheck->setChecked(RealTimeUpdate);
    SysChk->setChecked(VirtualInputSysex);
    MIDIClock1->setChecked(ClockThru);
    // Clock thru goes through the virtual input, which Windows lacks; the
    // sysex style matters only to the Windows driver.
    if (OnWindows)
        m_pages[1].removeOne(MIDIClock1);
    else
        TabPanel1->removeTab(2);
    // With tab 2 removed, no tab has index 2, so VS_Check and XP_Check stay hidden.
    showPage(TabPanel1->currentIndex());
}

void MidiSetupWindow::showPage(int page)
{
    // Every control of every page is set; it is shown only when its page is the current one.
    for (int i = 0; i < int(m_pages.size()); ++i) {
        for (QWidget *control : std::as_const(m_pages[i]))
            control->setVisible(i == page);
    }
    // On Windows MIDIClock1 was taken out of its page, so the loop never reaches it; it is hidden
    // here instead.
    if (OnWindows)
        MIDIClock1->hide();
}

bool MidiSetupWindow::event(QEvent *event)
{
    // WindowActivate comes each time the window is brought to the front, not only the first time.
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QWidget::event(event);
}

void MidiSetupWindow::Event_Activate()
{
    // A negative KeyboardInPort means no keyboard port, and the box is unticked.
    setTicked(ChKbd, KeyboardInPort >= 0);
    // The names are read anew before DisplayDevices refills the lists from them.
    MidiPorts::GetDeviceNames();
    DisplayDevices();
    if (OnWindows) {
        // Both boxes mirror one flag, so exactly one of them is ticked.
        XP_Check->setChecked(AppGlobals::SysexSentWhole);
        VS_Check->setChecked(!AppGlobals::SysexSentWhole);
    }
    MidiPorts::Poll();
}

void MidiSetupWindow::DisplayDevices()
{
    const AppGlobals::NoEchoGuard guard; // selections made here open no port
    fill(cbk, InputPortNames);
    // The instrument input list and the keyboard list show the same input names.
    fill(cbi, InputPortNames);
    fill(Cbo, OutputPortNames);
    reselect(cbi, InstrumentInPort);
    // The keyboard row is selected only when it lies in the list; otherwise the box is unticked
    // but KeyboardInPort is kept.
    if (cbk->topLevelItemCount() > 0 && KeyboardInPort < cbk->topLevelItemCount()) {
        selectRow(cbk, KeyboardInPort);
        ChKbd->setChecked(KeyboardInPort >= 0);
    } else {
        ChKbd->setChecked(false);
    }
    reselect(Cbo, InstrumentOutPort);
    // Set on every refill, so it follows the current set of units.
    UnitNote->setText(MidiPorts::UnitsNote());
}

void MidiSetupWindow::switchKeyboardOff()
{
    // The port is closed before its name is dropped.
    MidiPorts::MIDI_KBD_DEACTIVATE();
    KeyboardInName.clear();
}

void MidiSetupWindow::followKeyboardTick(int row)
{
    if (ChKbd->isChecked()) {
        // A ticked box makes the row the keyboard port and opens it; an unticked one closes the
        // keyboard port.
        KeyboardInPort = row;
        MidiPorts::MIDI_KBD_ACTIVATE();
    } else {
        switchKeyboardOff();
    }
}

void MidiSetupWindow::cbi_Change()
{
    const int row = selectedRow(cbi);
    if (AppGlobals::NoEcho || row < 0)
        return;
    // Setting this first lets MIDI_IN_ACTIVATE open the newly chosen row.
    InstrumentInPort = row;
    // One port cannot be the instrument's input and the keyboard's at once.
    if (selectedRow(cbk) == row && ChKbd->isChecked()) {
        setTicked(ChKbd, false);
        switchKeyboardOff();
    }
    // Opens the new input, then polls, so the instrument can answer on it.
    MidiPorts::MIDI_IN_ACTIVATE();
    MidiPorts::Poll();
}

void MidiSetupWindow::Cbo_Change()
{
    const int row = selectedRow(Cbo);
    if (AppGlobals::NoEcho || row < 0)
        return;
    // Set first so that MIDI_OUT_ACTIVATE opens this row.
    InstrumentOutPort = row;
    MidiPorts::MIDI_OUT_ACTIVATE();
    MidiPorts::Poll();
}

bool MidiSetupWindow::connectListedPorts()
{
    // Only a highlighted row overwrites the choice; with nothing selected the stored port is kept.
    if (const int row = selectedRow(cbi); row >= 0)
        InstrumentInPort = row;
    if (const int row = selectedRow(Cbo); row >= 0)
        InstrumentOutPort = row;
    return MidiPorts::ConnectChosenPorts();
}

void MidiSetupWindow::connectClickedRow()
{
    // Polls only when a port was actually opened.
    if (!AppGlobals::NoEcho && connectListedPorts())
        MidiPorts::Poll();
}

void MidiSetupWindow::cbk_Change()
{
    const int row = selectedRow(cbk);
    // A keyboard row equal to the instrument's input row is ignored, so one port never serves
    // both.
    if (AppGlobals::NoEcho || row < 0 || row == selectedRow(cbi))
        return;
    followKeyboardTick(row);
}

void MidiSetupWindow::ChKbd_Action()
{
    if (AppGlobals::NoEcho)
        return;
    const int row = selectedRow(cbk);
    // With no row selected in either list, both answers are -1, so a tick is undone without
    // touching any port.
    if (row == selectedRow(cbi) && ChKbd->isChecked()) {
        setTicked(ChKbd, false);
        if (row >= 0)
            switchKeyboardOff();
        return;
    }
    // Without a keyboard row there is nothing to open or close.
    if (row < 0)
        return;
    followKeyboardTick(row);
}

void MidiSetupWindow::qSc_Change()
{
    // The row goes to SetMidiChan as is: 0 for all channels, n for channel n.
    const int row = qSc->currentIndex();
    if (AppGlobals::NoEcho || row < 0)
        return;
    if (SetMidiChan)
        SetMidiChan(row);
}

void MidiSetupWindow::chooseSysexStyle(bool whole)
{
    // XP stands for a whole sysex message and Vista for the other style; the two boxes are always
    // set opposite.
    AppGlobals::SysexSentWhole = whole;
    VS_Check->setChecked(!AppGlobals::SysexSentWhole);
    XP_Check->setChecked(AppGlobals::SysexSentWhole);
}

void MidiSetupWindow::closeEvent(QCloseEvent *event)
{
    // On Windows the window lives until the application quits.
    if (OnWindows && !QCoreApplication::closingDown()) {
        hide();
        event->ignore();
        return;
    }
    // Elsewhere, and on Windows while the application quits, the close goes ahead.
    event->accept();
}
