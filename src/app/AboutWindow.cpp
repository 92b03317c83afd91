/*
 * Shows the About dialog: a cut of the splash picture, the version text, a credits strip that
 * scrolls on a timer, a clickable support link and an OK button. get() builds the dialog, then
 * calls Event_Open, which loads the credit lines into NSS and sets the link text. Every 110 ms
 * TimerCr_Action renders the strip for step CR into m_credits and repaints only the Credlab area.
 * paintEvent then draws that strip over the picture. Closing deletes the dialog, so the next get()
 * builds a fresh one.
 */
#include "app/AboutWindow.h"

#include "ui/Pictures.h"
#include "ui/WebLinks.h"

#include "app/SplashArt.h"
#include "app/core/SharedState.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

QLabel *whiteLabel(QWidget *parent, const QString &text, const QRect &where)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(where);
    label->setFont(SplashArt::arial(12));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    return label;
}

}

AboutWindow *AboutWindow::get()
{
    // The QPointer turns null once the dialog deletes itself on close, which is how a later call
    // knows to build and open a new one.
    static QPointer<AboutWindow> window;
    if (!window) {
        window = new AboutWindow;
        window->Event_Open();
    }
    return window;
}

QUrl AboutWindow::supportAddress()
{
    return QUrl(QStringLiteral("https://zevivav6.example.org/support"));
}

AboutWindow::AboutWindow()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(740, 360);
    // Only the part of the splash picture the window covers is held.
    m_picture = SplashArt::picture().copy(rect());
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    StaticText1 = whiteLabel(this, QStringLiteral("For software support and updates visit:"), { 429, 272, 299, 21 });

    // toString(RemoveScheme) leaves the address starting with "//", and mid(2) drops those two
    // slashes; Event_Open later replaces this text with the full address.
    URLCAP = new QLabel(supportAddress().toString(QUrl::RemoveScheme).mid(2), this);
    URLCAP->setGeometry(429, 292, 299, 21);
    QFont linkFont = SplashArt::arial(14, true);
    linkFont.setUnderline(true);
    URLCAP->setFont(linkFont);
    URLCAP->setAlignment(Qt::AlignCenter);
    URLCAP->setStyleSheet(QStringLiteral("color: #8CC6FF; background: transparent;"));
    URLCAP->setCursor(Pictures::MousePointer_Cross());
    URLCAP->installEventFilter(this);

    KwlBut1 = new QPushButton(QStringLiteral("OK"), this);
    KwlBut1->setGeometry(631, 332, 64, 18);
    KwlBut1->setFont(SplashArt::arial(11, true));
    KwlBut1->setStyleSheet(QStringLiteral(
        "QPushButton { color: #101010; border: 1px solid #2a2a2a; border-radius: 3px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e8e8e8, stop:0.5 #b9bbbe, stop:1 #8d9094); }"
        "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8d9094, stop:1 #c8cacd); }"));
    connect(KwlBut1, &QPushButton::clicked, this, &AboutWindow::KwlBut1_Changed);

    StaticText2 = whiteLabel(this, SplashArt::legalNotice(), { 20, 339, 299, 21 });

    // The timer is parented to the dialog, so it stops and is deleted with it.
    TimerCr = new QTimer(this);
    TimerCr->setInterval(110);
    connect(TimerCr, &QTimer::timeout, this, &AboutWindow::TimerCr_Action);
    TimerCr->start();

    // Centres the dialog on its screen's free area: rect().center() of a 740x360 dialog is (369,
    // 179), and that is subtracted from the screen's centre.
    move(QWidget::screen()->availableGeometry().center() - rect().center());
}

void AboutWindow::Event_Open()
{
    NSS = SharedState::GetCredits();
    URLCAP->setText(supportAddress().toString());
}

void AboutWindow::URLCAP_MouseDown()
{
    WebLinks::open(supportAddress());
}

void AboutWindow::KwlBut1_Changed()
{
    close();
}

void AboutWindow::TimerCr_Action()
{
    // CR selects how far the credits have scrolled; the strip is rendered only for the fixed
    // Credlab area of the picture.
    m_credits = SplashArt::creditsStrip(m_picture, Credlab, NSS, CR);
    update(Credlab);
    ++CR;
    // Wraps the step counter after 15 steps per credit line past the first. For 4 lines, CR runs 0
    // to 45 and goes back to 0 when it reaches 46. With no lines the limit is -15, so CR is reset
    // to 0 on every tick.
    if (15 * (NSS.size() - 1) < CR)
        CR = 0;
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Taking the press here and returning true opens the link once and stops the label from
    // handling the click itself.
    if (watched == URLCAP && event->type() == QEvent::MouseButtonPress) {
        URLCAP_MouseDown();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    painter.setFont(SplashArt::arial(12));
    painter.setPen(Qt::white);
    painter.drawText(20, 20, SplashArt::versionText());
    // m_credits stays null until the first timer tick, so the first paints show the picture
    // without the strip.
    if (!m_credits.isNull())
        painter.drawPixmap(Credlab.topLeft(), m_credits);
    // A plain box frame stands in for the missing title bar.
    painter.setPen(QColor(0x50, 0x52, 0x56));
    // Shrinking by one pixel keeps the right and bottom edges of the frame inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
