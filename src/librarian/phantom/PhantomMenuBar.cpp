/*
 * Builds the Phantom menu bar and runs its commands. The constructor fills File, Edit and MIDI in
 * that order. addItem names each action, sets its shortcut and connects it; addBankItems adds ten
 * bank items whose data is the bank, which item() uses to tell them apart. Each handler calls into
 * PhantomBanks, PhantomCommands or FileOperations and, through changed(), emits
 * bankContentsChanged when the command reports a change; Rename and Close only emit requests the
 * window answers.
 */
#include "librarian/phantom/PhantomMenuBar.h"

#include "files/FileOperations.h"
#include "librarian/phantom/core/PhantomBanks.h"
#include "librarian/phantom/core/PhantomCommands.h"
#include "transfer/BankTransmitWindow.h"
#include "ui/MenuShortcut.h"
#include "ui/SingleWindow.h"

namespace {

// Banks below UserBanks are labelled U, the rest F.
constexpr int InstrumentBanks = 10;
constexpr int UserBanks = 5;

// "U0: 000-099" … "F9: 900-999".
QString bankRange(int bank)
{
    // Bank 7 gives "F7: 700-799" and bank 0 gives "U0: 000-099"; both numbers are padded to three
    // digits.
    return QStringLiteral("%1%2: %3-%4")
        .arg(bank < UserBanks ? QLatin1Char('U') : QLatin1Char('F'))
        .arg(bank)
        .arg(bank * 100, 3, 10, QLatin1Char('0'))
        .arg(bank * 100 + 99, 3, 10, QLatin1Char('0'));
}

bool saveShownBankAs(int bank)
{
    return FileOperations::Save_Phantom_Bank_As(bank, QString());
}

}

PhantomMenuBar *PhantomMenuBar::instance()
{
    // The window takes the bar as its child; the reset of module state ends a bar left alone.
    static SingleWindow<PhantomMenuBar> bar(SingleWindow<PhantomMenuBar>::Hide);
    return bar.get();
}

PhantomMenuBar::PhantomMenuBar()
{
    Untitled1();
    Untitled2();
    Untitled3();
}

QAction *PhantomMenuBar::item(const QString &name, int index) const
{
    // findChildren also searches submenus. With index -1 the first action of that name is
    // returned, otherwise the one whose data is that bank, e.g. item("MIDIDumpBanktoBank", 7).
    for (QAction *action : findChildren<QAction *>(name))
        if (index < 0 || action->data() == QVariant(index))
            return action;
    return nullptr;
}

QAction *PhantomMenuBar::addItem(QMenu *menu, const char *name, const QString &text, const char *shortcut,
                          const std::function<void()> &action)
{
    QAction *added = menu->addAction(text);
    added->setObjectName(QString::fromLatin1(name));
    added->setShortcut(MenuShortcut(QString::fromLatin1(shortcut)));
    // The bar is the connection's context, so the action stops reaching the lambda once the bar is
    // gone.
    connect(added, &QAction::triggered, this, action);
    return added;
}

void PhantomMenuBar::addBankItems(QMenu *menu, const char *name, const QString &text, const char *separator,
                           void (PhantomMenuBar::*action)(int))
{
    for (int bank = 0; bank < InstrumentBanks; ++bank) {
        // A named separator before bank 5 splits the U banks from the F banks.
        if (bank == UserBanks)
            menu->addSeparator()->setObjectName(QString::fromLatin1(separator));
        // The member pointer and the bank are captured, so each bank's lambda calls the shared
        // handler with its own number.
        addItem(menu, name, text + bankRange(bank), "", [this, action, bank] { (this->*action)(bank); })
            ->setData(bank);
    }
}

void PhantomMenuBar::Untitled1()
{
    QMenu *file = addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    file->menuAction()->setObjectName(QStringLiteral("FileMenu"));
    addItem(file, "FileLoadBankData", QStringLiteral("Load Zevivav~6 Bank Data"), "Cmd+L",
            [this] { _FileLoadBankData_Action(); });
    addItem(file, "FileSaveAs", QStringLiteral("Save As"), "Cmd+S", [this] { _FileSaveAs_Action(); });

    QMenu *loadFrom = file->addMenu(QStringLiteral("Load From"));
    loadFrom->setObjectName(QStringLiteral("FileLoadFrom"));
    loadFrom->menuAction()->setObjectName(QStringLiteral("FileLoadFrom"));
    addBankItems(loadFrom, "LoadFromProgramBank", QStringLiteral("Program Bank "), "UntitledMenu1",
                 &PhantomMenuBar::_LoadFromProgramBank_Action);
    loadFrom->addSeparator()->setObjectName(QStringLiteral("UntitledSeparator1"));
    addItem(loadFrom, "LoadFromGeneticsTopOffSpring", QStringLiteral("Genetics Top OffSpring"), "Cmd+G",
            [this] { _LoadFromGeneticsTopOffSpring_Action(); });

    file->addSeparator()->setObjectName(QStringLiteral("UntitledMenu0"));
    addItem(file, "FileClose", QStringLiteral("Close"), "Cmd+W", [this] { _FileClose_Action(); });
}

void PhantomMenuBar::Untitled2()
{
    QMenu *edit = addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    edit->menuAction()->setObjectName(QStringLiteral("EditMenu"));
    addItem(edit, "EditCopyX", QStringLiteral("Copy Program"), "Cmd+C", [this] { _EditCopyX_Action(); });
    addItem(edit, "EditPaste", QStringLiteral("Paste Program"), "Cmd+V", [this] { _EditPaste_Action(); });
    addItem(edit, "EditRename", QStringLiteral("Rename"), "Cmd+N", [this] { _EditRename_Action(); });
    edit->addSeparator()->setObjectName(QStringLiteral("UntitledSeparator"));
    addItem(edit, "EditInsterInitialProgram", QStringLiteral("Insert Initial Program"), "Cmd+I",
            [this] { _EditInsterInitialProgram_Action(); });
    addItem(edit, "EditClearBank", QStringLiteral("Remove Bank"), "Cmd+Shift+Option+R",
            [this] { _EditClearBank_Action(); });
}

void PhantomMenuBar::Untitled3()
{
    QMenu *midi = addMenu(QStringLiteral("MIDI"));
    midi->setObjectName(QStringLiteral("MIDIMenu"));
    midi->menuAction()->setObjectName(QStringLiteral("MIDIMenu"));
    addBankItems(midi, "MIDIDumpBanktoBank", QStringLiteral("Dump Bank to Bank "), "UntitledSeparator0",
                 &PhantomMenuBar::_MIDIDumpBanktoBank_Action);
}

void PhantomMenuBar::changed(bool changedBank)
{
    // Commands that changed nothing emit no signal, so the lists are not redrawn.
    if (changedBank)
        emit bankContentsChanged();
}

void PhantomMenuBar::_FileLoadBankData_Action()
{
    // When replacing the shown bank is refused, nothing is loaded.
    if (!PhantomBanks::MayReplaceShownBank())
        return;
    changed(FileOperations::Load_Bank_Phantom_As(PhantomBanks::ShownBank, QString()));
}

void PhantomMenuBar::_FileSaveAs_Action()
{
    // Even a save that did not reach the disk may have filled empty slots.
    saveShownBankAs(PhantomBanks::ShownBank);
    changed(true);
}

void PhantomMenuBar::_LoadFromProgramBank_Action(int index)
{
    // saveShownBankAs is passed as the save step LoadFromProgramBank may call; the lists refresh
    // only when it reports a change.
    changed(PhantomCommands::LoadFromProgramBank(index, saveShownBankAs));
}

void PhantomMenuBar::_LoadFromGeneticsTopOffSpring_Action()
{
    changed(PhantomCommands::LoadTopOffspring());
}

void PhantomMenuBar::_FileClose_Action()
{
    emit closeRequested();
}

void PhantomMenuBar::_EditCopyX_Action()
{
    // Without a selectedSlots callback an empty list is passed.
    PhantomCommands::mnuCopy(selectedSlots ? selectedSlots() : QList<int>());
}

void PhantomMenuBar::_EditPaste_Action()
{
    changed(PhantomCommands::mnuPaste());
}

void PhantomMenuBar::_EditRename_Action()
{
    // The window opens its rename dialog only when mnuRename returns true.
    if (PhantomCommands::mnuRename())
        emit renameRequested();
}

void PhantomMenuBar::_EditInsterInitialProgram_Action()
{
    changed(PhantomCommands::InsertInitialProgram());
}

void PhantomMenuBar::_EditClearBank_Action()
{
    changed(PhantomCommands::RemoveBank());
}

void PhantomMenuBar::_MIDIDumpBanktoBank_Action(int index)
{
    // The transmit window is shown only when DumpBankToBank reports success.
    if (PhantomCommands::DumpBankToBank(index))
        BankTransmitWindow::ShowMe();
}
