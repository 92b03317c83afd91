/*
 * Applies step functions and riffs to the sequence model's ticked tracks over the step range
 * chosen with two bars. ShowMe sets the layer, and ActivateMe then sizes the bars and resets the
 * range to the whole sequence. A click on either list runs changeTickedTracks: it records one undo
 * step, changes each ticked track and sends the edit buffer once. The track ticks and the range
 * live in the model, and SetFunRange copies the range back onto the bars and captions after each
 * change. When no track is ticked, a status line shows a warning and a single-shot timer hides it
 * again.
 */
#include "sequencer/SequencerFunctionsWindow.h"

#include "app/core/SharedState.h"
#include "controls/LedCheckBoxes.h"
#include "controls/PanelButton.h"
#include "controls/ScrollBars.h"
#include "controls/SimpleLabel.h"
#include "model/EditBufferUndo.h"
#include "sequencer/SequencerSurface.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/editor/CurrentTrack.h"
#include "sequencer/model/RiffOffsets.h"
#include "sequencer/model/StepSequence.h"
#include "ui/AppFont.h"
#include "ui/AppLook.h"
#include "ui/KeyPianoInput.h"
#include "ui/Pictures.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace {

// Milliseconds the no-track warning stays visible.
constexpr int WarningPeriod = 2000;
constexpr int WarningTop = 310;
// The status line is parked above the window's top edge while hidden.
constexpr int HiddenTop = -20;
constexpr int StatLeft = 27;
constexpr QRgb CaptionText = 0xF3F3F3;
constexpr QRgb PaintedText = 0xF7F7F7;

StepSequence &model() { return *SharedState::EditSequence; }

const QStringList functionNames {
    QStringLiteral("Reset Track"),       QStringLiteral("Transpose Up"), QStringLiteral("Transpose Dn"),
    QStringLiteral("Transpose Oct. Up"), QStringLiteral("Transpose Oct. Dn"), QStringLiteral("Randomize"),
    QStringLiteral("Shift Left"),        QStringLiteral("Shift Right"),  QStringLiteral("Cycle Left"),
    QStringLiteral("Cycle Right"),
};

QListWidget *makeList(QWidget *parent, const QStringList &rows, const QRect &bounds)
{
    auto *list = new QListWidget(parent);
    list->setGeometry(bounds);
    list->addItems(rows);
    list->setFont(AppFont::systemFont(11));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The selected row is black on the look's selection colour: black on the
    // cells' own grey could not be read.
    list->setStyleSheet(QStringLiteral("QListWidget { background: #3D3D3D; color: #FFFFFF; }"
                                       "QListWidget::item { height: 18px; border-bottom: 1px dotted #808080; }"
                                       "QListWidget::item:selected { background: %1; color: #000000; }")
                            .arg(AppLook::Accent.name()));
    return list;
}

QLabel *heading(QWidget *parent, const QString &text, int left)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(left, 0, 100, 20);
    label->setFont(AppFont::systemFont(12));
    return label;
}

// Starts at 63 as its maximum until ActivateMe sets it from the sequence length.
PictureSliderBar *rangeBar(QWidget *parent, int top)
{
    auto *bar = new PictureSliderBar(parent);
    bar->setGeometry(27, top, 536, 15);
    bar->Orient = 1;
    bar->LargeChange = 2;
    bar->SetMax(63);
    return bar;
}

SimpleLabel *caption(QWidget *parent, const QRect &bounds, bool transparent)
{
    auto *label = new SimpleLabel(parent);
    label->setBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
    label->InitializeMe(QString(), QStringLiteral("Arial"), 12, true, 0, 0x000000, CaptionText, transparent);
    return label;
}

}

const QString SequencerFunctionsWindow::NoTrackWarning = QStringLiteral("No track selected. Select tracks 1 - 6.");

namespace {
SingleWindow<SequencerFunctionsWindow> &theWindow()
{
    static SingleWindow<SequencerFunctionsWindow> window(SingleWindow<SequencerFunctionsWindow>::Destroy);
    return window;
}
}

SequencerFunctionsWindow *SequencerFunctionsWindow::instance()
{
    return SequencerWindow::shownOnCreation(theWindow());
}

SequencerFunctionsWindow *SequencerFunctionsWindow::existing()
{
    return theWindow().existing();
}

void SequencerFunctionsWindow::destroy()
{
    SequencerWindow::closeAndDestroy(theWindow());
}

// These window hints give a title bar with only a close button.
SequencerFunctionsWindow::SequencerFunctionsWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      List2(makeList(this, functionNames, {502, 20, 119, 200})),
      List11(makeList(this, RiffOffsets::RiffNames(), {382, 20, 108, 200})),
      KwlOK(new PanelButton(this)),
      ScrStart(rangeBar(this, 242)),
      ScrEnd(rangeBar(this, 279)),
      StartCap(caption(this, {575, 240, 46, 16}, true)),
      EndCap(caption(this, {575, 277, 46, 16}, false)),
      StatusText(caption(this, {StatLeft, -51, 328, 16}, true))
{
    setWindowTitle(QStringLiteral("Sequencer Functions"));
    setFixedSize(654, 353);
    heading(this, QStringLiteral("Functions"), 502);
    heading(this, QStringLiteral("Riffs:"), 382);
    // The LEDs start from the model's ticks, so ticks made in an earlier opening are kept.
    for (int i = 0; i < int(TrE.size()); ++i) {
        TrE[i] = new TransparentLedCheckBox(this);
        TrE[i]->setGeometry(27, 40 + 30 * i, 79, 13);
        TrE[i]->SetValue(model().Track_E[i]);
        // i is captured by value, so each LED reports its own track.
        connect(TrE[i], &TransparentLedCheckBox::Clicked, this, [this, i] { TrE_Clicked(i); });
    }
    KwlOK->setBounds(529, 315, 64, 18);
    KwlOK->SetMe(QString(), 9999, 202);
    KwlOK->SetCaption(QStringLiteral("OK"));
    // Pressing OK closes the window, which runs closeEvent.
    connect(KwlOK, &PanelButton::Changed, this, &QWidget::close);
    StatusText->hide();
    Timer1.setSingleShot(true);
    Timer1.setInterval(WarningPeriod);
    connect(&Timer1, &QTimer::timeout, this, &SequencerFunctionsWindow::Timer1_Action);
    connect(ScrStart, &PictureSliderBar::Changed, this, &SequencerFunctionsWindow::ScrStart_Changed);
    connect(ScrEnd, &PictureSliderBar::Changed, this, &SequencerFunctionsWindow::ScrEnd_Changed);
    connect(List2, &QListWidget::clicked, this, [this](const QModelIndex &index) { List2_CellClick(index.row()); });
    connect(List11, &QListWidget::clicked, this, [this](const QModelIndex &index) { List11_CellClick(index.row()); });
    // Cleared in closeEvent; SequencerSetup's close opener checks it before closing.
    EditBufferUndo::FunctionsWindowOpened = true;
}

void SequencerFunctionsWindow::ShowMe(int layer)
{
    Layer_ID = layer;
    ActivateMe();
}

void SequencerFunctionsWindow::ActivateMe()
{
    // The start bar stops one short of the end bar. For example, last = 15 gives end 0..15 and
    // start 0..14, and last = 0 gives both bars a maximum of 0.
    const int last = model().SequencerLen(Layer_ID, 0);
    // A sequence without steps still gives the bars a range of their own.
    ScrEnd->SetMax(std::max(last, 0));
    ScrStart->SetMax(std::max(last - 1, 0));
    // The range is reset to the whole sequence each time the window is shown or activated.
    model().Fun_set_Range_L(Layer_ID, 0);
    model().Fun_set_Range_R(Layer_ID, last);
    SetFunRange();
}

void SequencerFunctionsWindow::SetFunRange()
{
    // Captions are one-based, so a start of 0 shows as "1". The values are read back from the
    // model after its setters run.
    StartCap->Caption(QString::number(model().SeqFunStart + 1));
    EndCap->Caption(QString::number(model().SeqFunEnd + 1));
    ScrEnd->SetValue(model().SeqFunEnd);
    ScrStart->SetValue(model().SeqFunStart);
}

template<typename Change>
bool SequencerFunctionsWindow::changeTickedTracks(const QString &label, Change change)
{
    QList<int> ticked;
    // Collects the ticked track indexes (0 to 5) before anything changes.
    for (int track = 0; track < 6; ++track) {
        if (model().Track_E[track])
            ticked << track;
    }
    // Returning false makes the caller show the no-track warning.
    if (ticked.isEmpty())
        return false;
    // A sequence without steps has nothing to change.
    if (model().SequencerLen(Layer_ID, 0) < 0)
        return true;
    // The undo step keeps the sequence from before the change.
    if (EditBufferUndo::History)
        EditBufferUndo::History->Add_Data(label);
    for (int track : ticked)
        change(track);
    // Sent once after all tracks have changed, not once per track.
    SharedState::EditBuffer->Send_Edit(QString());
    return true;
}

void SequencerFunctionsWindow::ApplyFunction(const QString &name)
{
    StepSequence &seq = model();
    const int layer = Layer_ID;
    const bool rightwards = name == QLatin1String("Cycle Right") || name == QLatin1String("Shift Right");
    // A rightward move from step 63 returns before any change and shows no warning.
    if (rightwards && seq.SeqFunStart == 63)
        return;
    std::function<void(int)> operation;
    // Each lambda captures seq and layer by reference; this is sound because operation is used
    // only inside this call.
    if (name == QLatin1String("Reset Track"))
        operation = [&](int t) { seq.PS_ApplyResetTrack(layer, t); };
    else if (name == QLatin1String("Transpose Up"))
        operation = [&](int t) { seq.PS_ApplyTranspose(layer, t, 1); };
    else if (name == QLatin1String("Transpose Dn"))
        operation = [&](int t) { seq.PS_ApplyTranspose(layer, t, -1); };
    else if (name == QLatin1String("Transpose Oct. Up"))
        operation = [&](int t) { seq.PS_ApplyTranspose(layer, t, 12); };
    else if (name == QLatin1String("Transpose Oct. Dn"))
        operation = [&](int t) { seq.PS_ApplyTranspose(layer, t, -12); };
    else if (name == QLatin1String("Randomize"))
        operation = [&](int t) {
            // The count passed is the span of the range; for example, range 4..10 gives 6.
            seq.PS_ApplySteps(layer, t, RiffOffsets::RandomizeSteps(seq.SeqFunEnd - seq.SeqFunStart, 12));
        };
    else if (name == QLatin1String("Shift Left") || name == QLatin1String("Cycle Left"))
        operation = [&](int t) { seq.PS_ApplyCycle_Left(layer, t); };
    else if (name == QLatin1String("Shift Right"))
        operation = [&](int t) { seq.PS_ApplyShift_Right(layer, t); };
    else if (name == QLatin1String("Cycle Right"))
        operation = [&](int t) { seq.PS_ApplyCycle_Right(layer, t); };
    // Short-circuits when no name matched, so changeTickedTracks is not called.
    const bool changed = operation && changeTickedTracks(name, operation);
    // After a shift, the range moves with the steps by one; for example, 4..10 becomes 5..11 after
    // Shift Right.
    if (changed && name == QLatin1String("Shift Left")) {
        seq.Fun_set_Range_L(layer, seq.SeqFunStart - 1);
        seq.Fun_set_Range_R(layer, seq.SeqFunEnd - 1);
        SetFunRange();
    } else if (changed && name == QLatin1String("Shift Right")) {
        seq.Fun_set_Range_L(layer, seq.SeqFunStart + 1);
        seq.Fun_set_Range_R(layer, seq.SeqFunEnd + 1);
        SetFunRange();
    }
    Warning(changed);
}

void SequencerFunctionsWindow::ApplyRiff(const QString &name)
{
    StepSequence &seq = model();
    // The offsets are worked out once from the riff name and then reused for every ticked track.
    const QList<int> offsets = RiffOffsets::MakeChord(name);
    const bool changed = changeTickedTracks(QStringLiteral("riffs"),
                                            [&](int t) { seq.PS_ApplyRiffSeqence(Layer_ID, t, offsets); });
    // Redraws the editor only when something changed.
    if (changed)
        SequencerSurface::redraw();
    Warning(changed);
}

void SequencerFunctionsWindow::List2_CellClick(int row)
{
    // Clearing the selection keeps a row from staying highlighted after its function has run.
    List2->clearSelection();
    // A row outside the list does nothing, but the surface is still redrawn.
    if (row >= 0 && row < List2->count())
        ApplyFunction(List2->item(row)->text());
    SequencerSurface::redraw();
}

void SequencerFunctionsWindow::List11_CellClick(int row)
{
    List2->clearSelection();
    if (row >= 0 && row < List11->count())
        ApplyRiff(List11->item(row)->text());
}

void SequencerFunctionsWindow::Warning(bool changed)
{
    if (changed)
        return;
    // start restarts a running single-shot timer, so a repeated warning gets its full period.
    StatusText->show();
    StatusText->Caption(NoTrackWarning);
    Timer1.start();
    StatusText->move(StatLeft, WarningTop);
}

void SequencerFunctionsWindow::Timer1_Action()
{
    // Clears and parks the status line until the next warning.
    StatusText->hide();
    StatusText->Caption(QString());
    StatusText->move(StatLeft, HiddenTop);
}

void SequencerFunctionsWindow::TrE_Clicked(int index)
{
    // Flips the model's tick first, then mirrors it on the LED.
    model().Track_E[index] = !model().Track_E[index];
    TrE[index]->SetValue(model().Track_E[index]);
}

void SequencerFunctionsWindow::ScrStart_Changed()
{
    // SetFunRange reads the range back from the model and repositions the bars from it.
    model().Fun_set_Range_L(Layer_ID, ScrStart->Value);
    SetFunRange();
}

void SequencerFunctionsWindow::ScrEnd_Changed()
{
    // The sequence may have been shortened since the bar got its maximum.
    if (ScrEnd->Value > model().SequencerLen(Layer_ID, 0))
        return;
    model().Fun_set_Range_R(Layer_ID, ScrEnd->Value);
    SetFunRange();
}

void SequencerFunctionsWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // The captions are painted on the background rather than placed as labels.
    CurrentTrack::MakeBackGround(g, width(), height());
    g.setPen(QColor::fromRgb(PaintedText));
    g.setFont(AppFont::make(QStringLiteral("Helvetica"), 11, QFont::Bold));
    g.drawText(10, 20, QStringLiteral("Include Tracks:"));
    g.setFont(AppFont::make(QStringLiteral("Helvetica"), 11));
    // Each track caption sits 30 px right of its LED and 10 px below the LED's top.
    for (int n = 1; n <= 6; ++n)
        g.drawText(TrE[n - 1]->x() + 30, TrE[n - 1]->y() + 10, QStringLiteral("Track: ") + QString::number(n));
    g.drawText(ScrStart->x(), ScrStart->y() - 8, QStringLiteral("From Step: "));
    // Uses the start bar's left edge with the end bar's top, so both captions line up on the left.
    g.drawText(ScrStart->x(), ScrEnd->y() - 8, QStringLiteral("To Step: "));
}

void SequencerFunctionsWindow::closeEvent(QCloseEvent *event)
{
    // Drops the range shading from the editor once the window is gone.
    SequencerSurface::hideRange();
    EditBufferUndo::FunctionsWindowOpened = false;
    QWidget::closeEvent(event);
}

void SequencerFunctionsWindow::changeEvent(QEvent *event)
{
    // The shading is shown only while this window is active.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        SequencerSurface::hideRange();
    QWidget::changeEvent(event);
}

void SequencerFunctionsWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys go to the piano-key input first; only keys it does not take reach the base handler.
    if (!KeyPianoInput::keyDown(event, true))
        QWidget::keyPressEvent(event);
}
