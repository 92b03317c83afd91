#pragma once

#include "model/Program.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The bank manager's model: the bank it shows, the selections of its bank
// and library lists, and every operation of its buttons, menus, context
// menus and drops. It owns no programs; it works on the bank store, the
// library, the program clipboard and the drag buffer, and tells its window
// through its signals what to redraw.
class BankManager : public QObject {
    Q_OBJECT

public:
    static BankManager &instance();

    // Rows selected in a list, in row order, and the list's selection index
    // (its first selected row, -1 for none).
    struct Selection {
        QList<int> rows;
        int index = -1;
        bool valid(int rowCount) const { return index >= 0 && rowCount > 0 && !rows.isEmpty(); }
    };

    static constexpr int BankRows = 100;
    static constexpr int Capacity = 10001;   // clipboard, drag buffer and a library category

    int Cur_Bank = 0;       // the bank shown, 0-9
    int Cur_MoveTo = 0;     // target category of the library move
    bool BlockMe = false;   // the next activation keeps the lists
    bool AutoBLD = false;   // "Use Loaded Data"
    bool AutoLAA = false;   // "Auto Audition"
    bool Opened = false;    // the window was created: its library file was read
    bool ListsEnabled = false;
    int BankListRows = 0;   // 0 until the first fill, then 100
    Selection bank;
    Selection library;

    // Back to a window never created (tests).
    void reset();

    // The window's own events.
    void Event_Open();
    void Event_Activate();
    void Event_Deactivate();
    // Quit: the library's automatic file is written when the window was created.
    void Event_Close();

    // The bank label "U0" … "U4", "F5" … "F9".
    static QString BankTag(int bank);
    // The menu captions that follow the shown bank, by item name.
    static QList<std::pair<QString, QString>> BankCaptions(int bank);
    void Bank_DisplayAll();
    void ButB_Changed(int bankIndex);
    void setBankSelection(const QList<int> &rows, int index);
    void setLibrarySelection(const QList<int> &rows, int index);
    void Change_BankSelection(int row);
    void Change_LibSelection(int row);
    int libraryRows() const;

    // Library automatic file and renaming.
    static QString LibraryFilePath();
    void PreLoad_Lib();
    bool PreSave_Lib();
    void RenameB();
    void RenameL();
    void SelectCurCat(int category);

    // Transfers between bank, clipboard, library and categories.
    void mnuLCopyAction();
    void mnuLDelAction();
    void CopyFromBank();
    void PasteTo_Bank();
    void Drop_FromLibToBank();
    void MoveFromLibToBank();
    void MoveFromBankToLib();
    void MoveFromLibToLib();
    void CopyFromTopToLib();
    // The move buttons: 0 bank to library, 1 library to bank, 2 library to Cur_MoveTo.
    void Move(int button);
    void setMoveTarget(int category);
    QString String_CopyRange(bool full) const;
    QString String_ProgramRange(int bank1, int program1, int bank2, int program2) const;
    void pasteClipboardToLibrary();

    // Drags and drops; tags name the source of a drag.
    static const QString BankPresetTag;
    static const QString LibPanelTag;
    static const QString TopOffspringTag;
    static const QString KidTag;
    // The tag the drag carries, or empty when no drag may start.
    QString PrGrid_DragRow();
    QString LbGrid_DragRow(int row);
    void PrGrid_DropObject(const QString &tag);
    void LbGrid_DropObject(const QString &tag);
    void CatN_DropObject(const QString &tag, int category);
    // A mouse-down in either list empties the drag buffer.
    void listPressed();

    // Commands of the menu bar with rules of their own.
    void mnuLFUB();
    void BankNewBank();
    void BankIniatializeProgram();
    // The selected row of the shown bank into the edit buffer; false (after
    // asking for a row) when none is selected.
    bool EditProgramFromBank();
    void EditProgramFromLib();
    void EditClearCategory();
    void FileReplaceFactory();

    // Context menus: the texts, and the chosen item run.
    QStringList bankMenuItems() const;
    void runBankMenu(int item);
    static QStringList libraryMenuItems();
    void runLibraryMenu(int item);

    // What the window layer provides: the rename dialog, the bank save
    // dialog (true when the file was written), the bank transmit of the
    // categorized factory banks.
    std::function<void(const Program &program, int bankOrCategory, int index, bool library)> renameDialog;
    std::function<bool(int bank, const QString &suggestedName)> saveBankDialog;
    std::function<void()> transmitFactoryCategorized;

signals:
    // The bank list must be refilled with bank `bank` and the four bank
    // captions retitled.
    void bankListed(int bank);
    // The bank list's selection index is set without a selection event.
    void bankRowSelected(int row);
    void listsEnabledChanged(bool enabled);
    // The library list is hidden during a long add and shown again.
    void libraryListVisible(bool visible);
    void libraryScrolledToTop();
    void moveTargetChanged(int category);
    void pasteEnabled();
    // The transmit status window: shown with a text, or closed.
    void statusText(const QString &text);
    void statusClosed();
    // Every library row becomes selected.
    void librarySelectAll();

private:
    BankManager();

    bool bankRowSelectedNow() const { return bank.valid(BankListRows); }
    bool librarySelected() const { return library.valid(libraryRows()); }
    // The shown bank's row the single-slot commands act on, or -1 after
    // telling the user to select one.
    int destinationRow();
    ProgramRef bankProgram(int program) const;
    ProgramRef libraryProgram(int position) const;
    QString rowNumber(int row) const;
    // Writes the programs from row first on, at most to row 99, telling the
    // status window when `withStatus`.
    void writePrograms(const QList<ProgramRef> &programs, int first, bool withStatus);
    bool addToClipboard(const Program &program);
    // Adds a copy to the category (shown again when `display`); a program
    // without whole data is skipped. False only when the category is full.
    static bool addToCategory(const Program &program, int category, bool display);
    QList<ProgramRef> selectedLibraryPrograms() const;
    void moveLibrarySelection(int category);
};
