// The test instrument on real ports: answers the editor like the instrument
// and takes commands on standard input (see EmulatorCommands.h). Every
// message received and sent is logged on standard output.

#include "EmulatorCommands.h"
#include "InstrumentEmulator.h"
#include "JackConnectionCut.h"
#include "JackInstrumentPorts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <iostream>

#include <unistd.h>

namespace {

void logLine(const char *direction, const QByteArray &message)
{
    std::cout << direction << ' ' << message.toHex(' ').toUpper().toStdString() << std::endl;
}

// The ports go away and come back a while later, as when the instrument is
// switched off and on again.
void vanish(JackInstrumentPorts &ports, int milliseconds)
{
    ports.closePorts();
    std::cout << "ports gone" << std::endl;
    QTimer::singleShot(milliseconds, [&ports] {
        if (ports.openPorts())
            std::cout << "ports back" << std::endl;
        else
            std::cout << "error no MIDI ports: " << ports.error().toStdString() << std::endl;
    });
}

// DELAY milliseconds from now the connections into the input end, and
// MILLISECONDS later the same ones are made again, as a patchbay re-wiring
// them does; the ports stay.
void cutConnections(JackConnectionCut &connections, int delay, int milliseconds)
{
    QTimer::singleShot(delay, [&connections, milliseconds] {
        if (!connections.cut()) {
            std::cout << "error no connection to cut" << std::endl;
            return;
        }
        std::cout << "connection cut" << std::endl;
        QTimer::singleShot(milliseconds, [&connections] {
            connections.reconnect();
            std::cout << "connection back" << std::endl;
        });
    });
}

}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Zevivav 6 test instrument"));
    options.addHelpOption();
    options.addOption({QStringLiteral("syx"), QStringLiteral("Load the program dumps of a .syx file."),
                       QStringLiteral("file")});
    options.addOption({QStringLiteral("api"), QStringLiteral("MIDI system: jack (default) or alsa."),
                       QStringLiteral("name"), QStringLiteral("jack")});
    options.process(app);

    InstrumentEmulator emulator;
    if (options.isSet(QStringLiteral("syx"))) {
        const int loaded = emulator.loadSyx(options.value(QStringLiteral("syx")));
        if (loaded < 0) {
            std::cerr << "cannot read " << options.value(QStringLiteral("syx")).toStdString() << std::endl;
            return 1;
        }
        std::cout << "loaded " << loaded << " programs" << std::endl;
    }

    JackInstrumentPorts ports(options.value(QStringLiteral("api")), [&emulator](const QByteArray &message) {
        logLine("recv", message);
        emulator.receive(message);
    });
    if (!ports.isOpen()) {
        std::cerr << "no MIDI ports: " << ports.error().toStdString() << std::endl;
        return 1;
    }
    emulator.setSender([&ports](const QByteArray &message) {
        logLine("sent", message);
        ports.send(message);
    });
    JackConnectionCut connections;
    if (options.value(QStringLiteral("api")) == QLatin1String("jack"))
        connections.open();

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&emulator, &ports, &connections, &input, &pending] {
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit(); // the controlling side has gone
            return;
        }
        pending.append(buffer, count);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            if (line == QLatin1String("quit")) {
                QCoreApplication::quit();
                return;
            }
            // Tells the controlling side that every earlier command has been carried out.
            if (line.startsWith(QLatin1String("echo "))) {
                std::cout << line.toStdString() << std::endl;
                continue;
            }
            if (line.startsWith(QLatin1String("vanish "))) {
                vanish(ports, line.mid(7).trimmed().toInt());
                continue;
            }
            if (line.startsWith(QLatin1String("cut "))) {
                const QStringList times = line.mid(4).simplified().split(QLatin1Char(' '));
                cutConnections(connections, times.value(0).toInt(), times.value(1).toInt());
                continue;
            }
            QString error;
            if (!EmulatorCommands::run(emulator, line, &error))
                std::cout << "error " << error.toStdString() << std::endl;
        }
    });
    std::cout << "ready" << std::endl;
    return app.exec();
}
