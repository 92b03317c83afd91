#pragma once

#include "files/core/ProgramLocations.h"

#include <QDialog>

#include <functional>

class Program;
class QLabel;
class QLineEdit;
class QPushButton;

// The rename dialog: a new name and category for one program wherever it
// lives, named by its location (ProgramLocations::Location); OK writes
// them back there and brings the instrument or the list up to date.
class RenameDialog : public QDialog {
    Q_OBJECT
public:
    using Location = ProgramLocations::Location;

    // Fills the dialog from the program, shows it modally and returns once it closed.
    static void Set_Rename(const Program &program, int bank, int index, Location kind);
    // The open dialog, or nullptr.
    static RenameDialog *current();

    // The bank manager shows a renamed library entry's text in its list's
    // selected row; it installs this when it exists.
    static inline std::function<void(const QString &text)> LibraryRowRenamed;

    Location Typex = Location::EditBuffer;
    int BankX = 0;
    int ProgX = 0;
    int categX = 0;

    QLineEdit *EText = nullptr;
    QLabel *Categ1 = nullptr;
    QLabel *Categ = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton2 = nullptr;

    void PushButton1_Action();
    void PushButton2_Action();
    void setCategory(int category);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    RenameDialog();
};
