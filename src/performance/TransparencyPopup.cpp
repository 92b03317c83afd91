/*
 * Shows a small frameless tool window whose slider, from 10 to 100, sets another window's opacity
 * and records the chosen percentage per caller index in SharedState::WindowTransparency.
 * instance() returns the window held by a function-local SingleWindow. ShowMe binds the target and
 * index, restores any stored value and shows the pop-up. Each slider move then updates the label,
 * the target's opacity and the stored value.
 */
#include "performance/TransparencyPopup.h"

#include "app/core/SharedState.h"
#include "ui/AppFont.h"
#include "ui/SingleWindow.h"

#include <QEvent>
#include <QLabel>
#include <QSlider>

namespace {
constexpr int Faintest = 10;
constexpr int Opaque = 100;
constexpr int IndexCount = 51;

QString percent(int value)
{
    return QString::number(value) + QStringLiteral(" %");
}
}

TransparencyPopup *TransparencyPopup::instance()
{
    static SingleWindow<TransparencyPopup> window(SingleWindow<TransparencyPopup>::Hide);
    return window.get();
}

TransparencyPopup::TransparencyPopup() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setFixedSize(160, 35);
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setGeometry(9, 6, 100, 23);
    Slider1->setRange(Faintest, Opaque);
    Slider1->setValue(Opaque);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(20);
    Slider1->setTracking(true);
    StaticT = new QLabel(QStringLiteral("0"), this);
    // Room for "100 %" beside the slider.
    StaticT->setGeometry(113, 6, 44, 20);
    StaticT->setAlignment(Qt::AlignCenter);
    StaticT->setFont(AppFont::systemFont(12));
    connect(Slider1, &QSlider::valueChanged, this, &TransparencyPopup::Slider1_ValueChanged);
}

void TransparencyPopup::ShowMe(QWidget *window, int index)
{
    FFF = window;
    // An index outside 0..50 falls back to slot 0, so ShowMe(w, 60) reads and writes slot 0.
    PIndex = index >= 0 && index < IndexCount ? index : 0;
    const int stored = SharedState::WindowTransparency[PIndex];
    // A stored 0 means nothing was recorded for this slot, and the slider keeps its previous value
    // (100 the first time). setValue emits valueChanged only when the value differs, and that
    // signal is what applies the opacity.
    if (stored > 0)
        Slider1->setValue(stored);
    StaticT->setText(percent(Slider1->value()));
    show();
    raise();
    activateWindow();
}

void TransparencyPopup::Slider1_ValueChanged(int value)
{
    // A value of 55 gives an opacity of 0.55.
    const float fraction = static_cast<float>(value) / 100.0f;
    StaticT->setText(percent(value));
    // FFF is a QPointer, so once the target is deleted it reads null and only the label and the
    // store change.
    if (FFF)
        FFF->setWindowOpacity(fraction);
    SharedState::WindowTransparency[PIndex] = value;
}

void TransparencyPopup::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A click anywhere else dismisses the pop-up.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        hide();
}
