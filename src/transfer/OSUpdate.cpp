/*
 * Updates the instrument's operating system in two modal steps. The chooser loads a raw sysex file
 * through FileDialogs into Midi::OSUpdateBytes and opens the sending window. That window runs an
 * OSUpdateJob built on Midi::Send_sysex, shows its sent and refused results and closes on
 * closeDue. m_locked makes reject() ignore Escape and the close box from Start until a refusal or
 * closeDue. Both dialogs use exec(), so OSUPDATER returns only after both have closed.
 */
#include "transfer/OSUpdate.h"

#include "files/FileDialogs.h"
#include "midi/core/Midi.h"
#include "transfer/core/OSUpdateData.h"
#include "ui/AppFont.h"
#include "ui/MessageBox.h"

#include <QLabel>
#include <QPushButton>

// Sizes in pixels, so that the texts fit their places on every screen.
using AppFont::systemFont;

namespace {

QPushButton *button(const QString &text, QWidget *parent, const QRect &place)
{
    auto *control = new QPushButton(text, parent);
    control->setGeometry(place);
    control->setFont(systemFont(11));
    // Without auto-default, Enter does not press whichever of these buttons has focus.
    control->setAutoDefault(false);
    return control;
}

QLabel *text(const QString &content, QWidget *parent, const QRect &place)
{
    auto *label = new QLabel(content, parent);
    label->setGeometry(place);
    label->setFont(systemFont(12));
    return label;
}

}

OSUpdateChooser::OSUpdateChooser()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Zevivav 6 OS Update"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(399, 111);
    PushBut = button(QStringLiteral("OS Update From File..."), this, {32, 39, 211, 20});
    PushButton1 = button(QStringLiteral("Cancel"), this, {264, 38, 75, 20});
    connect(PushBut, &QPushButton::clicked, this, &OSUpdateChooser::PushBut_Action);
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
}

QByteArray OSUpdateChooser::OpenUpdate()
{
    // F_LOAD leaves the loaded bytes in FileDialogs::FileBytes.
    FileDialogs::F_LOAD(FileDialogs::RawSysexData, QString(), 0);
    return FileDialogs::FileBytes;
}

void OSUpdateChooser::PushBut_Action()
{
    const QByteArray bytes = OpenUpdate();
    // After a cancel or an empty file, the chooser stays open.
    if (bytes.isEmpty())
        return;
    Midi::OSUpdateBytes = bytes;
    OSUpdateWindow::ShowMe();
    // ShowMe blocks in exec(), so the chooser closes only after the sending window has ended.
    close();
}

// updateJob is declared before m_ticker, so it is built first and the ticker receives a finished
// job.
OSUpdateWindow::OSUpdateWindow() : updateJob(Midi::Send_sysex), m_ticker(updateJob)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Raw sysex dumping utility."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(481, 119);
    StatusText = text(QStringLiteral("---"), this, {43, 9, 396, 20});
    PushButton1 = button(QStringLiteral("Cancel"), this, {277, 38, 75, 20});
    StartCom = button(QStringLiteral("Start"), this, {364, 38, 75, 20});
    StartCom->setDefault(true);
    Stat11 = text(QStringLiteral("Monitor Zevivav~6 LED display. It should count from 999 to 0."), this,
                  {18, 70, 443, 20});
    Stat1 = text(QStringLiteral("If you are using USB cable, you may have to restart the editor after Zevivav~6 reboots."),
                 this, {20, 91, 458, 20});
    // The long hint needs a smaller size to fit the window.
    Stat1->setFont(systemFont(10));
    // The static waits are read here, so changes to them affect only windows created afterwards.
    updateJob.setWaits(WaitMilliseconds, CloseMilliseconds);

    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
    connect(StartCom, &QPushButton::clicked, this, &OSUpdateWindow::StartCom_Action);
    connect(&updateJob, &OSUpdateJob::sent, StatusText, [this] {
        StatusText->setText(QStringLiteral("OS sent. DO NOT TURN OFF POWER while Zevivav~6 updates."));
    });
    connect(&updateJob, &OSUpdateJob::refused, this, &OSUpdateWindow::refused);
    // QDialog's close event goes through reject(), so the lock must be released first, or the
    // window would stay open.
    connect(&updateJob, &OSUpdateJob::closeDue, this, [this] {
        m_locked = false;
        close();
    });
}

void OSUpdateWindow::ShowMe()
{
    if (Midi::OSUpdateBytes.isEmpty()) {
        MessageBox::MOKBox(QStringLiteral("Nothing loaded..."), false, true, false);
        return;
    }
    auto *window = new OSUpdateWindow;
    // exec() blocks until the window closes, and WA_DeleteOnClose then deletes it.
    window->exec();
}

void OSUpdateWindow::StartCom_Action()
{
    m_locked = true;
    StartCom->setEnabled(false);
    // Hiding Cancel leaves no button that ends the send; refused() shows it again as "Close".
    PushButton1->hide();
    StatusText->setText(QStringLiteral("Transmitting OS... DO NOT TURN OFF POWER! "));
    updateJob.start(Midi::OSUpdateBytes, m_ticker.now());
}

void OSUpdateWindow::refused()
{
    StatusText->setText(QStringLiteral("OS not sent! The MIDI output did not take it."));
    PushButton1->setText(QStringLiteral("Close"));
    PushButton1->show();
    m_locked = false;
}

// Once started, the update runs to its end: Escape and the close box do nothing.
void OSUpdateWindow::reject()
{
    // While locked, the dialog stays open and the rejection is dropped.
    if (!m_locked)
        QDialog::reject();
}

namespace OSUpdate {

void OSUPDATER()
{
    // exec() blocks, and WA_DeleteOnClose frees the chooser once it closes.
    auto *chooser = new OSUpdateChooser;
    chooser->exec();
}

}
