// Shows the transfer windows in the middle of their work and saves a
// picture of each into the folder given as the first argument.
#include "ui/AppLook.h"
#include "app/core/SharedState.h"
#include "midi/core/Midi.h"
#include "midi/core/MidiWire.h"
#include "transfer/GlobalSettingsWindow.h"
#include "transfer/GlobalsHelpWindow.h"
#include "transfer/BankReceiveWindow.h"
#include "transfer/BankTransmitWindow.h"
#include "transfer/OSUpdate.h"
#include "transfer/core/GlobalParameters.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

namespace {

void save(QWidget *window, const QString &folder, const QString &name)
{
    window->show();
    window->raise();
    window->activateWindow();
    // Events are handled twenty times before the grab, so that work queued by showing, and work
    // queued in turn by that work, is done; the window is closed after its picture is taken.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    window->grab().save(folder + QLatin1Char('/') + name);
    window->close();
    QApplication::processEvents();
}

}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AppLook::apply();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);
    // The output installed here ignores each message and returns true, so no MIDI system is
    // needed.
    MidiWire::setOutput([](const QByteArray &) { return true; });

    BankReceiveWindow *receive = BankReceiveWindow::instance();
    receive->SetJob(6);
    // The window is shown and given one pass of events before its progress bar, status line and
    // slider are set, so these are the values grabbed.
    receive->show();
    QApplication::processEvents();
    receive->PBar->setMaximum(101);
    receive->PBar->setValue(38);
    receive->StatusText->setText(QStringLiteral("Receiving Programs F5 : 37"));
    receive->HScroll1->setValue(3);
    save(receive, folder, QStringLiteral("transfer-receive.png"));

    Midi::TransferJobType = 1;
    BankTransmitWindow *transmit = BankTransmitWindow::instance();
    transmit->show();
    QApplication::processEvents();
    transmit->PBar->setMaximum(101);
    transmit->PBar->setValue(12);
    transmit->StatusText->setText(QStringLiteral("Transmiting Program: U0 :012 Warm Strings"));
    transmit->StartCom->setEnabled(false);
    save(transmit, folder, QStringLiteral("transfer-transmit.png"));

    // Every global value is set to 0 or 1 alternately, then four of them get the values chosen for
    // the picture.
    for (int i = 0; i < GlobalParameters::DumpValues; ++i)
        GlobalParameters::GlobalValues[i] = i % 2;
    GlobalParameters::GlobalValues[0] = 14;
    GlobalParameters::GlobalValues[1] = 47;
    GlobalParameters::GlobalValues[2] = 1;
    GlobalParameters::GlobalValues[12] = 2;
    save(GlobalSettingsWindow::instance(), folder, QStringLiteral("transfer-global-settings.png"));
    save(GlobalsHelpWindow::instance(), folder, QStringLiteral("transfer-global-help.png"));

    auto *chooser = new OSUpdateChooser;
    save(chooser, folder, QStringLiteral("transfer-os-chooser.png"));
    auto *update = new OSUpdateWindow;
    // The start control is disabled, PushButton1 hidden and the status set, so the picture shows
    // an update in progress.
    update->StartCom->setEnabled(false);
    update->PushButton1->hide();
    update->StatusText->setText(QStringLiteral("Transmitting OS... DO NOT TURN OFF POWER! "));
    save(update, folder, QStringLiteral("transfer-os-update.png"));
    // No event loop is started: save handles the events each window needs, and the program ends
    // once the last picture is written.
    return 0;
}
