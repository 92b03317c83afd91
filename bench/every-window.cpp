// The editor with every window open: starts like the program, and once its
// main window shows, chooses each menu item that opens a window (and the
// openers that only controls reach), lets the event loop run until the
// windows have settled, then prints its resident memory apart from JACK's
// shared memory, the other shared memory on its own (under xcb the windows'
// backing stores are X shared memory) and how much of it the backing stores
// take. Then it quits through the menu, answering the questions quitting
// asks as a user would. Run by hand through bench/every-window-memory.
#include "app/Application.h"
#include "app/ModuleSetup.h"
#include "app/core/WindowRegistry.h"
#include "editor/MainMenuBar.h"
#include "editor/MainWindow.h"

#include <QAction>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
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
const char *const controlOpeners[] = {"ArpEditorWindow", "NoteListWindow", "DataMonitorWindow", "DebugLogWindow"};

qint64 statusKiB(const QString &status, const char *key)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB$").arg(QLatin1String(key)),
                                  QRegularExpression::MultilineOption);
    return line.match(status).captured(1).toLongLong();
}

QString readProc(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "every-window: cannot read %s\n", path);
        return QString();
    }
    return QString::fromLatin1(file.readAll());
}

// Resident kB of the mappings of JACK's shared memory (/dev/shm/jack*).
qint64 jackSharedKiB(const QString &smaps)
{
    const QRegularExpression mapping(QStringLiteral("^[0-9a-f]+-[0-9a-f]+ \\S+ \\S+ \\S+ \\S+\\s*(.*)$"));
    const QRegularExpression resident(QStringLiteral("^Rss:\\s+(\\d+) kB$"));
    qint64 total = 0;
    bool jack = false;
    for (const QString &line : smaps.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch head = mapping.match(line); head.hasMatch())
            jack = head.captured(1).startsWith(QLatin1String("/dev/shm/jack"));
        else if (const QRegularExpressionMatch rss = resident.match(line); jack && rss.hasMatch())
            total += rss.captured(1).toLongLong();
    }
    return total;
}

QWidgetList shownWindows()
{
    QWidgetList shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown << widget;
    }
    return shown;
}

// kB of the shown windows' backing stores: each is one picture of its
// window's size in device pixels, 4 bytes a pixel (offscreen a heap image,
// under xcb X shared memory).
qint64 backingStoresKiB()
{
    qint64 bytes = 0;
    for (const QWidget *widget : shownWindows()) {
        if (!widget->backingStore())
            continue;
        const QSize size = widget->backingStore()->size() * widget->devicePixelRatio();
        bytes += qint64(size.width()) * size.height() * 4;
    }
    return bytes / 1024;
}

void report()
{
    const QString status = readProc("/proc/self/status");
    const qint64 rss = statusKiB(status, "VmRSS");
    const qint64 shared = statusKiB(status, "RssShmem");
    const qint64 jack = jackSharedKiB(readProc("/proc/self/smaps"));
    const qint64 stores = backingStoresKiB();
    std::printf("every-window: %d windows shown; resident %.1f MiB, of it JACK's shared memory %.1f MiB "
                "and other shared memory %.1f MiB; apart from JACK's shared memory %.1f MiB, of it the "
                "windows' backing stores %.1f MiB; apart from both %.1f MiB\n",
                int(shownWindows().size()), rss / 1024.0, jack / 1024.0, (shared - jack) / 1024.0, (rss - jack) / 1024.0,
                stores / 1024.0, (rss - jack - stores) / 1024.0);
    std::fflush(stdout);
}

// Answers each message box as its default button would be pressed (quitting
// asks "Are you sure you want to exit?"), saying on stderr what it answered.
void answerQuestions()
{
    auto *answering = new QTimer(qApp);
    answering->setInterval(50);
    QObject::connect(answering, &QTimer::timeout, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                continue;
            QAbstractButton *answer = box->defaultButton();
            if (!answer)
                answer = box->escapeButton();
            std::fprintf(stderr, "every-window: answered \"%s\" with %s\n", qPrintable(box->text()),
                         answer ? qPrintable(answer->text()) : "no button");
            if (answer)
                answer->click();
            else
                box->reject();
        }
    });
    answering->start();
}

void openEveryWindow()
{
    QMenuBar *bar = MainWindow::instance()->MainMenuBar;
    for (const char *name : windowItems) {
        if (QAction *item = MainMenuBar::item(bar, QString::fromLatin1(name)))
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
            if (!MainWindow::exists() || !MainWindow::instance()->isVisible())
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
        answerQuestions();
        if (QAction *quit = MainMenuBar::item(MainWindow::instance()->MainMenuBar, QStringLiteral("FileQuit")))
            quit->trigger();
        else
            qApp->quit();
    });
    poll->start();
}

}

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    installModules();
    start(3000);
    return app.run();
}
