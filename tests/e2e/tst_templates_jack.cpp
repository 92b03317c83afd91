#include "app/core/Declaration_Module.h"
#include "app/core/WindowRegistry.h"
#include "banks/panels/KwlGridCont.h"
#include "controls/KwlBut.h"
#include "midi/core/MIDI_Module.h"
#include "midi/ports/MIDI_Port_Module.h"
#include "midi/ports/PortClient.h"
#include "midi/ports/PortNames.h"
#include "midi/protocol/ZZZZZ_Dumps.h"
#include "model/Declarations.h"
#include "model/UndoClass.h"
#include "model/Zevivav_6_Module.h"
#include "model/newUpdateModule.h"
#include "support/EmulatorProcess.h"
#include "support/ExpectedPrompts.h"
#include "support/MidiTestBench.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestMain.h"
#include "templates/TemplateLibWin.h"
#include "templates/TemplateSetup.h"

#include <QTest>

#include <memory>

using Declaration_Module::EVL_EDIT;
using Family = TemplateLibWin::Family;

namespace {

const int FilterBytes[] = {85,  86,  98,  216, 217, 90,  91,  92,  93,  94,  95,  96,  97, 189,
                           190, 194, 195, 199, 200, 204, 205, 209, 210, 179, 180, 184, 185};
const int ArpBytes[] = {281, 282, 284, 285, 286, 91};

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, 8));
}

}

// The template windows on a real JACK server with the test instrument: a
// template made from one program and sent while another is loaded leaves
// the template's values in the instrument's edit buffer.
class TemplatesOnJackTest : public QObject {
    Q_OBJECT

    ExpectedPrompts prompts;

private:
    std::unique_ptr<TestEnvironment::TemporaryHome> home;
    std::unique_ptr<MidiTestBench> bench;
    EmulatorProcess emulator;
    QList<QByteArray> received;

    // Asks the instrument for its edit buffer; true when it is the expected one.
    bool instrumentHolds(const QByteArray &expected)
    {
        received.clear();
        emulator.command("edit");
        if (!QTest::qWaitFor([this] { return !received.isEmpty(); }, 2000))
            return false;
        return received.contains(ZZZZZ::Format_P6_program_Edit(expected));
    }

    // Adds `made` as a template, makes `loaded` the edit buffer here and on
    // the instrument, then selects the template and presses SEND.
    void addThenSend(Family family, const QByteArray &made, const QByteArray &loaded)
    {
        TemplateLibWin *window = TemplateLibWin::instance(family);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        EVL_EDIT->Data = made;
        click(window->ButAdd);
        const int row = window->library().count() - 1;
        P6_program other;
        other.Data = loaded;
        EVL_EDIT->Send_Edit_Program(other, true);
        QTRY_VERIFY_WITH_TIMEOUT(instrumentHolds(loaded), 10000);
        window->Grid->ListIndex(row);
        click(window->ButSend);
    }

private slots:
    void initTestCase()
    {
        if (!EmulatorProcess::useJack())
            QSKIP("no JACK server reachable: run the tests through ./test or tools/jack-session");
        home = std::make_unique<TestEnvironment::TemporaryHome>();
        Declarations::App_App_Path = home->path() + QLatin1Char('/');
        QVERIFY2(emulator.start(), qPrintable(emulator.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(emulator.logged("ready"), 10000);

        bench = std::make_unique<MidiTestBench>();
        newUpdateModule::UNDO_PARAM = std::make_unique<UndoClass>();
        prompts.onYesNo = [](const QString &) { return false; };
        MIDI_Port_Module::setReceiver([this](const QByteArray &m) { received.append(m); });
        MIDI_Port_Module::setPoll(MIDI_Module::Poll);
        MIDI_Port_Module::Initialize_MIDI(PortClient::create());
        QTRY_VERIFY_WITH_TIMEOUT(PortNames::isInstrumentPort(MIDI_Module::MIDI_OUT_STRING), 5000);
        WindowRegistry::clear();
        TemplateSetup::install();
    }

    void cleanupTestCase()
    {
        for (Family f : {Family::Filter, Family::Arp, Family::Sequencer})
            delete TemplateLibWin::existing(f);
        MIDI_Port_Module::KillMIDI();
        bench.reset();
        emulator.stop();
    }

    void filterTemplateReachesTheInstrument()
    {
        const QByteArray made = MidiTestBench::programData(21);
        const QByteArray loaded = MidiTestBench::programData(22);
        addThenSend(Family::Filter, made, loaded);
        QByteArray expected = loaded;
        for (int byte : FilterBytes) {
            QCOMPARE(EVL_EDIT->byteAt(byte), int(quint8(made[byte])));
            if (Zevivav_6_Module::hasNrpn(byte))
                expected[byte] = made[byte];
        }
        QTRY_VERIFY_WITH_TIMEOUT(instrumentHolds(expected), 10000);
    }

    void arpTemplateReachesTheInstrument()
    {
        QByteArray made = MidiTestBench::programData(31);
        made[P6_program::ArpOnByte] = 1;
        const QByteArray loaded = MidiTestBench::programData(32);
        addThenSend(Family::Arp, made, loaded);
        QByteArray expected = loaded;
        for (int byte : ArpBytes) {
            QCOMPARE(EVL_EDIT->byteAt(byte), int(quint8(made[byte])));
            if (Zevivav_6_Module::hasNrpn(byte))
                expected[byte] = made[byte];
        }
        QTRY_VERIFY_WITH_TIMEOUT(instrumentHolds(expected), 10000);
    }
};

ZV_WIDGET_TEST_MAIN(TemplatesOnJackTest)
#include "tst_templates_jack.moc"
