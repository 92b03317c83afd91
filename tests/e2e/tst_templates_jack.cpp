/*
 * Checks that a template made from one program and sent while another is loaded leaves the
 * template's values in both the editor's and the test instrument's edit buffer. addThenSend
 * follows the user's whole path: it stores the template, loads and sends a different program,
 * waits until the instrument holds it, then selects the template and sends it. Each test then
 * expects the loaded program with only its family's bytes replaced, and on the instrument only the
 * replaced bytes that have an NRPN.
 */
#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "banks/panels/ProgramListGrid.h"
#include "controls/PanelButton.h"
#include "midi/core/Midi.h"
#include "model/EditBufferUndo.h"
#include "model/ParameterTable.h"
#include "model/UndoHistory.h"
#include "support/EndToEndSession.h"
#include "support/MidiTestBench.h"
#include "support/WidgetTestMain.h"
#include "templates/TemplateLibraryWindow.h"
#include "templates/TemplateSetup.h"

#include <QTest>

#include <memory>

using SharedState::EditBuffer;
using Family = TemplateLibraryWindow::Family;

namespace {

// The high pass and the low pass filter's bytes.
const int FilterBytes[] = {19, 20, 21, 22, 23, 24, 25, 26, 29, 30};
// The bytes the arp test checks. Each must match the template's source program in the editor, and
// only those with an NRPN are expected on the instrument.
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
    EndToEndSession session;

    // Adds `made` as a template, makes `loaded` the edit buffer here and on
    // the instrument, then selects the template and presses SEND.
    void addThenSend(Family family, const QByteArray &made, const QByteArray &loaded)
    {
        TemplateLibraryWindow *window = TemplateLibraryWindow::instance(family);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The Add click makes the template from the edit buffer as the test sets it, so `made` has
        // to be in place before the click.
        EditBuffer->Data = made;
        click(window->ButAdd);
        // The new template is taken to be the library's last entry.
        const int row = window->library().count() - 1;
        Program other;
        other.Data = loaded;
        EditBuffer->Send_Edit_Program(other, true);
        // Waiting here makes sure the instrument's edit buffer is `loaded` before SEND, so any
        // difference afterwards comes from the template alone.
        QTRY_VERIFY_WITH_TIMEOUT(session.instrumentHolds(loaded), 10000);
        window->Grid->ListIndex(row);
        click(window->ButSend);
    }

private slots:
    void initTestCase()
    {
        ZV_REQUIRE_JACK();
        QVERIFY2(session.start(), session.failure());
        EditBufferUndo::History = std::make_unique<UndoHistory>();
        prompts.onYesNo = [](const QString &) { return false; };
        QVERIFY2(session.connect({}, Midi::Poll), session.failure());
        WindowRegistry::clear();
        TemplateSetup::install();
    }

    void cleanupTestCase()
    {
        for (Family f : {Family::Filter, Family::Arp, Family::Sequencer})
            delete TemplateLibraryWindow::existing(f);
        session.stop();
    }

    void filterTemplateReachesTheInstrument()
    {
        const QByteArray made = MidiTestBench::programData(21);
        const QByteArray loaded = MidiTestBench::programData(22);
        addThenSend(Family::Filter, made, loaded);
        QByteArray expected = loaded;
        for (int byte : FilterBytes) {
            QCOMPARE(EditBuffer->byteAt(byte), int(quint8(made[byte])));
            // Bytes without an NRPN stay as in `loaded` in the expectation. The instrument is only
            // expected to take the bytes that have one, while the editor's own buffer takes every
            // byte checked above.
            if (ParameterTable::hasNrpn(byte))
                expected[byte] = made[byte];
        }
        QTRY_VERIFY_WITH_TIMEOUT(session.instrumentHolds(expected), 10000);
    }

    void arpTemplateReachesTheInstrument()
    {
        QByteArray made = MidiTestBench::programData(31);
        made[Program::ArpOnByte] = 1;
        const QByteArray loaded = MidiTestBench::programData(32);
        addThenSend(Family::Arp, made, loaded);
        QByteArray expected = loaded;
        for (int byte : ArpBytes) {
            QCOMPARE(EditBuffer->byteAt(byte), int(quint8(made[byte])));
            if (ParameterTable::hasNrpn(byte))
                expected[byte] = made[byte];
        }
        QTRY_VERIFY_WITH_TIMEOUT(session.instrumentHolds(expected), 10000);
    }
};

ZV_WIDGET_TEST_MAIN(TemplatesOnJackTest)
#include "tst_templates_jack.moc"
