/*
 * Describes the whole menu bar as one flat table in which each entry names its parent, and builds
 * Qt menus from that table. Choosing an item sends its name to a registered handler and falls back
 * to the application command runner when no handler takes it. Handlers live in a function-local
 * hash keyed by lower-cased name, so addHandler and choose match names regardless of case.
 * followUndoCaptions keeps the Undo and Redo captions in step with the edit buffer's undo history.
 */
#include "editor/MainMenuBar.h"

#include "app/core/AppSteps.h"
#include "model/EditBufferUndo.h"
#include "ui/MenuShortcut.h"

#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace MainMenuBar {

namespace {

using K = Kind;

// Order matters: buildFrom records each menu and submenu as it meets it. Every entry other than a
// top-level menu must therefore come after the entry that creates its parent. Each name becomes
// the object name of its action and is the key passed to choose.
const std::vector<Entry> entries = {
    // File menu (Untitled0)
    {K::Menu, "", "FileMenu", "&File", ""},
    {K::Item, "FileMenu", "FileLoadAllZar2Data", "Load All Zevivav~6 Data", ""},
    {K::Item, "FileMenu", "FileSaveAllZar2Data", "Save All Zevivav~6 Data", ""},
    {K::Separator, "FileMenu", "UntitledSeparator5", "-", ""},
    {K::Item, "FileMenu", "FileLoadSysexFile", "Load Sysex File", ""},
    {K::Item, "FileMenu", "FileSaveAllDataasSysexfile", "Save All Data as Sysex file", ""},
    {K::Separator, "FileMenu", "UntitledSeparator8", "-", ""},
    {K::Item, "FileMenu", "ProgramLoadSingleProgram", "Load Single Program", "Cmd+0"},
    {K::Item, "FileMenu", "ProgramSaveSingleProgram", "Save Single Program", "Cmd+S"},
    {K::Separator, "FileMenu", "UntitledSeparator", "-", ""},
    {K::Submenu, "FileMenu", "FileLoadProgramBankTo", "Load Program Bank To", ""},
    {K::Item, "FileLoadProgramBankTo", "LoadProgramBankToProgramBankU1", "Program Bank U-0", ""},
    {K::Item, "FileLoadProgramBankTo", "LoadProgramBankToProgramBankU2", "Program Bank U-1", ""},
    {K::Item, "FileLoadProgramBankTo", "LoadProgramBankToProgramBankU3", "Program Bank U-2", ""},
    {K::Item, "FileLoadProgramBankTo", "LoadProgramBankToProgramBankU4", "Program Bank U-3", ""},
    {K::Item, "FileLoadProgramBankTo", "LoadProgramBankToProgramBankU5", "Program Bank U-4", ""},
    {K::Submenu, "FileMenu", "FileSaveProgramBank", "Save Program Bank", ""},
    {K::Item, "FileSaveProgramBank", "SaveProgramBankProgramBankU1", "Program Bank U1", ""},
    {K::Item, "FileSaveProgramBank", "SaveProgramBankProgramBankU2", "Program Bank U2", ""},
    {K::Item, "FileSaveProgramBank", "SaveProgramBankProgramBankU3", "Program Bank U3", ""},
    {K::Item, "FileSaveProgramBank", "SaveProgramBankProgramBankU4", "Program Bank U4", ""},
    {K::Item, "FileSaveProgramBank", "SaveProgramBankProgramBankU5", "Program Bank U5", ""},
    {K::Separator, "FileMenu", "UntitledSeparator3", "-", ""},
    {K::Item, "FileMenu", "FileProgramBanks", "Program Banks", "Cmd+B"},
    {K::Item, "FileMenu", "FileZoz208BankManagerLibrarian", "Zevivav~6 Bank Manager/Librarian", "Cmd+L"},
    {K::Item, "FileMenu", "FilePhantomBanks", "Phantom Program Banks", "Cmd+Shift+Option+L"},
    {K::Separator, "FileMenu", "UntitledSeparator12", "-", ""},
    {K::Item, "FileMenu", "FilePreferences", "Preferences", "Cmd+'", Role::ApplicationMenu},
    {K::Separator, "FileMenu", "UntitledSeparator4", "-", ""},
    {K::Item, "FileMenu", "FileQuit", "Quit", "Cmd+Q", Role::Quit},
    // Edit menu (Untitled1)
    {K::Menu, "", "EditMenu", "&Edit", ""},
    {K::Item, "EditMenu", "EditPasteProgram", "Paste Program", "Cmd+V"},
    {K::Item, "EditMenu", "EditCopyProgram", "Copy Program", "Cmd+C"},
    {K::Item, "EditMenu", "EditWriteProgram", "Write Program", "Cmd+W"},
    {K::Separator, "EditMenu", "UntitledSeparator6", "-", ""},
    {K::Item, "EditMenu", "EditUndo", "Undo", "Cmd+Z"},
    {K::Item, "EditMenu", "EditRedo", "Redo", "Cmd+Y"},
    {K::Separator, "EditMenu", "UntitledSeparator15", "-", ""},
    {K::Item, "EditMenu", "EditCopyArp", "Copy Arp", ""},
    {K::Item, "EditMenu", "EditPasteArp", "Paste Arp", ""},
    {K::Separator, "EditMenu", "UntitledSeparator10", "-", ""},
    {K::Item, "EditMenu", "EditCopySequencer", "Copy Sequencer", ""},
    {K::Item, "EditMenu", "EditPasteSequencer", "Paste Sequencer", ""},
    {K::Separator, "EditMenu", "UntitledSeparator7", "-", ""},
    {K::Item, "EditMenu", "EditRenameProgram", "Rename Program", "Cmd+N"},
    {K::Item, "EditMenu", "EditInitializeProgram", "Initialize Program", "Cmd+I"},
    // MIDI menu (Untitled3)
    {K::Menu, "", "MIDImnu", "MIDI", ""},
    {K::Item, "MIDImnu", "MIDIReceiveCurrentProgram", "Receive Current Program", "Cmd+R"},
    {K::Item, "MIDImnu", "MIDITransmitCurrentProgram", "Transmit Current Program", "Cmd+T"},
    {K::Separator, "MIDImnu", "UntitledMenu14", "-", ""},
    {K::Item, "MIDImnu", "meuMIDISet", "MIDI Setup", "Cmd+M"},
    {K::Item, "MIDImnu", "mueMainSet", "Global Settings", "Cmd+G"},
    {K::Separator, "MIDImnu", "UntitledMenu13", "-", ""},
    {K::Submenu, "MIDImnu", "MIDIReceiveBank", "Receive Bank", ""},
    {K::Item, "MIDIReceiveBank", "ReceiveBankProgramBankU1", "Program Bank U-0", ""},
    {K::Item, "MIDIReceiveBank", "ReceiveBankProgramBankU2", "Program Bank U-1", ""},
    {K::Item, "MIDIReceiveBank", "ReceiveBankProgramBankU3", "Program Bank U-2", ""},
    {K::Item, "MIDIReceiveBank", "ReceiveBankProgramBankU4", "Program Bank U-3", ""},
    {K::Item, "MIDIReceiveBank", "ReceiveBankProgramBankU5", "Program Bank U-4", ""},
    {K::Separator, "MIDIReceiveBank", "UntitledSeparator0", "-", ""},
    {K::Item, "MIDIReceiveBank", "ReceiveBankAllBanks", "All User Banks", ""},
    {K::Separator, "MIDIReceiveBank", "UntitledSeparator9", "-", ""},
    {K::Item, "MIDIReceiveBank", "ReceiveBankProgramBankF1", "Program Bank F-5", ""},
    {K::Item, "MIDIReceiveBank", "ReceiveBankProgramBankF2", "Program Bank F-6", ""},
    {K::Item, "MIDIReceiveBank", "ReceiveBankProgramBankF3", "Program Bank F-7", ""},
    {K::Item, "MIDIReceiveBank", "ReceiveBankProgramBankF4", "Program Bank F-8", ""},
    {K::Item, "MIDIReceiveBank", "ReceiveBankProgramBankF5", "Program Bank F-9", ""},
    {K::Submenu, "MIDImnu", "MIDITransmitBank", "Transmit Bank", ""},
    {K::Item, "MIDITransmitBank", "TransmitBankProgramBankU1", "Program Bank U-0", ""},
    {K::Item, "MIDITransmitBank", "TransmitBankProgramBankU2", "Program Bank U-1", ""},
    {K::Item, "MIDITransmitBank", "TransmitBankProgramBankU3", "Program Bank U-2", ""},
    {K::Item, "MIDITransmitBank", "TransmitBankProgramBankU4", "Program Bank U-3", ""},
    {K::Item, "MIDITransmitBank", "TransmitBankProgramBankU5", "Program Bank U-4", ""},
    {K::Separator, "MIDITransmitBank", "UntitledSeparator1", "-", ""},
    {K::Item, "MIDITransmitBank", "TransmitBankAllBanks", "All User Banks", ""},
    {K::Separator, "MIDITransmitBank", "UntitledSeparator13", "-", ""},
    {K::Item, "MIDITransmitBank", "TransmitBankProgramBankF5", "Program Bank F-5", ""},
    {K::Item, "MIDITransmitBank", "TransmitBankProgramBankF6", "Program Bank F-6", ""},
    {K::Item, "MIDITransmitBank", "TransmitBankProgramBankF7", "Program Bank F-7", ""},
    {K::Item, "MIDITransmitBank", "TransmitBankProgramBankF8", "Program Bank F-8", ""},
    {K::Item, "MIDITransmitBank", "TransmitBankProgramBankF9", "Program Bank F-9", ""},
    {K::Separator, "MIDITransmitBank", "UntitledSeparator14", "-", ""},
    {K::Item, "MIDITransmitBank", "TransmitBankAllFactoryBanksCategorized", "All Factory Presets (Categorized)", ""},
    // Parameters menu (Untitled4)
    {K::Menu, "", "ParametersMenu", "Parameters", ""},
    {K::Item, "ParametersMenu", "ParametersOscillators", "Voices", "Control+O"},
    {K::Item, "ParametersMenu", "ParametersSequencerA", "Sequencer", "Control+S"},
    {K::Separator, "ParametersMenu", "UntitledSeparator16", "-", ""},
    {K::Item, "ParametersMenu", "ParametersSequencerOnOff", "Sequencer On/Off", "F9"},
    {K::Item, "ParametersMenu", "ParametersArpAOnOff", "Arp On/Off", "F8"},
    // Snap Shots menu (Untitled5)
    {K::Menu, "", "SnapShotMenu", "Snap Shots", ""},
    {K::Item, "SnapShotMenu", "SnapShotAddSnapshot", "Add Snapshot", "Cmd+A"},
    {K::Item, "SnapShotMenu", "SnapShotViewSnapShots", "View Snap Shots", "Cmd+Shift+Option+A"},
    // Templates menu (Untitled6)
    {K::Menu, "", "TemplatesMenu", "Templates", ""},
    {K::Item, "TemplatesMenu", "FileSequencerTemplates", "Sequencer Templates", ""},
    {K::Item, "TemplatesMenu", "FileArpTemplates", "Arp Templates", ""},
    {K::Item, "TemplatesMenu", "FileFilterTemplates", "Filter Templates", ""},
    // Sound Generators menu (Untitled7)
    {K::Menu, "", "SoundGeneratorsMenu", "Sound Generators", ""},
    {K::Item, "SoundGeneratorsMenu", "OptionsProgramGenetics", "Program Genetics", "Cmd+Shift+G"},
    {K::Item, "SoundGeneratorsMenu", "OptionsMorpher", "Morpher", "Cmd+Shift+M"},
    {K::Separator, "SoundGeneratorsMenu", "UntitledSeparator11", "-", ""},
    {K::Item, "SoundGeneratorsMenu", "SoundGeneratorsPatchMaker", "Patch Maker", "Cmd+Shift+Control+P"},
    // Options menu (Untitled8)
    {K::Menu, "", "OptionMenu", "Options", ""},
    {K::Item, "OptionMenu", "DisplayFullScreen", "Full Screen (Esc Key to exit)", ""},
    {K::Separator, "OptionMenu", "UntitledSeparator2", "-", ""},
    {K::Item, "OptionMenu", "OptionsVPiano", "Z-Evedi", "Cmd+P"},
    {K::Item, "OptionMenu", "OptionsXYPad", "X-Y Pad", "Cmd+Shift+P"},
    // Help menu (Untitled9)
    {K::Menu, "", "HelpMenu", "Help", ""},
    {K::Item, "HelpMenu", "AppleAbout", "About", "", Role::ApplicationMenu},
    {K::Item, "HelpMenu", "HelpHelpOnLine", "Help On Line", ""},
};

QHash<QString, Command> &handlers()
{
    // One table, built on first use and shared by every bar built from this module.
    static QHash<QString, Command> table;
    return table;
}

QAction::MenuRole menuRole(const QString &name, Role role)
{
    switch (role) {
    case Role::Quit:
        return QAction::QuitRole;
    case Role::ApplicationMenu:
        // The name decides between about and preferences: a name ending in About gets the about
        // role, and any other name gets the preferences role.
        return name.endsWith(QLatin1String("About")) ? QAction::AboutRole : QAction::PreferencesRole;
    case Role::Ordinary:
        break;
    }
    // Ordinary items get NoRole, which stops Qt from moving an item into an application menu
    // because of its caption text.
    return QAction::NoRole;
}

}

const std::vector<Entry> &table()
{
    return entries;
}

void build(QMenuBar *bar)
{
    // Builds the standard table and routes every selection through choose.
    buildFrom(bar, entries, choose);
}

void buildFrom(QMenuBar *bar, const std::vector<Entry> &tree, const std::function<void(const QString &)> &chooser)
{
    // Maps each menu name to the QMenu built for it, for this build only. A lookup of a name not
    // yet seen returns null.
    QHash<QString, QMenu *> menus;
    for (const Entry &entry : tree) {
        const QString name = QString::fromLatin1(entry.name);
        const QString caption = QString::fromLatin1(entry.caption);
        // Top-level menus find no parent here and are added to the bar instead. All other kinds
        // use the parent found here.
        QMenu *parent = menus.value(QString::fromLatin1(entry.parent));
        QAction *action = nullptr;
        if (entry.kind == Kind::Menu || entry.kind == Kind::Submenu) {
            QMenu *menu = entry.kind == Kind::Menu ? bar->addMenu(caption) : parent->addMenu(caption);
            menu->setObjectName(name);
            menus.insert(name, menu);
            // The menu's own action takes the shared name and role below, like items and
            // separators do.
            action = menu->menuAction();
        } else if (entry.kind == Kind::Separator) {
            action = parent->addSeparator();
        } else {
            action = parent->addAction(caption);
            action->setShortcut(MenuShortcut(QString::fromLatin1(entry.shortcut)));
            // The lambda holds copies of the chooser and the name, so triggering the item calls
            // the chooser with that item's name. Using the bar as context ends the connection when
            // the bar is destroyed.
            QObject::connect(action, &QAction::triggered, bar, [chooser, name] { chooser(name); });
        }
        // From here, every item, separator and menu action can be found by name through item().
        action->setObjectName(name);
        action->setMenuRole(menuRole(name, entry.role));
    }
}

QAction *item(QMenuBar *bar, const QString &name)
{
    // A null bar gives null. Otherwise the search runs through the bar's menus and submenus and
    // returns the first action with that object name.
    return bar ? bar->findChild<QAction *>(name) : nullptr;
}

void addHandler(const QString &name, Command command)
{
    // The lower-cased key makes lookups ignore case. Adding a second handler under the same name
    // replaces the first.
    handlers().insert(name.toLower(), std::move(command));
}

void clearHandlers()
{
    // After clearing, every choice falls through to the application command runner.
    handlers().clear();
}

void choose(const QString &name)
{
    // An unknown name yields an empty Command. Only a handler that returns true stops the choice.
    // An empty command, or a handler that returns false, passes the name in its original case on
    // to runApplicationCommand.
    const Command command = handlers().value(name.toLower());
    if (command && command())
        return;
    AppSteps::runApplicationCommand(name);
}

void followUndoCaptions(QMenuBar *bar)
{
    // Without an undo history, nothing is connected and the captions keep their table text.
    UndoHistory *undo = EditBufferUndo::History.get();
    if (!undo)
        return;
    // QPointer becomes null once its action is deleted, so the callback skips items that are gone
    // instead of writing to freed objects.
    QPointer<QAction> undoItem = item(bar, QStringLiteral("EditUndo"));
    QPointer<QAction> redoItem = item(bar, QStringLiteral("EditRedo"));
    // This overwrites any earlier MenuTextsChanged callback, so only the bar passed last follows
    // the undo and redo texts.
    undo->MenuTextsChanged = [undo, undoItem, redoItem] {
        if (undoItem)
            undoItem->setText(undo->UndoText);
        if (redoItem)
            redoItem->setText(undo->RedoText);
    };
}

}
