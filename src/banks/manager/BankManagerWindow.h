#pragma once

#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>
#include <map>

class ArrowButton;
class PanelButton;
class CaptionedLedCheckBox;
class ManagerLabel;
class ManagerList;
class QLabel;
class QPushButton;
template <class Window> class SingleWindow;

// The bank manager window: one bank of the instrument beside the program
// library and its 26 categories. It shows BankManager's state and forwards
// every gesture to it; closing it only hides it.
class BankManagerWindow : public QMainWindow {
    Q_OBJECT

public:
    // The window, created hidden when none exists (its library file is read then).
    static BankManagerWindow *instance();
    // The window, or nullptr when it was never created.
    static BankManagerWindow *existing();
    // Creates the window when needed and brings it to the front.
    static void showInFront();
    // Quit: destroys a hidden window.
    static void destroy();

    QWidget *Surface = nullptr;
    ManagerList *PrGrid = nullptr;
    ManagerList *LbGrid = nullptr;
    QPushButton *SSCommand1 = nullptr;
    std::array<PanelButton *, 10> ButB{};
    std::map<int, PanelButton *> PushBB;
    PanelButton *PushTRN = nullptr;
    PanelButton *PushEdL = nullptr;
    PanelButton *PushEdB = nullptr;
    QLabel *BankCap = nullptr;
    CaptionedLedCheckBox *AutoBLD = nullptr;
    CaptionedLedCheckBox *AutoLAA = nullptr;
    QLabel *CatArr = nullptr;
    std::array<ArrowButton *, 2> ArrowB{};
    std::array<ManagerLabel *, 26> CatN{};
    std::array<ManagerLabel *, 26> CatNu{};
    QLabel *StatusText = nullptr;

    // The menu bar's item of that name.
    QAction *menuItem(const QString &name) const;
    // Runs the command registered under the item name (letter case ignored).
    void choose(const QString &name);

    void ResizeMe();
    void SelectCurCat(int category);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SingleWindow<BankManagerWindow>;
    BankManagerWindow();

    void CreateControls();
    void createButtons();
    void createCategoryColumn();
    void createLists();
    void AddMenuHandlers();
    void connectCore();
    void fillBankList(int bank);
    void fillLibraryList(int category);
    void writeBankRow(int row);
    void showCount(int category);
    void PushBB_Changed(int member);
    void editAndLeave(const std::function<bool()> &send);
    void paintBands();
    void pickMoveTarget(const QPoint &at);

    QHash<QString, std::function<void()>> m_commands;
};

namespace SharedState {

// 1 while the bank manager window exists, from its creation until it is
// destroyed at quit (hiding it does not count), otherwise 0. Other modules
// test it before they touch the window's lists.
int Win_Lib();

}
