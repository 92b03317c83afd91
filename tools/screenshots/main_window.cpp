// Saves a picture of the main editor window with one program of a sysex file
// loaded: editor-screenshot <programs.syx> <index> <out.png>
#include "app/WindowSetup.h"
#include "app/core/SharedState.h"
#include "core/CoreHooks.h"
#include "editor/MainWindow.h"
#include "files/core/CategoryNames.h"
#include "midi/protocol/SysexPacking.h"
#include "model/ParameterTable.h"
#include "ui/AppLook.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AppLook::apply();
    if (argc != 4) {
        std::fprintf(stderr, "usage: editor-screenshot <programs.syx> <index> <out.png>\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    constexpr int DumpLength = 1178;
    // Reads every dump up to the chosen index and keeps the last 1178 bytes: index 2 reads 3534
    // bytes and keeps bytes 2356 to 3533. An index that is not a number reads as 0.
    const QByteArray dump = file.read(qint64(DumpLength) * (QByteArray(argv[2]).toInt() + 1)).right(DumpLength);
    const QByteArray data = SysexPacking::UnPackData(dump);
    // Anything that does not unpack to exactly Program::Size bytes stops here with exit code 1.
    if (data.size() != Program::Size) {
        std::fprintf(stderr, "no program at index %s\n", argv[2]);
        return 1;
    }
    // Hooks, window setup, parameters and category names are all set up before the main window is
    // first created below.
    CoreHooks::install();
    WindowSetup::install();
    ParameterTable::Load_Parameters();
    CategoryNames::storeDefaults();
    CategoryNames::setFixedNames();
    SharedState::EditBuffer = std::make_shared<Program>();
    SharedState::EditBuffer->Data = data;
    MainWindow *window = MainWindow::instance();
    window->setSize(1074, 746);
    // Called only once the window exists.
    SharedState::EditBuffer->Display_Sound();
    const QString out = QString::fromLocal8Bit(argv[3]);
    // The 500 ms wait gives the window time to lay out and paint; the exit code reports whether
    // the picture was saved.
    QTimer::singleShot(500, [window, out] {
        const bool saved = window->grab().save(out);
        std::fprintf(stderr, saved ? "saved %s\n" : "cannot write %s\n", qPrintable(out));
        QCoreApplication::exit(saved ? 0 : 1);
    });
    return app.exec();
}
