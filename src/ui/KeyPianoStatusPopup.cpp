/*
 * Shows piano status text in one tool window at a time. get() makes the window when openWindow is
 * empty. ShowStatus sets the text and restarts a one-second single-shot timer, whose timeout
 * closes the window. WA_DeleteOnClose then deletes it, the QPointer clears, and the next text
 * makes a fresh, centred window.
 */
#include "ui/KeyPianoStatusPopup.h"

#include "ui/AppFont.h"
#include "ui/KeyPianoInput.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {
QPointer<KeyPianoStatusPopup> openWindow;
constexpr int CloseAfterMs = 1000;
}

KeyPianoStatusPopup::KeyPianoStatusPopup()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(275, 20);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0x33, 0x33, 0x33));
    setPalette(background);

    StatusText = new QLabel(QStringLiteral("Label:"), this);
    StatusText->setGeometry(15, 1, 240, 20);
    StatusText->setAlignment(Qt::AlignCenter);
    StatusText->setFont(AppFont::systemFont(12, true));
    QPalette text = StatusText->palette();
    text.setColor(QPalette::WindowText, QColor(0x80, 0xFF, 0x00));
    StatusText->setPalette(text);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(CloseAfterMs);
    connect(Timer1, &QTimer::timeout, this, &KeyPianoStatusPopup::Timer1_Action);
    // The timer also starts here, so a window made by get() alone still closes after a second.
    Timer1->start();

    // The window is centred on the primary screen only when made; later texts reuse it where it
    // stands.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

KeyPianoStatusPopup *KeyPianoStatusPopup::get()
{
    if (!openWindow)
        openWindow = new KeyPianoStatusPopup;
    return openWindow;
}

KeyPianoStatusPopup *KeyPianoStatusPopup::current()
{
    return openWindow;
}

void KeyPianoStatusPopup::ShowStatus(const QString &text)
{
    KeyPianoStatusPopup *window = get();
    window->StatusText->setText(text);
    window->Timer1->start();
    window->show();
}

void KeyPianoStatusPopup::Timer1_Action()
{
    close();
}

void KeyPianoStatusPopup::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Taking focus on activation sends key presses to keyPressEvent, so the piano keeps playing
    // while the pop-up is in front.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
}

void KeyPianoStatusPopup::keyPressEvent(QKeyEvent *event)
{
    // Keys KeyboardPlaying takes are accepted; the rest get QWidget's default handling.
    if (KeyPianoInput::keyDown(event, false))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}
