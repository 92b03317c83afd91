/*
 * Builds the shared modal transfer dialog from a Layout of rectangles and slider limits, and
 * routes every way of ending it through done(). done() runs the subclass's Event_Close once, marks
 * the window closed and schedules its deletion. Activation events reach Event_Activate only until
 * then. runModal waits in exec and closes the window itself if the loop ended some other way.
 */
#include "transfer/TransferWindow.h"
#include "ui/AppFont.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

namespace {

// Sets a child's geometry and font and returns the same pointer, so creating, placing and storing
// each control stays one expression.
template <typename Control>
Control *placed(Control *control, const QRect &geometry, const QFont &font)
{
    control->setGeometry(geometry);
    control->setFont(font);
    return control;
}

}

TransferWindow::TransferWindow(const Layout &layout)
{
    setWindowTitle(layout.title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(layout.size);
    // Centres the window in the primary screen's available area; with no primary screen it stays
    // where Qt places it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    const QString helvetica = QStringLiteral("Helvetica");
    SType = placed(new QLabel(QStringLiteral(":"), this), layout.type, AppFont::systemFont(12, true));
    SType->setAlignment(Qt::AlignCenter);
    PBar = placed(new QProgressBar(this), layout.bar, font());
    PBar->setValue(0);
    PBar->setTextVisible(false);
    StatusText = placed(new QLabel(QStringLiteral(":"), this), layout.status, AppFont::make(helvetica, 12));
    speedSlider = placed(new QSlider(Qt::Horizontal, this), layout.slider, font());
    // The upper end is fixed at 100; through applySpeed that is a "1000 mS" caption and a period
    // of 1001.
    speedSlider->setRange(layout.sliderMinimum, 100);
    speedSlider->setSingleStep(1);
    speedSlider->setPageStep(layout.sliderPageStep);
    speedSlider->setTracking(true);
    speedCaption = placed(new QLabel(QStringLiteral(":"), this), layout.caption, AppFont::make(helvetica, 12));
    // Close is not auto-default, so Enter goes to Start, which is made the default below.
    PushButton1 = placed(new QPushButton(QStringLiteral("Close"), this), layout.close, AppFont::systemFont(11));
    PushButton1->setAutoDefault(false);
    StartCom = placed(new QPushButton(QStringLiteral("Start"), this), layout.start, AppFont::systemFont(11));
    StartCom->setDefault(true);

    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
    // Quitting ends a transfer in progress, asking nothing more.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { done(Rejected); });
}

void TransferWindow::runModal()
{
    raise();
    exec();
    // The modal loop also ends when the application quits.
    if (!m_closed)
        done(Rejected);
}

int TransferWindow::applySpeed(int v)
{
    // Example: v = 5 shows "50 mS" and returns 51, one millisecond more than the caption shows.
    speedCaption->setText(QString::number(v * 10) + QStringLiteral(" mS"));
    return v * 10 + 1;
}

bool TransferWindow::event(QEvent *event)
{
    // Activation after closing is ignored, so the subclass does not react while the window waits
    // for deletion.
    if (event->type() == QEvent::WindowActivate && !m_closed)
        Event_Activate();
    return QDialog::event(event);
}

void TransferWindow::done(int result)
{
    // A second done, such as from aboutToQuit after Close, skips Event_Close and deleteLater, but
    // still reaches QDialog::done so exec ends.
    if (!m_closed) {
        m_closed = true;
        Event_Close();
        deleteLater();
    }
    QDialog::done(result);
}
