// The editor with every window open: starts like the program, and once its
// main window shows, chooses each menu item that opens a window (and the
// openers that only controls reach), lets the event loop run until the
// windows have settled, then prints its resident memory apart from shared
// memory (JACK's) and quits through the menu. Run by hand through
// bench/every-window-memory.
#include "app/App.h"
#include "app/ModuleSetup.h"
#include "app/core/WindowRegistry.h"
#include "editor/EditX.h"
#include "editor/MenuEdit.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// Menu items that open a window without asking anything first.
const char *const windowItems[] = {
    "FileProgramBanks",      "FileZoz208BankManagerLibrarian", "FilePhantomBanks",        "FilePreferences",
    "meuMIDISet",            "mueMainSet",                     "ParametersOscillators",   "ParametersSequencerA",
    "SnapShotViewSnapShots", "FileSequencerTemplates",         "FileArpTemplates",        "FileFilterTemplates",
    "OptionsProgramGenetics", "OptionsMorpher",                "SoundGeneratorsPatchMaker", "OptionsVPiano",
    "OptionsXYPad",          "AppleAbout",
    "EditWriteProgram",
};

// Windows whose openers sit on controls rather than in the menus.
const char *const controlOpeners[] = {"ArpEdit", "DebSeq", "DebugSeq", "DebugWin"};

qint64 statusKiB(const QString &status, const char *key)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB$").arg(QLatin1String(key)),
                                  QRegularExpression::MultilineOption);
    return line.match(status).captured(1).toLongLong();
}

int visibleWindows()
{
    int count = 0;
    for (const QWidget *widget : QApplication::topLevelWidgets())
        count += widget->isVisible() ? 1 : 0;
    return count;
}

void report()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "every-window: cannot read /proc/self/status\n");
        return;
    }
    const QString status = QString::fromLatin1(file.readAll());
    const qint64 rss = statusKiB(status, "VmRSS");
    const qint64 shared = statusKiB(status, "RssShmem");
    std::printf("every-window: %d windows shown; resident %.1f MiB, of it shared memory %.1f MiB, "
                "apart from it %.1f MiB\n",
                visibleWindows(), rss / 1024.0, shared / 1024.0, (rss - shared) / 1024.0);
    std::fflush(stdout);
}

void openEveryWindow()
{
    QMenuBar *bar = EditX::instance()->MenuEdit;
    for (const char *name : windowItems) {
        if (QAction *item = MenuEdit::item(bar, QString::fromLatin1(name)))
            item->trigger();
        else
            std::fprintf(stderr, "every-window: no menu item %s\n", name);
    }
    for (const char *name : controlOpeners)
        WindowRegistry::open(QString::fromLatin1(name));
}

// Waits on the event loop for the main window, opens the rest, lets them
// settle for `settle` ms of running event loop, then reports and quits.
void start(int settle)
{
    auto *poll = new QTimer(qApp);
    auto *clock = new QElapsedTimer;
    poll->setInterval(100);
    QObject::connect(poll, &QTimer::timeout, [poll, clock, settle] {
        if (!clock->isValid()) {
            if (!EditX::exists() || !EditX::instance()->isVisible())
                return;
            openEveryWindow();
            clock->start();
            return;
        }
        if (clock->elapsed() < settle)
            return;
        poll->stop();
        report();
        delete clock;
        if (QAction *quit = MenuEdit::item(EditX::instance()->MenuEdit, QStringLiteral("FileQuit")))
            quit->trigger();
        else
            qApp->quit();
    });
    poll->start();
}

}

int main(int argc, char *argv[])
{
    App app(argc, argv);
    installModules();
    start(3000);
    return app.run();
}
