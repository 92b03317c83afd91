// The computer-keyboard piano in the windows that carry it, typed as the
// user types: a letter held with Control, Alt or Meta is never a note; the
// plain letter still plays.
#include "app/core/AppSteps.h"
#include "banks/manager/BankManagerWindow.h"
#include "editor/MainWindow.h"
#include "librarian/phantom/PhantomBanksWindow.h"
#include "midi/core/KeyboardPlaying.h"
#include "support/MidiTestBench.h"
#include "support/UserRun.h"

#include <QTest>

#include <memory>

namespace {

// The window the user brings up with the main window's shortcut.
enum class Window { Main, BankManager, PhantomBanks };

// Opens a window by typing the main window's shortcut, then returns what that window's accessor
// gives back. For Main it returns the main window itself. The caller checks the result for null
// and visibility.
QWidget *openAsTheUserDoes(Window window)
{
    MainWindow &main = *MainWindow::instance();
    switch (window) {
    case Window::BankManager:
        UserRun::typeShortcut(main, QStringLiteral("Cmd+L"));
        return BankManagerWindow::existing();
    case Window::PhantomBanks:
        UserRun::typeShortcut(main, QStringLiteral("Cmd+Shift+Option+L"));
        return PhantomBanksWindow::current();
    case Window::Main:
        break;
    }
    return &main;
}

}

class PianoKeysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MidiTestBench> bench;

private slots:
    void init()
    {
        bench = std::make_unique<MidiTestBench>();
        bench->prompts.onFile = [](const UserInteraction::FileRequest &) { return QString(); };
        // The piano as the program's start leaves it: C2 on z, velocity 100.
        KeyboardPlaying::octave = 36;
        KeyboardPlaying::NoteVelocity = 100;
        // Startup runs after the piano values are set, so it starts from the state described
        // above.
        AppSteps::run(AppSteps::startup().createSequenceModel);
        MainWindow::instance()->show();
    }

    void cleanup() { bench.reset(); }

    // The bytes follow the MIDI note messages: 0x90 is note-on and 0x80 note-off, 0x64 is velocity
    // 100, and 0x24 is note 36 (C2 on z). X plays two semitones higher, 38 = 0x26.
    void lettersWithCommandKeysPlayNoNote_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<QByteArray>>("sent");
        const QList<QByteArray> nothing;
        const QList<QByteArray> c2 = {hexBytes("90 24 64"), hexBytes("80 24 64")};
        const QList<QByteArray> d2 = {hexBytes("90 26 64"), hexBytes("80 26 64")};
        const std::pair<Window, const char *> windows[] = {
            {Window::Main, "main window"},
            {Window::BankManager, "bank manager"},
            {Window::PhantomBanks, "Phantom banks"},
        };
        // Seven rows per window, plus Ctrl+Z for the two windows that are not the main one: 7 + 8
        // + 8 = 23 rows.
        for (const auto &[window, name] : windows) {
            const auto row = [&](const char *keys, Qt::Key key, Qt::KeyboardModifiers modifiers,
                                 const QList<QByteArray> &sent) {
                // The window and modifiers are stored as ints and turned back into their types in
                // the test.
                QTest::addRow("%s, %s", name, keys) << int(window) << int(key) << int(modifiers.toInt()) << sent;
            };
            row("x", Qt::Key_X, Qt::NoModifier, d2);
            row("z", Qt::Key_Z, Qt::NoModifier, c2);
            row("Ctrl+X", Qt::Key_X, Qt::ControlModifier, nothing);
            row("Alt+X", Qt::Key_X, Qt::AltModifier, nothing);
            row("Meta+X", Qt::Key_X, Qt::MetaModifier, nothing);
            row("Alt+Z", Qt::Key_Z, Qt::AltModifier, nothing);
            row("Ctrl+Alt+V", Qt::Key_V, Qt::ControlModifier | Qt::AltModifier, nothing);
            // The main window's Ctrl+Z is its Undo; the other two have none.
            if (window != Window::Main)
                row("Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, nothing);
        }
    }

    void lettersWithCommandKeysPlayNoNote()
    {
        QFETCH(int, window);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QList<QByteArray>, sent);
        QWidget *shown = openAsTheUserDoes(Window(window));
        // Checked for visibility as well, so a window that exists but was not shown fails here.
        QVERIFY(shown && shown->isVisible());
        QVERIFY(UserRun::activate(shown));
        // Cleared after opening and activating, so only the key click's messages are compared.
        bench->sent.clear();

        // keyClick sends a press and then a release, which for a plain letter gives note-on
        // followed by note-off.
        QTest::keyClick(shown, Qt::Key(key), Qt::KeyboardModifiers::fromInt(modifiers));
        QCOMPARE(bench->sent, sent);
    }
};

ZV_APP_TEST_MAIN(PianoKeysTest)

#include "tst_piano_keys.moc"
