/*
 * Holds the bank manager's menus as one static table and hands it to the main window's builder and
 * item lookup, so the bar and the command names share one source. Each entry gives its kind, the
 * name of the menu it belongs to, its own name, caption and shortcut. An empty parent marks a
 * top-level menu. The table holds six such menus and one submenu, and item() finds actions by
 * name, where every name in the table is distinct.
 */
#include "banks/manager/BankManagerMenuBar.h"

namespace BankManagerMenuBar {

namespace {

using K = Kind;

// Columns are kind, parent name, own name, caption and shortcut, and one entry adds a role.
// Separators carry "-" as caption and still get a distinct name. The factory-preset submenu is
// itself the parent of five items. The menu captioned "File" is keyed UntitledMenu8 and the one
// captioned "&Bank" is keyed FileMenu, so items must name their menu by key, not caption.
const std::vector<Entry> entries = {
    // File menu (the Bank menu is named FileMenu: the names are lookup keys)
    {K::Menu, "", "UntitledMenu8", "File", ""},
    {K::Item, "UntitledMenu8", "FileLoadAllZoz208Data", "Load All Zevivav~6 Data", "Cmd+O"},
    {K::Item, "UntitledMenu8", "FileSaveAllZoz208Data", "Save All Zevivav~6 Data", "Cmd+S"},
    {K::Separator, "UntitledMenu8", "UntitledSeparator", "-", ""},
    {K::Item, "UntitledMenu8", "FileLoadSysexFile", "Load Sysex File", ""},
    {K::Item, "UntitledMenu8", "FileSaveAllBanksasSysexFile", "Save All Banks as Sysex File", ""},
    {K::Separator, "UntitledMenu8", "UntitledSeparator3", "-", ""},
    {K::Submenu, "UntitledMenu8", "FileLoadFactoryPresets", "Load Factory Preset Banks", ""},
    {K::Item, "FileLoadFactoryPresets", "Pro21stReleaseBankF1", "From Bank F-5", ""},
    {K::Item, "FileLoadFactoryPresets", "Pro21stReleaseBankF2", "From Bank F-6", ""},
    {K::Item, "FileLoadFactoryPresets", "Pro21stReleaseBankF3", "From Bank F-7", ""},
    {K::Item, "FileLoadFactoryPresets", "Pro21stReleaseBankF4", "From Bank F-8", ""},
    {K::Item, "FileLoadFactoryPresets", "Pro21stReleaseBankF5", "From Bank F-9", ""},
    {K::Item, "UntitledMenu8", "FileReplaceFactory", "Replace Factory F5...F9 banks", ""},
    {K::Separator, "UntitledMenu8", "UntitledSeparator0", "-", ""},
    {K::Item, "UntitledMenu8", "FileProgramBanks", "Program Banks", "Cmd+B"},
    {K::Item, "UntitledMenu8", "FilePhantomProgramBanks", "Phantom Program Banks", "Cmd+Shift+L"},
    {K::Separator, "UntitledMenu8", "UntitledSeparator1", "-", ""},
    {K::Item, "UntitledMenu8", "FileQuit", "Quit", ""},
    // Bank menu
    {K::Menu, "", "FileMenu", "&Bank", ""},
    {K::Item, "FileMenu", "BankCopy", "Copy", "Cmd+C"},
    {K::Item, "FileMenu", "BankPaste", "Paste", "Cmd+V"},
    {K::Item, "FileMenu", "BankRename", "Rename", "Cmd+N"},
    {K::Item, "FileMenu", "BankIniatializeProgram", "Iniatialize", "Cmd+I"},
    {K::Item, "FileMenu", "EditProgramFromBank", "Edit Program From Bank", "Cmd+E"},
    {K::Separator, "FileMenu", "UntitledMenu6", "-", ""},
    {K::Item, "FileMenu", "BankNewBank", "New Bank", ""},
    {K::Separator, "FileMenu", "UntitledMenu5", "-", ""},
    {K::Item, "FileMenu", "BankLoadUserBankData", "Load User Bank Data", "Cmd+Shift+O"},
    {K::Item, "FileMenu", "BankSaveUserBankDataAs", "Save User Bank Data As", "Cmd+Shift+S"},
    // Librarian menu
    {K::Menu, "", "LibrarianMenu", "Librarian", ""},
    {K::Item, "LibrarianMenu", "mnuLCopy", "Copy", "Cmd+Shift+Option+C"},
    {K::Item, "LibrarianMenu", "mnuLPaste", "Paste", "Cmd+Shift+Option+V"},
    {K::Item, "LibrarianMenu", "mnuLCut", "Cut", "Cmd+Shift+Option+X"},
    {K::Item, "LibrarianMenu", "mnuLDel", "Delete", "Cmd+Shift+Option+D"},
    {K::Item, "LibrarianMenu", "EditProgramFromLib", "Edit Program From Lib", "Cmd+Shift+Option+E"},
    {K::Item, "LibrarianMenu", "mnuLRen", "Rename Program", "Cmd+Shift+Option+N"},
    {K::Separator, "LibrarianMenu", "UntitledMenu3", "-", ""},
    {K::Item, "LibrarianMenu", "mnuNEWL", "New Library", ""},
    {K::Separator, "LibrarianMenu", "UntitledMenu2", "-", ""},
    {K::Item, "LibrarianMenu", "EditClearCategory", "Clear Category", ""},
    {K::Separator, "LibrarianMenu", "UntitledMenu1", "-", ""},
    {K::Item, "LibrarianMenu", "mnuLibLoad", "Load Zevivav~6 File", ""},
    {K::Item, "LibrarianMenu", "mnuLibSave", "Save Zevivav~6 File As", ""},
    {K::Item, "LibrarianMenu", "LibrarianLoadSingleProgram", "Load Single Program", ""},
    {K::Separator, "LibrarianMenu", "UntitledMenu0", "-", ""},
    {K::Item, "LibrarianMenu", "mnuLFUB", "Load From User Bank Data", ""},
    {K::Item, "LibrarianMenu", "mnuAFT", "Add From Top Offspring", ""},
    // MIDI menu
    {K::Menu, "", "MIDIMenu", "MIDI", ""},
    {K::Item, "MIDIMenu", "mnuRC", "Receive Current Bank", "Cmd+R"},
    {K::Item, "MIDIMenu", "mnuTR", "Transmit Current Bank", "Cmd+T"},
    {K::Separator, "MIDIMenu", "UntitledSeparator2", "-", ""},
    {K::Item, "MIDIMenu", "MIDIMidiSetup", "MIDI Setup", "Cmd+M"},
    {K::Item, "MIDIMenu", "MIDIGlobalSettings", "Global Settings", "Cmd+G"},
    // Options menu
    {K::Menu, "", "Options", "Options", ""},
    {K::Item, "Options", "OptionsGenetics", "Program Genetics", "Cmd+Shift+G"},
    {K::Separator, "Options", "UntitledSeparator4", "-", ""},
    {K::Item, "Options", "OptionsPiano", "Z-Evedi", "Cmd+P"},
    {K::Item, "Options", "OptionsXYPad", "X-Y Pad", "Cmd+Shift+P"},
    // Help menu
    {K::Menu, "", "HelpMenu", "Help", ""},
    {K::Item, "HelpMenu", "HelpZar2Help", "Zevivav 6 Help", ""},
    {K::Item, "HelpMenu", "FileAbout", "About", "", MainMenuBar::Role::ApplicationMenu},
    {K::Item, "HelpMenu", "HelpZoz208OSUpdate", "Updater", ""},
};

}

// Returns the same static table each time, so callers can read names and captions without a bar.
const std::vector<Entry> &table()
{
    return entries;
}

void build(QMenuBar *bar, const std::function<void(const QString &name)> &choose)
{
    // Each chosen item reaches `choose` with its table name, and the window matches it to a
    // command.
    MainMenuBar::buildFrom(bar, entries, choose);
}

QAction *item(QMenuBar *bar, const QString &name)
{
    // Finds the action by its name in the table.
    return MainMenuBar::item(bar, name);
}

}
