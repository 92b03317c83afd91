/*
 * Lays out the sound mutator panel and routes its events to SoundMutatorModel and the shared
 * program stores. The four mode buttons call Generate, which reads both pickers' selections and,
 * on success, refills Kids from GeneratorOffspring. Selecting a kid, a kept entry or a parent row
 * auditions it. The arrow button keeps the last selected kid, and showNewEntries appends the new
 * rows to TopList. kdrow and torow hold the entries last selected in the two lists. Rows written
 * by code go in under NoEchoGuard, so the selection handlers ignore them.
 */
#include "soundtools/SoundMutatorView.h"

#include "app/core/SharedState.h"
#include "banks/manager/core/BankManager.h"
#include "banks/panels/ProgramListGrid.h"
#include "controls/ArrowButton.h"
#include "controls/PanelButton.h"
#include "controls/ScrollBars.h"
#include "midi/core/CurrentProgram.h"
#include "model/AppGlobals.h"
#include "performance/XYPad.h"
#include "soundtools/ExcludedParametersList.h"
#include "soundtools/OffspringList.h"
#include "soundtools/ProgramListPicker.h"
#include "soundtools/core/ProgramPickers.h"
#include "soundtools/core/SoundMutatorModel.h"
#include "ui/AppFont.h"
#include "ui/KeyPianoInput.h"
#include "ui/WindowHelpers.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>

using namespace SharedState;

namespace {

constexpr int RaiseChanged = 9999;
constexpr int SilverButton = 202;
constexpr QRgb LabelColour = 0xF7F7F7;
constexpr QRgb KidColour = 0xFFCC66;
constexpr QRgb TopColour = 0x00FFFF;
constexpr int ListTop = 291;
constexpr int ListsBottomGap = 20;
constexpr int ShortestHeight = 10;

// A silver command button whose click is raised to the panel.
PanelButton *panelButton(QWidget *panel, int index, const QRect &place, const QString &caption)
{
    // The index goes to the PanelButton. Mode buttons pass their mode number, and Clear passes 0.
    auto *button = new PanelButton(panel, index);
    button->setBounds(place.x(), place.y(), place.width(), place.height());
    button->setFocusPolicy(Qt::NoFocus);
    // The caption is captured by value because the button outlives this call.
    QObject::connect(button, &PanelButton::OpenMe, button, [button, caption] {
        button->SetMe(QString(), RaiseChanged, SilverButton);
        button->SetCaption(caption);
    });
    return button;
}

PictureScrollBar *listScroller(QWidget *panel, int left)
{
    // Each bar starts hidden with a range of 0-100 and a large step of 10. ResizeMe sets its
    // height, and OpenMe ties it to its list.
    auto *bar = new PictureScrollBar(panel);
    bar->setGeometry(left, ListTop, 16, 131);
    bar->Max = 100;
    bar->LargeChange = 10;
    bar->hide();
    return bar;
}

// The number in a list's column 0, counted from 0.
int entryOf(const OffspringList *list, int row)
{
    // The first three characters of column 0 are read as a number, minus one. For example, "07"
    // gives 6 and "012" gives 11. A cell that is not a number gives -1, which every caller
    // rejects.
    return list->cellText(row, 0).left(3).toInt() - 1;
}

}

SoundMutatorView::SoundMutatorView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SndMut"));
    resize(1147, 600);
    const QStringList modes {QStringLiteral("Mix"), QStringLiteral("Morph"), QStringLiteral("Mutate"),
                             QStringLiteral("Random")};
    const int modeLefts[] = {6, 109, 212, 315};
    for (int i = 0; i < modes.size(); ++i) {
        PanelButton *button = panelButton(this, i, QRect(modeLefts[i], 2, 100, 18), modes.at(i));
        // Mix, Morph, Mutate and Random pass modes 0 to 3.
        connect(button, &PanelButton::Changed, this, [this, i] { Generate(i); });
        ButGen.append(button);
    }
    AutoA = new QCheckBox(this);
    AutoA->setGeometry(422, 4, 15, 15);
    // Auto Audition starts ticked, so selections play at once.
    AutoA->setChecked(true);
    AutoA->setToolTip(QStringLiteral("Sends selected program to Zevivav 6 edit buffer for auditioning"));

    PickerM = new ProgramListPicker(this, ProgramListPicker::mommy(), ProgramPickers::MutatorButtons);
    PickerD = new ProgramListPicker(this, ProgramListPicker::daddy(), ProgramPickers::MutatorButtons);
    // One handler serves both pickers; the captured picker says which grid's lists to read.
    for (const ProgramListPicker *picker : {PickerM, PickerD})
        connect(picker->grid(), &ProgramListGrid::ValueChanged, this,
                [this, picker](int row) { parentPicked(picker, row); });

    Kids = new OffspringList(KidColour, this);
    Kids->setGeometry(4, ListTop, 210, 272);
    Kids->setAcceptDrops(false);
    // A press on either list sets the dragged count back to 0 before any drag starts.
    Kids->pressed = [] { CurrentProgram::DraggedProgramCount = 0; };
    Kids->dragTag = &SoundMutatorModel::dragKid;
    connect(Kids, &OffspringList::userSelected, this, &SoundMutatorView::Kids_Change);
    KidsLS = listScroller(this, 219);
    connect(Kids, &OffspringList::wheelScrolled, KidsLS, &PictureScrollBar::SetPosition);

    AButton = new ArrowButton(this);
    AButton->setGeometry(247, 318, 28, 84);
    AButton->Facing = 1;
    AButton->hide();
    connect(AButton, &ArrowButton::Action, this, &SoundMutatorView::AButton_Action);

    TopList = new OffspringList(TopColour, this);
    TopList->setGeometry(289, ListTop, 210, 272);
    // Four tags are accepted for a drop, but dropOnTop keeps programs only for the first three. A
    // drop of a kept entry onto its own list just empties the drag buffer.
    TopList->acceptedTags = {BankManager::BankPresetTag, BankManager::KidTag, BankManager::LibPanelTag,
                             BankManager::TopOffspringTag};
    TopList->pressed = [] { CurrentProgram::DraggedProgramCount = 0; };
    // The row the list passes is ignored; the drag uses torow, the entry last selected.
    TopList->dragTag = [this](int) { return SoundMutatorModel::dragTop(torow); };
    TopList->tagDropped = [this](const QString &tag) { TopList_DropObject(tag); };
    connect(TopList, &OffspringList::userSelected, this, &SoundMutatorView::TopList_Change);
    TopListLS = listScroller(this, 503);
    connect(TopList, &OffspringList::wheelScrolled, TopListLS, &PictureScrollBar::SetPosition);
    BUT_CT = panelButton(this, 0, QRect(448, 270, 49, 18), QStringLiteral("Clear"));
    BUT_CT->setToolTip(QStringLiteral("Clear Top Offspring"));
    connect(BUT_CT, &PanelButton::Changed, this, &SoundMutatorView::clearTop);

    GFT = new ExcludedParametersList(this);
    GFT->setGeometry(548, 0, 389, 556);
    PadC = new XYPad(this);
    PadC->setGeometry(1061, 70, 184, 370);
}

void SoundMutatorView::OpenMe()
{
    Loaded = true;
    GeneratorShown = 1;
    // Both pickers list bank 0 with no row selected.
    PickerM->showBank(0);
    PickerD->showBank(0);
    // The scrollbars are tied to their lists only here, so OpenMe must run before they are used.
    TopListLS->LSB = TopList;
    KidsLS->LSB = Kids;
}

void SoundMutatorView::ResizeMe(int height)
{
    // Heights below 10 are ignored entirely.
    if (height < ShortestHeight)
        return;
    resize(width(), height);
    // The lists fill the space below their top, less a 20 pixel gap. For example, a height of 600
    // gives 600 - 291 - 20 = 289.
    const int lists = height - Kids->y() - ListsBottomGap;
    if (lists < ShortestHeight)
        return;
    // All four widgets are resized together so each bar stays as tall as its list.
    for (QWidget *part : std::initializer_list<QWidget *> {Kids, KidsLS, TopList, TopListLS})
        part->resize(part->width(), lists);
    TopListLS->SetMax();
    KidsLS->SetMax();
    // The exclusions list gets its own height from its top at y = 0. For example, a height of 600
    // gives 580.
    const int exclusions = height - GFT->y() - ListsBottomGap;
    if (exclusions >= ShortestHeight)
        GFT->ResizeMe(exclusions);
}

void SoundMutatorView::Generate(int mode)
{
    int bankM = 0, programM = 0, bankD = 0, programD = 0;
    // An unselected picker reports false, and the model then tells the user and returns false.
    const bool mommy = PickerM->selected(bankM, programM);
    const bool daddy = PickerD->selected(bankD, programD);
    if (!SoundMutatorModel::Generate(GFT->GEN_OBJ, mode, mommy, bankM, programM, daddy, bankD, programD))
        return;
    {
        // The guard keeps userSelected from auditioning while Kids is refilled. A null kid gets an
        // empty name.
        AppGlobals::NoEchoGuard guard;
        Kids->clear();
        for (int i = 0; i < static_cast<int>(GeneratorOffspring.size()); ++i)
            Kids->appendRow(SoundMutatorModel::kidNumber(i), GeneratorOffspring[i] ? GeneratorOffspring[i]->Name() : QString());
    }
    // The list and the arrow button are shown only after a successful generation.
    Kids->show();
    Kids->setFocus();
    AButton->show();
    KidsLS->SetMax();
}

void SoundMutatorView::Kids_Change()
{
    const int row = Kids->selectedRow();
    if (AppGlobals::NoEcho || row < 0)
        return;
    // kdrow is stored even when it is out of range, so AButton_Action checks it again.
    kdrow = entryOf(Kids, row);
    if (kdrow >= 0 && kdrow < static_cast<int>(GeneratorOffspring.size()))
        SoundMutatorModel::audition(GeneratorOffspring[kdrow].get(), autoAudition());
}

void SoundMutatorView::parentPicked(const ProgramListPicker *picker, int row)
{
    const ProgramListGrid *grid = picker->grid();
    // A row is read only when both of the grid's lists reach it. An empty slot passes null to
    // audition, which then sends nothing.
    if (row < 0 || row >= grid->BN.size() || row >= grid->PR.size())
        return;
    const int bank = grid->BN.at(row);
    const int program = grid->PR.at(row);
    if (bank < 0 || bank >= BankRows || program < 0 || program >= ProgramsPerBank)
        return;
    SoundMutatorModel::audition(BankPrograms[bank][program].get(), autoAudition());
}

void SoundMutatorView::AddToTopOf(const Program &program)
{
    // The rows are re-listed only when a copy was actually added.
    if (SoundMutatorModel::AddToTopOf(program))
        showNewEntries();
}

void SoundMutatorView::showNewEntries()
{
    {
        AppGlobals::NoEchoGuard guard;
        // Rows are appended from the list's current count up to the store's count, so shown rows
        // are not added twice. For example, with 3 rows shown and KeptOffspringCount 5, rows "004"
        // and "005" are added.
        for (int entry = TopList->count(); entry < KeptOffspringCount; ++entry)
            TopList->appendRow(SoundMutatorModel::topNumber(entry), KeptOffspring[entry]->Name());
    }
    TopListLS->SetMax();
}

void SoundMutatorView::AButton_Action()
{
    // The kid kept is the one last selected, not the current row.
    if (kdrow >= 0 && kdrow < static_cast<int>(GeneratorOffspring.size()) && GeneratorOffspring[kdrow])
        AddToTopOf(*GeneratorOffspring[kdrow]);
}

void SoundMutatorView::clearTop()
{
    // The store's count is reset first, then the list is cleared under the guard so the lost
    // selection does not audition.
    SoundMutatorModel::clearTop();
    AppGlobals::NoEchoGuard guard;
    TopList->clear();
}

void SoundMutatorView::TopList_Change()
{
    const int row = TopList->selectedRow();
    if (AppGlobals::NoEcho || row < 0)
        return;
    torow = entryOf(TopList, row);
    // torow is stored even when it is out of range, but only an entry below KeptOffspringCount is
    // auditioned.
    if (torow >= 0 && torow < KeptOffspringCount)
        SoundMutatorModel::audition(KeptOffspring[torow].get(), autoAudition());
}

void SoundMutatorView::TopList_DropObject(const QString &tag)
{
    // Rows are appended only when the drop was accepted.
    if (SoundMutatorModel::dropOnTop(tag))
        showNewEntries();
}

bool SoundMutatorView::autoAudition() const
{
    return AutoA->isChecked();
}

void SoundMutatorView::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    WindowHelpers::PaintBackground(g, width(), height());
    g.setPen(QColor(LabelColour));
    const QFont font = AppFont::make(QStringLiteral("Helvetica"), 11);
    g.setFont(font);
    const auto label = [&g](const QWidget *under, const QString &text) {
        // Each label is drawn 8 pixels right of and 5 pixels above its widget's corner.
        g.drawText(under->x() + 8, under->y() - 5, text);
    };
    label(PickerM->grid(), QStringLiteral("Mommy"));
    label(PickerD->grid(), QStringLiteral("Daddy"));
    label(Kids, QStringLiteral("The Kids"));
    label(TopList, QStringLiteral("Top Offspring"));
    g.drawText(AutoA->x() + 23, AutoA->y() + 12, QStringLiteral("Auto Audition"));
}

void SoundMutatorView::keyPressEvent(QKeyEvent *event)
{
    // Keys that KeyPianoInput does not take get Qt's default handling.
    if (!KeyPianoInput::keyDown(event, false))
        QWidget::keyPressEvent(event);
}
