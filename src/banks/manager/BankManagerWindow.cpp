/*
 * Builds the bank manager window: a dark surface of fixed layout holding the bank list, the
 * library list, bank and command buttons, two option boxes and a column of 26 category labels with
 * counts. One hidden-by-default instance is reached through the static accessors. Actions go to
 * the BankManager singleton. The window refills and rewrites its lists on the manager's signals
 * and on file and MIDI events. Menu choices run commands looked up by lowercase name in
 * m_commands.
 */
#include "banks/manager/BankManagerWindow.h"

#include "app/core/SharedState.h"
#include "banks/manager/BankManagerMenuBar.h"
#include "banks/manager/ManagerLabel.h"
#include "banks/manager/ManagerList.h"
#include "banks/manager/WriteStatusWindow.h"
#include "banks/manager/core/BankManager.h"
#include "controls/ArrowButton.h"
#include "controls/LedCheckBoxes.h"
#include "controls/PanelButton.h"
#include "files/FileOperations.h"
#include "files/core/FileEvents.h"
#include "files/core/FileTypes.h"
#include "files/core/ProgramLibrary.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/MidiEvents.h"
#include "model/AppGlobals.h"
#include "model/ParameterTable.h"
#include "ui/AppFont.h"
#include "ui/KeyPianoInput.h"
#include "ui/Pictures.h"
#include "ui/SingleWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

SingleWindow<BankManagerWindow> &single()
{
    // Created on first use with the Hide flag, so reaching the instance does not show it.
    static SingleWindow<BankManagerWindow> window(SingleWindow<BankManagerWindow>::Hide);
    return window;
}

BankManager &core()
{
    return BankManager::instance();
}

constexpr int ListTop = 68;
constexpr int BottomMargin = 20;
constexpr int CountBand = 16;

// Labels stand 20 pixels apart, except label 4 at 152. For example, label 3 is at 133 and label 5
// at 173.
int nameTop(int i)
{
    return i == 4 ? 152 : 73 + 20 * i;
}

// The first three counts sit 2 pixels lower than the later ones. For example, count 2 is at 115
// and count 3 at 133.
int countTop(int i)
{
    return i < 3 ? 75 + 20 * i : 73 + 20 * i;
}

void setFontSize(QWidget *widget, int size, bool bold = false)
{
    widget->setFont(AppFont::systemFont(size, bold));
}

PanelButton *button(QWidget *parent, int index, const QRect &place, const QString &caption, const QString &help = {})
{
    auto *created = new PanelButton(parent, index);
    created->setBounds(place.x(), place.y(), place.width(), place.height());
    created->setToolTip(help);
    // The caption is applied when the button asks for it through OpenMe.
    QObject::connect(created, &PanelButton::OpenMe, created, [created, caption] {
        created->SetMe(QString(), 9999, 202);
        created->SetCaption(caption);
    });
    return created;
}

}

BankManagerWindow *BankManagerWindow::instance()
{
    return single().get();
}

BankManagerWindow *BankManagerWindow::existing()
{
    return single().existing();
}

void BankManagerWindow::showInFront()
{
    single().showInFront();
}

void BankManagerWindow::destroy()
{
    single().destroy();
}

// Reports 1 only when the window already exists, without creating it.
int SharedState::Win_Lib()
{
    return single().existing() ? 1 : 0;
}

BankManagerWindow::BankManagerWindow()
{
    setObjectName(QStringLiteral("BankManagerWindow"));
    setWindowTitle(QStringLiteral("Zevivav~6 Bank Manager"));
    BankManagerMenuBar::build(menuBar(), [this](const QString &name) { choose(name); });
    menuBar()->setVisible(true);
    // The controls are placed on a 1000 x 620 surface; the menu bar sits above it.
    const int menuHeight = menuBar()->sizeHint().height();
    resize(1000, 620 + menuHeight);
    setMinimumSize(400, 200 + menuHeight);
    setMaximumSize(1000, 620 + menuHeight);
    Surface = new QWidget(this);
    Surface->setObjectName(QStringLiteral("Surface"));
    Surface->setAutoFillBackground(true);
    QPalette look = Surface->palette();
    look.setColor(QPalette::Window, QColor::fromRgb(0x282828));
    Surface->setPalette(look);
    // The filter paints the category bands, picks move targets on presses and relayouts on resize.
    Surface->installEventFilter(this);
    setCentralWidget(Surface);
    CreateControls();
    AddMenuHandlers();
    connectCore();
    // Opened after connectCore, so signals the manager emits while opening already reach the
    // window.
    core().Event_Open();
    for (int i = 0; i < ProgramLibrary::ShownCategoryCount; ++i)
        CatN[i]->setText(ProgramLibrary::CategoryTitles[i]);
    // Overrides the first category's title after the loop.
    CatN[0]->setText(QStringLiteral("Library (Not Assigned)"));
    for (int i = 0; i < ProgramLibrary::ShownCategoryCount; ++i)
        showCount(i);
    // Needs the category labels and counts, so it runs after CreateControls.
    fillLibraryList(ProgramLibrary::ShownCategory);
    ResizeMe();
}

void BankManagerWindow::CreateControls()
{
    createLists();
    createButtons();
    createCategoryColumn();
}

void BankManagerWindow::createLists()
{
    // The 18-pixel height is temporary, and ResizeMe fits it to its rows.
    LbGrid = new ManagerList({QStringLiteral("No."), QStringLiteral("Program"), QString()}, {50, 200, 0}, Surface);
    LbGrid->setObjectName(QStringLiteral("LbGrid"));
    LbGrid->setGeometry(731, ListTop, 249, 18);
    LbGrid->acceptedExtension = FileTypes::Library().extension;
    PrGrid = new ManagerList({QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category"), QString()},
                             {60, 200, 200, 0}, Surface);
    PrGrid->setObjectName(QStringLiteral("PrGrid"));
    PrGrid->setGeometry(6, ListTop, 398, 484);
    PrGrid->setBlackOnlyAtSelectionIndex(true);
    PrGrid->acceptedExtension = FileTypes::ProgramBank().extension;

    // Both lists report a press to the same manager call.
    PrGrid->pressed = LbGrid->pressed = [] { core().listPressed(); };
    PrGrid->dragTag = [](int) { return core().PrGrid_DragRow(); };
    LbGrid->dragTag = [](int row) { return core().LbGrid_DragRow(row); };
    PrGrid->tagDropped = [](const QString &tag) { core().PrGrid_DropObject(tag); };
    LbGrid->tagDropped = [](const QString &tag) { core().LbGrid_DropObject(tag); };
    PrGrid->fileDropped = [](const QString &path) {
        FileOperations::Drop_File(path, QStringLiteral("BankData"), core().Cur_Bank);
    };
    LbGrid->fileDropped = [](const QString &path) { FileOperations::Drop_File(path, QStringLiteral("Library"), 0); };
    PrGrid->contextClicked = [](const QPoint &at) {
        core().runBankMenu(CurrentProgram::PopMenu(core().bankMenuItems(), at.x(), at.y()));
    };
    LbGrid->contextClicked = [](const QPoint &at) {
        core().runLibraryMenu(CurrentProgram::PopMenu(BankManager::libraryMenuItems(), at.x(), at.y()));
    };
    // The selection is always stored, but the manager is told of a change only outside NoEcho and
    // with a selected row, so refills stay silent.
    connect(PrGrid, &QTreeWidget::itemSelectionChanged, this, [this] {
        core().setBankSelection(PrGrid->selectedRows(), PrGrid->selectionIndex());
        if (!AppGlobals::NoEcho && PrGrid->selectionIndex() >= 0)
            core().Change_BankSelection(PrGrid->selectionIndex());
    });
    connect(LbGrid, &QTreeWidget::itemSelectionChanged, this, [this] {
        core().setLibrarySelection(LbGrid->selectedRows(), LbGrid->selectionIndex());
        if (!AppGlobals::NoEcho && LbGrid->selectionIndex() >= 0)
            core().Change_LibSelection(LbGrid->selectionIndex());
    });
    connect(PrGrid, &QTreeWidget::itemDoubleClicked, this, [] { core().RenameB(); });
    connect(LbGrid, &QTreeWidget::itemDoubleClicked, this, [] { core().RenameL(); });
}

void BankManagerWindow::createButtons()
{
    SSCommand1 = new QPushButton(QStringLiteral(" "), Surface);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand1->setIcon(QIcon(Pictures::ArrowRedLeft()));
    SSCommand1->setGeometry(695, 75, 30, 14);
    SSCommand1->setFocusPolicy(Qt::NoFocus);
    // The red arrow moves with code 2, and the two big arrows use 0 and 1.
    connect(SSCommand1, &QPushButton::clicked, this, [] { core().Move(2); });

    for (int i = 0; i < 10; ++i) {
        // Ten bank buttons 40 pixels apart. For example, button 3 starts at x 126.
        ButB[i] = button(Surface, i, QRect(6 + 40 * i, 46, 38, 18), ParameterTable::Get_Bank_Name_sp(i));
        connect(ButB[i], &PanelButton::Changed, this, [i] { core().ButB_Changed(i); });
    }
    // Keyed by the PushBB index, which is also passed to the button and to PushBB_Changed.
    const std::map<int, std::pair<QRect, QString>> bar = {
        {0, {QRect(489, 3, 160, 18), QStringLiteral("ADD CURRENT PROGRAM")}},
        {1, {QRect(6, 3, 74, 18), QStringLiteral("LOAD")}},
        {2, {QRect(84, 3, 74, 18), QStringLiteral("SAVE")}},
        {3, {QRect(162, 3, 74, 18), QStringLiteral("RECEIVE")}},
        {5, {QRect(751, 2, 56, 18), QStringLiteral("LOAD")}},
        {6, {QRect(811, 2, 56, 18), QStringLiteral("SAVE")}},
        {7, {QRect(691, 2, 56, 18), QStringLiteral("NEW")}},
        {8, {QRect(871, 2, 56, 18), QStringLiteral("IMPORT")}},
    };
    for (const auto &[member, placed] : bar) {
        PushBB[member] = button(Surface, member, placed.first, placed.second);
        connect(PushBB[member], &PanelButton::Changed, this, [this, member] { PushBB_Changed(member); });
    }
    PushTRN = button(Surface, 0, QRect(240, 3, 74, 18), QStringLiteral("TRANSMIT"));
    PushEdB = button(Surface, 0, QRect(330, 3, 74, 18), QStringLiteral("EDIT"),
                     QStringLiteral("Edit Program from the Bank"));
    PushEdL = button(Surface, 0, QRect(931, 2, 56, 18), QStringLiteral("EDIT"),
                     QStringLiteral("Edit Program from Library"));
    connect(PushTRN, &PanelButton::Changed, this, [this] { choose(QStringLiteral("mnuTR")); });
    // The two edit buttons use PushBB_Changed with -1 for the bank and -2 for the library.
    connect(PushEdB, &PanelButton::Changed, this, [this] { PushBB_Changed(-1); });
    connect(PushEdL, &PanelButton::Changed, this, [this] { PushBB_Changed(-2); });

    BankCap = new QLabel(QStringLiteral("Banks:"), Surface);
    BankCap->setGeometry(7, 26, 69, 15);
    BankCap->setStyleSheet(QStringLiteral("color: #FFFFFF"));
    setFontSize(BankCap, 13);

    const auto check = [this](const QRect &place, const QString &caption, const QString &help, bool *value) {
        auto *box = new CaptionedLedCheckBox(Surface);
        box->setGeometry(place);
        box->setToolTip(help);
        box->fcolor = 0xFFFFFF;
        connect(box, &CaptionedLedCheckBox::OpenMe, box, [box, caption] {
            box->Caption = caption;
            box->tSize = 10;
            box->update();
        });
        // A click writes the box's value straight into the manager's flag through the pointer.
        connect(box, &CaptionedLedCheckBox::Clicked, box, [box, value] { *value = box->Value; });
        return box;
    };
    AutoBLD = check(QRect(162, 26, 130, 14), QStringLiteral("Use Loaded Data"),
                    QStringLiteral("If enabled, selected programs in the bank will be automatically sent to Zevivav 6 "
                                   "edit buffer instead of changing programs in the bank."),
                    &core().AutoBLD);
    AutoLAA = check(QRect(751, 26, 116, 16), QStringLiteral("Auto Audition"),
                    QStringLiteral("If enabled, selected library programs will be sent to automatically to Zevivav 6 "
                                   "edit buffer, "),
                    &core().AutoLAA);
    // Both flags start off, whatever the boxes were built with.
    core().AutoBLD = core().AutoLAA = false;

    CatArr = new QLabel(Surface);
    CatArr->setPixmap(Pictures::libarr());
    CatArr->setGeometry(463, 75, 12, 12);

    for (int i = 0; i < 2; ++i) {
        ArrowB[i] = new ArrowButton(Surface);
        // The upper arrow faces 1 and moves with code 0, and the lower one faces 0 and moves with
        // code 1.
        ArrowB[i]->Facing = i == 0 ? 1 : 0;
        ArrowB[i]->setGeometry(420, i == 0 ? 94 : 256, 34, 140);
        connect(ArrowB[i], &ArrowButton::Action, this, [i] { core().Move(i); });
    }
}

void BankManagerWindow::createCategoryColumn()
{
    // All 26 labels are made, but the constructor titles and counts only the first
    // ShownCategoryCount.
    for (int i = 0; i < 26; ++i) {
        CatN[i] = new ManagerLabel(i, Surface);
        CatN[i]->setText(QStringLiteral("-"));
        CatN[i]->setGeometry(477, nameTop(i), 170, 17);
        CatN[i]->setTextColour(0xFFFFFF);
        CatN[i]->hoverColour = true;
        setFontSize(CatN[i], i == 0 ? 13 : 12, i == 0);
        // Pressing a name shows that category. Pressing a count sets the move target.
        CatN[i]->pressed = [this, i] { SelectCurCat(i); };
        CatN[i]->tagDropped = [i](const QString &tag) { core().CatN_DropObject(tag, i); };

        CatNu[i] = new ManagerLabel(i, Surface);
        CatNu[i]->setText(QStringLiteral("-"));
        CatNu[i]->setGeometry(656, countTop(i), 34, 13);
        CatNu[i]->setAlignment(Qt::AlignCenter);
        CatNu[i]->setTextColour(0xFFFFFF);
        setFontSize(CatNu[i], 11);
        CatNu[i]->pressed = [i] { core().setMoveTarget(i); };
    }
    StatusText = new QLabel(QStringLiteral("-"), Surface);
    StatusText->setGeometry(27, 600, 320, 13);
    StatusText->setAlignment(Qt::AlignCenter);
    // Blue was chosen for a light window; on the dark surface the label takes the look's text colour.
    setFontSize(StatusText, 10);
}

void BankManagerWindow::connectCore()
{
    BankManager &manager = core();
    connect(&manager, &BankManager::bankListed, this, &BankManagerWindow::fillBankList);
    connect(&manager, &BankManager::bankRowSelected, this, [this](int row) { PrGrid->selectRow(row); });
    connect(&manager, &BankManager::listsEnabledChanged, this, [this](bool enabled) {
        PrGrid->setEnabled(enabled);
        LbGrid->setEnabled(enabled);
    });
    connect(&manager, &BankManager::libraryListVisible, LbGrid, &QWidget::setVisible);
    connect(&manager, &BankManager::libraryScrolledToTop, LbGrid, &QTreeWidget::scrollToTop);
    connect(&manager, &BankManager::librarySelectAll, LbGrid, &QTreeWidget::selectAll);
    // Lines the red arrow up with the target category's count.
    connect(&manager, &BankManager::moveTargetChanged, this,
            [this](int category) { SSCommand1->move(SSCommand1->x(), CatNu[category]->y()); });
    connect(&manager, &BankManager::pasteEnabled, this, [this] {
        menuItem(QStringLiteral("BankPaste"))->setEnabled(true);
        menuItem(QStringLiteral("mnuLPaste"))->setEnabled(true);
    });
    // The status text goes to the write-status window got for this window.
    connect(&manager, &BankManager::statusText, this, [this](const QString &text) { WriteStatusWindow::get(this)->StatusText->setText(text); });
    connect(&manager, &BankManager::statusClosed, this, [] {
        if (WriteStatusWindow *window = WriteStatusWindow::current())
            window->close();
    });
    FileEvents &files = FileEvents::instance();
    connect(&files, &FileEvents::libraryCategoryShown, this, &BankManagerWindow::fillLibraryList);
    connect(&files, &FileEvents::libraryCountChanged, this, &BankManagerWindow::showCount);
    connect(&files, &FileEvents::libraryImportStarted, LbGrid, &QWidget::hide);
    connect(&files, &FileEvents::libraryImportFinished, LbGrid, &QWidget::show);
    // Rows follow the store only for the bank this window shows.
    connect(&files, &FileEvents::bankChanged, this, [this](int bank) {
        // Skipped until the list has been filled.
        if (bank == core().Cur_Bank && PrGrid->topLevelItemCount() > 0)
            for (int row = 0; row < BankManager::BankRows; ++row)
                writeBankRow(row);
    });
    connect(&MidiEvents::instance(), &MidiEvents::bankSlotChanged, this, [this](int bank, int program) {
        if (bank == core().Cur_Bank)
            writeBankRow(program);
    });
}

void BankManagerWindow::fillBankList(int bank)
{
    {
        // Scoped so NoEcho covers only the refill and the menu captions are set afterwards.
        AppGlobals::NoEchoGuard guard;
        PrGrid->clear();
        for (int row = 0; row < BankManager::BankRows; ++row)
            PrGrid->addTopLevelItem(new QTreeWidgetItem);
        for (int row = 0; row < BankManager::BankRows; ++row)
            writeBankRow(row);
    }
    // Each pair names a menu item and its new caption for this bank.
    for (const auto &[name, caption] : BankManager::BankCaptions(bank))
        menuItem(name)->setText(caption);
}

void BankManagerWindow::writeBankRow(int row)
{
    // An out-of-range row or an empty slot writes nothing, and that row keeps its old text.
    const ProgramRef program =
        row >= 0 && row < BankManager::BankRows ? SharedState::BankPrograms[core().Cur_Bank][row] : nullptr;
    if (!program)
        return;
    // The last column holds the row number as text.
    PrGrid->setRow(row, {SharedState::FormatPrg(core().Cur_Bank, row), program->Name(), program->Category(),
                         QString::number(row)});
}

void BankManagerWindow::fillLibraryList(int category)
{
    AppGlobals::NoEchoGuard guard;
    LbGrid->clear();
    for (int position = 0; position < ProgramLibrary::LibraryCounts[category]; ++position) {
        // Numbers are padded to three digits from 1, so position 0 shows "001", and the third
        // column keeps the position.
        auto *item = new QTreeWidgetItem(
            {QStringLiteral("%1").arg(position + 1, 3, 10, QLatin1Char('0')),
             ProgramLibrary::LibraryPrograms[category][position]->Name(), QString::number(position)});
        LbGrid->addTopLevelItem(item);
    }
    // The shown category is bold at size 13, and the others are plain at 12.
    for (int i = 0; i < ProgramLibrary::ShownCategoryCount; ++i)
        setFontSize(CatN[i], i == category ? 13 : 12, i == category);
    // The arrow sits 4 pixels below the top of the shown category's label.
    CatArr->move(CatArr->x(), CatN[category]->y() + 4);
    showCount(category);
    ResizeMe();
}

void BankManagerWindow::showCount(int category)
{
    if (category >= 0 && category < ProgramLibrary::ShownCategoryCount)
        CatNu[category]->setText(ProgramLibrary::CounterText(category));
}

void BankManagerWindow::SelectCurCat(int category)
{
    core().SelectCurCat(category);
}

void BankManagerWindow::ResizeMe()
{
    const int bottom = Surface->height() - BottomMargin;
    PrGrid->resize(PrGrid->width(), std::max(0, bottom - PrGrid->y()));
    const int header = 24;
    const int rows = LbGrid->topLevelItemCount() * 18 + header;
    // The library list is 18 pixels per row plus a 24-pixel header, between 24 and the room left.
    // For example, with a 620-pixel surface, 10 rows give 204, and 40 rows are capped at 600 - 68
    // = 532.
    LbGrid->resize(LbGrid->width(), std::max(header, std::min(rows, bottom - LbGrid->y())));
}

QAction *BankManagerWindow::menuItem(const QString &name) const
{
    return BankManagerMenuBar::item(menuBar(), name);
}

void BankManagerWindow::choose(const QString &name)
{
    // Names are matched in lower case, and an unregistered name does nothing.
    if (const auto command = m_commands.value(name.toLower()))
        command();
}

void BankManagerWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Only activation changes reach the manager.
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        core().Event_Activate();
    else
        core().Event_Deactivate();
}

void BankManagerWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys go to the piano input first, and only keys it leaves go to the base window.
    if (!KeyPianoInput::keyDown(event, false))
        QMainWindow::keyPressEvent(event);
}

void BankManagerWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    ResizeMe();
}

bool BankManagerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Surface && event->type() == QEvent::Paint) {
        paintBands();
    } else if (watched == Surface && event->type() == QEvent::MouseButtonPress) {
        pickMoveTarget(static_cast<QMouseEvent *>(event)->position().toPoint());
    } else if (watched == Surface && event->type() == QEvent::Resize) {
        ResizeMe();
    }
    // Every event is handed to the base filter, so the surface still gets each event after these
    // steps.
    return QMainWindow::eventFilter(watched, event);
}

void BankManagerWindow::paintBands()
{
    QPainter painter(Surface);
    for (const ManagerLabel *label : CatN)
        painter.fillRect(label->x() - 6, label->y(), label->width() + 6, label->height(), QColor::fromRgb(0x4F4F4F));
}

void BankManagerWindow::pickMoveTarget(const QPoint &at)
{
    // Presses count only strictly inside the red arrow's horizontal span.
    if (at.x() <= SSCommand1->x() || at.x() >= SSCommand1->x() + SSCommand1->width())
        return;
    for (const ManagerLabel *count : CatNu) {
        // Each count owns a 16-pixel band below its top, and the first matching count wins. For
        // example, count 3 at 133 takes y 134 to 148.
        if (at.y() > count->y() && at.y() < count->y() + CountBand) {
            core().setMoveTarget(count->Index);
            return;
        }
    }
}
