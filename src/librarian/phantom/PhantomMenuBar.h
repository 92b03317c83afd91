#pragma once

#include <QList>
#include <QMenuBar>

#include <functional>

class QMenu;
template <class Window> class SingleWindow;

// The Phantom window's menu bar: File, Edit and MIDI, built once per run.
// Each item's object name is its name; items that share a name (the ten
// "Load From" banks and the ten "Dump Bank to Bank" banks) carry their
// instrument bank as their data. The bar runs the commands on the shown bank
// itself and tells the window what it has to do.
class PhantomMenuBar : public QMenuBar {
    Q_OBJECT

public:
    static PhantomMenuBar *instance();

    // The program list's selected slots for Copy Program; without it the
    // current slot is copied.
    std::function<QList<int>()> selectedSlots;

    // The item of that name (and instrument bank, for the shared names), or nullptr.
    QAction *item(const QString &name, int index = -1) const;

    void _FileLoadBankData_Action();
    void _FileSaveAs_Action();
    void _LoadFromProgramBank_Action(int index);
    void _LoadFromGeneticsTopOffSpring_Action();
    void _FileClose_Action();
    void _EditCopyX_Action();
    void _EditPaste_Action();
    void _EditRename_Action();
    void _EditInsterInitialProgram_Action();
    void _EditClearBank_Action();
    void _MIDIDumpBanktoBank_Action(int index);

signals:
    // A command changed the shown bank's slots, the bank list or a path.
    void bankContentsChanged();
    // Rename: the window opens the rename dialog for the current slot.
    void renameRequested();
    // Close: the window hides.
    void closeRequested();

private:
    friend class SingleWindow<PhantomMenuBar>;
    PhantomMenuBar();

    void Untitled1();
    void Untitled2();
    void Untitled3();

    QAction *addItem(QMenu *menu, const char *name, const QString &text, const char *shortcut,
                     const std::function<void()> &action);
    void addBankItems(QMenu *menu, const char *name, const QString &text, const char *separator,
                      void (PhantomMenuBar::*action)(int));
    // Runs a command and tells the window when it changed the bank.
    void changed(bool changedBank);
};
