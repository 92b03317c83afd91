/*
 * Assembles the morpher: the exclusion panel on the right, whose GEN_OBJ is shared by MorpherModel
 * and MorphGraph, two program pickers, a 0-100 bar, reset LEDs and an XY pad. Picking a program,
 * changing an exclusion or moving the bar leads through SetPrograms or SCR_Changed to qSv_Change
 * and then replot, which recomputes the graph and schedules a repaint. OpenMe sizes the graph's
 * image, so nothing is drawn before it runs.
 */
#include "soundtools/MorpherView.h"

#include "banks/panels/ProgramListGrid.h"
#include "controls/LedCheckBoxes.h"
#include "controls/ScrollBars.h"
#include "performance/XYPad.h"
#include "soundtools/ExcludedParametersList.h"
#include "soundtools/ProgramListPicker.h"
#include "ui/AppFont.h"
#include "ui/KeyPianoInput.h"
#include "ui/WindowHelpers.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int FilterPanelWidth = 378;
constexpr int StartBankA = 4;
constexpr int StartRowA = 50;
constexpr int StartBankB = 4;
constexpr int StartRowB = 93;
constexpr int StartPosition = 41;
constexpr int StartPadPreset = 1;
constexpr QRgb LabelColour = 0xF7F7F7;

QLabel *morphLabel(QWidget *parent, int top)
{
    auto *label = new QLabel(QStringLiteral("Morph"), parent);
    label->setGeometry(233, top, 163, 16);
    const QFont font = AppFont::systemFont(12, true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #F7F7F7"));
    return label;
}

LedCheckBox *resetLed(QWidget *parent, int left, const QString &help)
{
    auto *led = new LedCheckBox(parent);
    led->setGeometry(left, 217, 76, 12);
    led->setToolTip(help);
    led->Value = true;
    return led;
}

}

MorpherView::MorpherView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Morpher"));
    resize(1000, 632);
    GFT = new ExcludedParametersList(this);
    GFT->setGeometry(629, 0, FilterPanelWidth, 620);
    // The model and the graph both work on GFT's generator, so GFT has to exist first.
    m_core = std::make_unique<MorpherModel>(GFT->GEN_OBJ);
    m_graph = std::make_unique<MorphGraph>(GFT->GEN_OBJ);
    SCR = new PictureScrollBar(this);
    SCR->Orient = 1;
    SCR->Max = 100;
    SCR->LargeChange = 10;
    SCR->setGeometry(172, 150, 280, 16);
    connect(SCR, &ScrollBarBase::Changed, this, &MorpherView::SCR_Changed);
    connect(SCR, &ScrollBarBase::GetCaption, this,
            [this](QString &text) { text = QStringLiteral("%1 %").arg(SCR->Value); });
    PickerA = new ProgramListPicker(this, ProgramListPicker::morpherA(), 12);
    PickerB = new ProgramListPicker(this, ProgramListPicker::morpherB(), 12);
    // A pick in A restarts at 0 % while its reset LED is lit, otherwise keeps the bar; B likewise
    // restarts at 100 %.
    connect(PickerA->grid(), &ProgramListGrid::ValueChanged, this,
            [this] { SetPrograms(ResetMBut->Value ? 0 : SCR->Value); });
    connect(PickerB->grid(), &ProgramListGrid::ValueChanged, this,
            [this] { SetPrograms(ResetDBut->Value ? 100 : SCR->Value); });
    // Any exclusion change reloads the pair and restarts the morph at 0 %.
    connect(GFT, &ExcludedParametersList::Changed, this, [this] { SetPrograms(0); });
    PadC = new XYPad(this);
    PadC->setGeometry(221, 243, 184, 360);
    ResetMBut = resetLed(this, 145, QStringLiteral("If enabled, selecting preset will reset to 0%"));
    ResetDBut = resetLed(this, 542, QStringLiteral("If enabled, selecting preset will reset to 100%"));
    mLabelT = morphLabel(this, 174);
    mLabelM = morphLabel(this, 194);
    mLabelB = morphLabel(this, 214);
}

MorpherView::~MorpherView() = default;

void MorpherView::OpenMe()
{
    Loaded = true;
    m_graph->mh_InitializeMe(10, 10, 607, 130);
    PickerA->showBank(0);
    PickerB->showBank(0);
    SetMorphPreset(StartBankA, StartRowA, StartBankB, StartRowB, StartPosition, StartPadPreset);
}

void MorpherView::SetPrograms(int position)
{
    int bankA = 0, programA = 0, bankB = 0, programB = 0;
    // Nothing changes unless both pickers have a selection and the model accepts the pair.
    if (!PickerA->selected(bankA, programA) || !PickerB->selected(bankB, programB))
        return;
    if (!m_core->setPrograms(bankA, programA, bankB, programB))
        return;
    mLabelT->setText(MorpherModel::label(bankA, programA));
    mLabelM->setText(QStringLiteral(" to -> "));
    mLabelB->setText(MorpherModel::label(bankB, programB));
    // The bar starts from no value, so moving it always raises Changed.
    SCR->Value = -1;
    SCR->SetPosition(position);
    // The graph is redrawn only when qSv_Change reports a change.
    if (m_core->qSv_Change(SCR->Value))
        replot();
}

void MorpherView::SetMorphPreset(int bankA, int rowA, int bankB, int rowB, int position, int padPreset)
{
    PickerA->showBank(bankA, rowA);
    PickerB->showBank(bankB, rowB);
    SetPrograms(0);
    // SetPrograms has just left the bar at 0; if the preset also wants 0, the step is applied
    // directly, since moving the bar to where it already is would not call SCR_Changed; for any
    // other position, such as 41, SetPosition leads to SCR_Changed.
    if (SCR->Value == position) {
        m_core->qSv_Change(SCR->Value);
        replot();
    } else {
        SCR->SetPosition(position);
    }
    PadC->Set_Preset(padPreset);
}

void MorpherView::SCR_Changed()
{
    m_core->qSv_Change(SCR->Value);
    replot();
}

void MorpherView::replot()
{
    // The plot is kept by the graph; the panel draws it at its next paint.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    // The painter on the 1x1 image only satisfies mh_SetGraph; what it draws there is thrown away.
    QPainter painter(&scratch);
    m_graph->mh_SetGraph(painter, SCR->Value);
    update();
}

void MorpherView::ResizeMe(int height)
{
    if (height < 10)
        return;
    resize(width(), height);
    // Grid heights below 10 are ignored; the filter panel gets at most 378 pixels, or whatever
    // remains right of it, so a view 900 wide gives it 271.
    const int grids = height - PickerA->grid()->y() - 10;
    if (grids < 10)
        return;
    PickerA->grid()->resize(PickerA->grid()->width(), grids);
    PickerB->grid()->resize(PickerB->grid()->width(), grids);
    GFT->fitWidth(std::min(FilterPanelWidth, width() - GFT->x()));
    GFT->ResizeMe(height);
}

void MorpherView::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    WindowHelpers::PaintBackground(g, width(), height());
    // The two frames drawn next enclose the graph, which mh_InitializeMe places at 10, 10 with
    // size 607 by 130.
    m_graph->mh_PaintGraph(g);
    g.setPen(QColor(0x606060));
    g.drawRect(6, 6, 614, 137);
    g.drawRect(8, 8, 610, 133);
    g.setPen(QColor(LabelColour));
    const QFont font = AppFont::make(QStringLiteral("Helvetica"), 11);
    g.setFont(font);
    for (const LedCheckBox *led : {ResetMBut, ResetDBut})
        g.drawText(led->x() + 26, led->y() + 10, QStringLiteral("Reset"));
}

void MorpherView::keyPressEvent(QKeyEvent *event)
{
    // Keys go to the piano input first; only keys it does not take reach the default handler.
    if (!KeyPianoInput::keyDown(event, false))
        QWidget::keyPressEvent(event);
}
