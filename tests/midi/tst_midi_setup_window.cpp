/*
 * Drives the MIDI setup window against a loopback MIDI bus, checking its texts and layout, which
 * ports its lists show and select, and how clicks and selections change the shared port names and
 * switches at once. Each test gets a temporary home folder and a bus with two sources and two
 * destinations, starts the port layer on that bus and stops its search timer, so only the test
 * changes the connections. The window is a singleton reached through get(); cleanup deletes it so
 * the next test builds a new one, then shuts the port layer down before freeing the bus it uses.
 * The poll and channel hooks are replaced by lambdas that count calls and record rows, so the
 * tests can see when the window asks for a poll or a new channel.
 */
#include "midi/MidiSetupWindow.h"
#include "midi/core/KeyboardPlaying.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiWire.h"
#include "midi/ports/LoopbackBackend.h"
#include "midi/ports/MidiPorts.h"
#include "model/AppGlobals.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace Midi;

namespace {

// Used as both a source and a destination, so after init it is row 0 of the input lists and row 1
// of the output list.
const QString Instrument = QStringLiteral("Zevivav 6:Zevivav 6 MIDI 1 20:0");
const QString Keyboard = QStringLiteral("Keystation:Keystation MIDI 1 24:0");
const QString Other = QStringLiteral("Midi Through:Midi Through Port-0 14:0");

// Clears first so exactly one row ends up selected; the tests rely on the window acting on this
// selection change as it would on a click.
void choose(QTreeWidget *list, int row)
{
    list->clearSelection();
    list->topLevelItem(row)->setSelected(true);
}

}

class MidiSetupWindowTest : public QObject {
    Q_OBJECT

private:
    // Its path becomes ApplicationFolder, so whatever the port layer writes there stays inside the
    // test's own folder.
    std::unique_ptr<TestEnvironment::TemporaryHome> home;
    std::unique_ptr<LoopbackBus> bus;
    // Every message delivered to the instrument destination, in the order it arrived.
    QList<QByteArray> atInstrument;
    int polls = 0;
    // Each row the window passes to SetMidiChan, in call order.
    QList<int> channels;

    MidiSetupWindow *window() { return MidiSetupWindow::get(); }

private slots:
    void init()
    {
        home = std::make_unique<TestEnvironment::TemporaryHome>();
        // ApplicationFolder is used as a prefix for file names, so it needs the trailing
        // separator.
        AppGlobals::ApplicationFolder = home->path() + QLatin1Char('/');
        bus = std::make_unique<LoopbackBus>();
        bus->addSource(Instrument);
        bus->addSource(Keyboard);
        // Added before the instrument's destination, which puts the instrument at output row 1,
        // the row the tests below choose by number.
        bus->addDestination(Other, [](const QByteArray &) {});
        bus->addDestination(Instrument, [this](const QByteArray &m) { atInstrument.append(m); });
        atInstrument.clear();
        polls = 0;
        channels.clear();
        // These names and switches are globals that outlive a test, so each is reset before the
        // port layer reads them at start; the output name is preset so the instrument's output
        // opens by name.
        InstrumentInName.clear();
        InstrumentOutName = Instrument;
        KeyboardInName.clear();
        ClockThru = false;
        KeyboardPlaying::MidiChannel = 0;
        // The hooks are set before Initialize_MIDI so that calls made while starting are counted
        // too.
        MidiPorts::setPoll([this] { ++polls; });
        MidiSetupWindow::SetMidiChan = [this](int row) { channels.append(row); };
        MidiPorts::Initialize_MIDI(std::make_unique<LoopbackBackend>(*bus));
        // Stopping the search timer keeps its periodic runs from connecting ports while a test is
        // checking selections.
        MidiPorts::SearchForIF()->stop();
    }

    void cleanup()
    {
        // Checked first because get() would build a new window just to delete it.
        if (MidiSetupWindow::exists())
            delete MidiSetupWindow::get();
        // Shut down before the bus goes, since the backend was built on a reference to it.
        MidiPorts::KillMIDI();
        bus.reset();
        home.reset();
    }

    void showsTheTextsOfTheLayout()
    {
        MidiSetupWindow *w = window();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("MIDI Setup"));
        QCOMPARE(w->size(), QSize(589, 317));
        QCOMPARE(w->StatusText->text(), QStringLiteral("-"));
        QCOMPARE(w->TabPanel1->count(), 2);
        QCOMPARE(w->TabPanel1->tabText(0), QStringLiteral("MIDI PORTS"));
        QCOMPARE(w->TabPanel1->tabText(1), QStringLiteral("MIDI IN - KEYBOARD CONTROLLER"));
        QCOMPARE(w->cbi->headerItem()->text(1), QStringLiteral("MIDI IN PORT"));
        QCOMPARE(w->Cbo->headerItem()->text(1), QStringLiteral("MIDI OUT PORT "));
        QCOMPARE(w->cbk->headerItem()->text(1), QStringLiteral("MIDI IN (Midi Controller) "));
        QVERIFY(!w->cbi->header()->sectionsClickable());
        QVERIFY(w->StaticText1->text().startsWith(QStringLiteral("Important : In order for the editor")));
        QCOMPARE(w->StaticText2->text(), QStringLiteral("To control the Zevivav 6 in real-time:\n\nMIDI Controller Enable:: ON\n"
                                                        "MIDI Parameter Send: NRPN\nMIDI Parameter Receive:: NRPN\n\n"));
        QCOMPARE(w->StaticText4->text(), QStringLiteral("For data communication:\n\nMIDI Sysex Enable: ON\n"
                                                        "MIDI Sysex Cable: USB or MIDI (depending on the connection)\n\n"));
        QCOMPARE(w->StaticText3->text(), QStringLiteral("MIDI Global Channel:"));
        QCOMPARE(w->Gtt->text(), QStringLiteral("Poll"));
        QCOMPARE(w->Gtt1->text(), QStringLiteral("Global Settings"));
        QCOMPARE(w->Welcl->text(), QStringLiteral("OK"));
        QVERIFY(w->Welcl->isDefault());
        QCOMPARE(w->ChKbd->text(), QStringLiteral("Activate MIDI Controller port"));
        QCOMPARE(w->MIDIClock1->text(), QStringLiteral("Enable MIDI Clock Thru to Midi Out"));
        QVERIFY(w->RealCheck->geometry().left() >= w->width()); // kept, never seen
        QVERIFY(w->SysChk->geometry().left() >= w->width());
    }

    void channelRowsShowTheChannelInUse()
    {
        MidiSetupWindow *w = window();
        QCOMPARE(w->qSc->count(), 17);
        QCOMPARE(w->qSc->itemText(0), QStringLiteral("All Channels"));
        QCOMPARE(w->qSc->itemText(1), QStringLiteral("Channel 1"));
        QCOMPARE(w->qSc->itemText(16), QStringLiteral("Channel 16"));
        // Row 0 is "All Channels", so channel 0 shows as row 1; building the combo did not call
        // the hook.
        QCOMPARE(w->qSc->currentIndex(), 1); // channel 0 in use: the first single channel
        QVERIFY(channels.isEmpty());
        // Choosing row 0 passes that row number, 0, to the hook.
        w->qSc->setCurrentIndex(0);
        QCOMPARE(channels, QList<int>({0}));
    }

    void pagesShowTheirOwnControls()
    {
        MidiSetupWindow *w = window();
        // Visibility is only true for shown widgets, so the window must be shown before the page
        // checks.
        w->show();
        QVERIFY(w->cbi->isVisible());
        QVERIFY(!w->cbk->isVisible());
        w->TabPanel1->setCurrentIndex(1);
        QVERIFY(!w->cbi->isVisible());
        QVERIFY(w->cbk->isVisible());
        QVERIFY(w->ChKbd->isVisible());
        QVERIFY(w->MIDIClock1->isVisible());
        QVERIFY(!w->XP_Check->isVisible());
    }

    void activationListsThePortsAndPolls()
    {
        MidiSetupWindow *w = window();
        // Refills the three lists from the current port names and asks for one poll.
        w->Event_Activate();
        QCOMPARE(polls, 1);
        QCOMPARE(w->cbi->topLevelItemCount(), 2);
        // The first column numbers rows from 1, so row 0 reads "1".
        QCOMPARE(w->cbi->topLevelItem(0)->text(0), QStringLiteral("1"));
        QCOMPARE(w->cbi->topLevelItem(0)->text(1), Instrument);
        // The keyboard list holds the same inputs as cbi, so the keyboard is row 1 there too.
        QCOMPARE(w->cbk->topLevelItem(1)->text(1), Keyboard);
        QCOMPARE(w->Cbo->topLevelItemCount(), 2); // the editor's own ports are not listed
        QVERIFY(w->Cbo->topLevelItem(1)->isSelected()); // the output opened by name at start
        QVERIFY(!w->ChKbd->isChecked());
        QVERIFY(atInstrument.isEmpty()); // reselection opened nothing new
    }

    void saysWhichUnitIsUsedWhenTheSearchFoundSeveral()
    {
        MidiSetupWindow *w = window();
        w->show();
        w->Event_Activate();
        // With a single instrument unit the note stays empty.
        QVERIFY(w->UnitNote->text().isEmpty());

        // A second port whose name also passes the instrument name rule, so the search sees two
        // units.
        const QString second = QStringLiteral("Zevivav 6:Zevivav 6 MIDI 1 24:0");
        bus->addSource(second);
        bus->addDestination(second, [](const QByteArray &) {});
        // The name lists are refreshed first so the search sees the new port; activating again
        // makes the window pick up the note.
        MidiPorts::GetDeviceNames();
        MidiPorts::SearchForIF_Action();
        w->Event_Activate();

        // The note gives the count and the unit in use, which is the one the port layer had
        // already opened.
        QCOMPARE(w->UnitNote->text(), QStringLiteral("2 Zevivav 6 units found, in use:\n%1").arg(Instrument));
        QVERIFY(w->UnitNote->isVisible());
        // Measures the wrapped text inside the label's own rectangle; width and height must both
        // fit, or a line would be cut off.
        const QRect needed = w->UnitNote->fontMetrics().boundingRect(
            QRect(QPoint(0, 0), w->UnitNote->size()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, w->UnitNote->text());
        QVERIFY(needed.width() <= w->UnitNote->width() && needed.height() <= w->UnitNote->height());
        // Beside the tabs, over neither them nor the port lists.
        const QTabBar *tabs = w->TabPanel1->findChild<QTabBar *>();
        QVERIFY(tabs);
        // The tab bar's position is mapped into window coordinates, the same frame UnitNote's
        // geometry uses.
        QVERIFY(!w->UnitNote->geometry().intersects(QRect(tabs->mapTo(w, QPoint(0, 0)), tabs->size())));
        QVERIFY(!w->UnitNote->geometry().intersects(w->cbi->geometry()));
        w->TabPanel1->setCurrentIndex(1);
        // The note belongs to the ports page and is hidden on the keyboard page.
        QVERIFY(!w->UnitNote->isVisible());
    }

    void choosingAnOutputOpensItAtOnce()
    {
        MidiSetupWindow *w = window();
        w->Event_Activate();
        // Cleared after activation's own poll, so only the poll caused by choosing an output is
        // counted.
        polls = 0;
        choose(w->Cbo, 0);
        QCOMPARE(InstrumentOutName, Other);
        QCOMPARE(polls, 1);
        // Choosing row 1 reopens the instrument output, and the message's arrival is waited for
        // with QTRY.
        choose(w->Cbo, 1);
        QVERIFY(MidiWire::send(QByteArray("\xF0\x01\x2D\x0E\xF7", 5)));
        QTRY_COMPARE(atInstrument.size(), 1);
    }

    void keyboardAndInstrumentInputCannotShareAPort()
    {
        MidiSetupWindow *w = window();
        w->Event_Activate();
        w->TabPanel1->setCurrentIndex(1);
        // Selecting in cbi alone sets the instrument input name.
        choose(w->cbi, 0);
        QCOMPARE(InstrumentInName, Instrument);
        choose(w->cbk, 1);
        // A keyboard row is already selected, so the box stays ticked and the keyboard name is
        // recorded.
        w->ChKbd->click();
        QVERIFY(w->ChKbd->isChecked());
        QCOMPARE(KeyboardInName, Keyboard);

        choose(w->cbk, 0); // the instrument's input: ignored
        QCOMPARE(KeyboardInPort, 1);
        QCOMPARE(KeyboardInName, Keyboard);

        choose(w->cbk, 1);
        choose(w->cbi, 1); // the keyboard's port taken for the instrument
        QVERIFY(!w->ChKbd->isChecked());
        QVERIFY(KeyboardInName.isEmpty());
        QCOMPARE(InstrumentInName, Keyboard);
    }

    void tickingTheKeyboardBoxWithoutPortsUnticksIt()
    {
        MidiSetupWindow *w = window();
        // With nothing selected in either list there is no port for the keyboard box to use.
        w->cbi->clearSelection();
        w->cbk->clearSelection();
        w->ChKbd->click();
        QVERIFY(!w->ChKbd->isChecked());
    }

    void switchesTakeEffectAtOnce()
    {
        MidiSetupWindow *w = window();
        w->MIDIClock1->click();
        QVERIFY(ClockThru);
        // These two boxes lie outside the window's area, yet changing their state still sets the
        // globals.
        w->SysChk->setChecked(true);
        QVERIFY(VirtualInputSysex);
        w->RealCheck->setChecked(false);
        QVERIFY(!RealTimeUpdate);
        polls = 0;
        // The "Poll" button calls the poll hook once.
        w->Gtt->click();
        QCOMPARE(polls, 1);
    }

    void pollAndOkConnectTheHighlightedPortsWhenTheyReturn_data()
    {
        // One row per button: the same reconnection is checked through Poll and through OK.
        QTest::addColumn<bool>("ok");
        QTest::newRow("poll") << false;
        QTest::newRow("ok") << true;
    }

    // The output went and came back while the window showed it highlighted.
    void pollAndOkConnectTheHighlightedPortsWhenTheyReturn()
    {
        QFETCH(bool, ok);
        MidiSetupWindow *w = window();
        w->show();
        w->Event_Activate();
        QVERIFY(w->Cbo->topLevelItem(1)->isSelected());
        // Removing and re-adding the destination drops the connection the port layer had opened to
        // it.
        bus->removePort(Instrument);
        bus->addDestination(Instrument, [this](const QByteArray &m) { atInstrument.append(m); });
        QVERIFY(!MidiWire::send(QByteArray("\xF0\x01\x2D\x0E\xF7", 5))); // the loopback's connection went with it
        polls = 0;
        (ok ? w->Welcl : w->Gtt)->click();
        QCOMPARE(polls, ok ? 0 : 1);
        QVERIFY(MidiWire::send(QByteArray("\xF0\x01\x2D\x0E\xF7", 5)));
        QTRY_COMPARE(atInstrument.size(), 1);
    }

    void okHidesAndCloseReallyCloses()
    {
        MidiSetupWindow *w = window();
        w->show();
        // OK only hides; the singleton still exists afterwards.
        w->Welcl->click();
        QVERIFY(!w->isVisible());
        QVERIFY(MidiSetupWindow::exists());
        w->show();
        // Closing destroys the window; QTRY_VERIFY processes events while it waits, so the
        // instance may go away after close returns.
        w->close();
        QTRY_VERIFY(!MidiSetupWindow::exists());
        QVERIFY(!window()->isVisible()); // the getter makes a new, hidden one
    }
};

ZV_WIDGET_TEST_MAIN(MidiSetupWindowTest)
#include "tst_midi_setup_window.moc"
