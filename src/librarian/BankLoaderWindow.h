#pragma once

#include "librarian/core/BankLoaderStage.h"

#include <QWidget>

#include <array>

class GridHeading;
class ProgramListGrid;
class QLabel;
class QPushButton;
template <class Window> class SingleWindow;

// The "Bank Loader" window: the program dumps of a sysex file staged by bank,
// a bank listed on request, and written to the instrument's user banks
// through the transmit window. Modal; closing it destroys it.
class BankLoaderWindow : public QWidget {
    Q_OBJECT

public:
    // The window, created (its opening empties the staging) when none exists.
    static BankLoaderWindow *instance();
    // The window, or nullptr.
    static BankLoaderWindow *current();

    BankLoaderStage stage;
    std::array<QPushButton *, BankLoaderStage::Banks> PushL {};
    std::array<QPushButton *, BankLoaderStage::UserBanks> PushA {};
    GridHeading *Heading = nullptr;
    ProgramListGrid *LDbank = nullptr;
    QPushButton *ButApp = nullptr;
    QPushButton *ButClose = nullptr;
    // The list's rows: number, name and category.
    QList<QStringList> rows;

    // Stages the messages and shows the summary; a clear refusal when the
    // file holds no program dump.
    void LoadSysexToBanks(const QList<QByteArray> &messages);
    void Bank_Disp();
    void PushL_Action(int bank);
    void PushA_Action(int target);
    void ButApp_Action();

private:
    friend class SingleWindow<BankLoaderWindow>;
    BankLoaderWindow();

    void showRows(const QList<QStringList> &list);
};
