#pragma once

#include "model/Program.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
template <class Window> class SingleWindow;

// "Add To Librarian:": a small floating window that adds a copy of a program
// to the library under a name and category the user may change first. The
// copy is taken when it opens; OK adds it, Cancel drops it.
class AddToLibraryWindow : public QDialog {
    Q_OBJECT
public:
    // The open window, created on first use.
    static AddToLibraryWindow *instance();
    // The open window or nullptr.
    static AddToLibraryWindow *current();

    int categX = 0;
    Program ATL;
    int TypeX = 0;

    QLabel *SText = nullptr;
    QLineEdit *EText = nullptr;
    QLabel *Categ1 = nullptr;
    QLabel *Categ = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton2 = nullptr;

    void AddToLib(const Program &program);
    void AddToSnap(const Program &program);
    void PopCatAP();
    void PushButton1_Action();
    void PushButton2_Action();

    // The name OK stores: at most 20 characters, each outside 32-126 replaced.
    static QString libraryName(const QString &typed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SingleWindow<AddToLibraryWindow>;
    AddToLibraryWindow();
    void prepare(const Program &program, const QString &heading);
    void setCategory(int category);
};
