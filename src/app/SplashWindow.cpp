#include "app/SplashWindow.h"

#include "app/ShapedSplash.h"
#include "app/SplashArt.h"
#include "app/core/SharedState.h"
#include "editor/MainWindow.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <cstdio>

namespace {
constexpr QSize LayoutSize { 863, 486 };
constexpr int PrepareTick = 3;

QImage blackPicture()
{
    QImage picture(LayoutSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    return picture;
}

}

SplashWindow *SplashWindow::get()
{
    static QPointer<SplashWindow> window;
    if (!window) {
        window = new SplashWindow;
        window->Event_Open();
    }
    return window;
}

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(LayoutSize);

    Timer3 = new QTimer(this);
    Timer3->setInterval(400);
    // The main window is due six ticks after the splash: a coarse timer may
    // stretch each tick by up to 5%.
    Timer3->setTimerType(Qt::PreciseTimer);
    connect(Timer3, &QTimer::timeout, this, &SplashWindow::Timer3_Action);

    TimerCr = new QTimer(this);
    TimerCr->setInterval(30);
    connect(TimerCr, &QTimer::timeout, this, &SplashWindow::TimerCr_Action);
    TimerCr->start();

    StaticText1 = new QLabel(SplashArt::legalNotice(), this);
    StaticText1->setGeometry(452, 242, 299, 21);
    StaticText1->setFont(SplashArt::arial(12));
    StaticText1->setAlignment(Qt::AlignCenter);
    QPalette white = StaticText1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    StaticText1->setPalette(white);

    TimerClose = new QTimer(this);
    TimerClose->setInterval(150);
    TimerClose->setSingleShot(true);
    connect(TimerClose, &QTimer::timeout, this, &SplashWindow::TimerClose_Action);
}

void SplashWindow::Event_Open()
{
    InitSplash();
    NSS = SharedState::GetCredits();
    Timer3->start();
}

void SplashWindow::InitSplash()
{
    // The build stores the picture ready-shaped; shaping it here is for a
    // resource file without it.
    Pic = SplashArt::shapedPicture();
    transparent = !Pic.isNull();
    if (Pic.isNull()) {
        const QPixmap maskPicture = SplashArt::mask();
        const QPixmap &picture = backdrop();
        Pic = picture.isNull() ? blackPicture() : ShapedSplash::shape(picture.toImage(), maskPicture.toImage());
        transparent = !maskPicture.isNull();
    }
    QPainter painter(&Pic);
    painter.setFont(SplashArt::arial(12));
    painter.setPen(Qt::white);
    painter.drawText(200, 20, SplashArt::versionText());
    painter.end();

    setFixedSize(Pic.size());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.left() + static_cast<int>(std::lround((screen.width() - width()) / 2.0)),
         screen.top() + (screen.height() - height()) / 2);

    // A shaped window needs no compositor; without a mask the splash shows opaque.
    if (transparent)
        setMask(QBitmap::fromImage(ShapedSplash::outline(Pic)));
    else
        std::fprintf(stderr, "zevivav6: Couldn't make window transparent\n");
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Pic);
    if (!m_credits.isNull())
        painter.drawPixmap(Credlab.topLeft(), m_credits);
}

const QPixmap &SplashWindow::backdrop()
{
    // Read on first use: with the stored shaped picture, that is the first
    // credits tick, after the splash is on the screen.
    if (!m_pictureRead) {
        m_picture = SplashArt::picture();
        m_pictureRead = true;
    }
    return m_picture;
}

void SplashWindow::TimerCr_Action()
{
    m_credits = SplashArt::creditsStrip(backdrop(), Credlab, NSS, CR);
    update(Credlab);
    CR += 3.5f;
}

void SplashWindow::Timer3_Action()
{
    ++g3;
    // Built while the splash plays, the main window appears at once on the sixth tick.
    if (g3 == PrepareTick)
        MainWindow::prepare();
    if (g3 != 6)
        return;
    MainWindow::showInFront();
    // The main window is there: closing the last window ends the program again.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    Timer3->stop();
    TimerCr->stop();
    TimerClose->start();
}

void SplashWindow::TimerClose_Action()
{
    close();
}

LoadingWindow *LoadingWindow::get()
{
    static QPointer<LoadingWindow> window;
    if (!window) {
        window = new LoadingWindow;
        window->show();
    }
    return window;
}

LoadingWindow::LoadingWindow()
{
    setWindowTitle(QStringLiteral("Loading"));
    // Start-up shows and hides it in one step: it never gets a native
    // window, so it cannot flash on screen before the splash.
    setAttribute(Qt::WA_DontShowOnScreen);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(107, 64);
}
