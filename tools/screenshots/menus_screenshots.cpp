// Shows the write dialog, the rename dialog, a message box, the piano's status pop-up and
// two menus of the main window, and saves a picture of each into the folder
// given as the first argument.
#include "app/core/AppFolders.h"
#include "app/core/SharedState.h"
#include "core/CoreHooks.h"
#include "editor/MainWindow.h"
#include "files/core/CategoryNames.h"
#include "midi/core/CurrentProgram.h"
#include "model/AppGlobals.h"
#include "model/ParameterTable.h"
#include "model/EditBufferUndo.h"
#include "programs/RenameDialog.h"
#include "programs/WriteProgramDialog.h"
#include "ui/AppLook.h"
#include "ui/DialogInteraction.h"
#include "ui/MessageBox.h"
#include "ui/KeyPianoStatusPopup.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// The output folder, shared by save and saveMenu.
QString folder;

// Shows and raises the window, then processes pending events so it is painted before the grab.
void save(QWidget *window, const QString &name)
{
    window->show();
    window->raise();
    QApplication::processEvents();
    window->grab().save(folder + QLatin1Char('/') + name);
}

// Fills every bank slot with an initialized program named after its location, and gives the edit
// buffer its own named program in category 3.
void fillBanks()
{
    using namespace SharedState;
    for (int bank = 0; bank < BankRows; ++bank) {
        for (int slot = 0; slot < ProgramsPerBank; ++slot) {
            auto program = std::make_shared<Program>();
            program->INITIALIZE();
            program->SetNameA(QStringLiteral("Program ") + FormatPrg(bank, slot));
            BankPrograms[bank][slot] = program;
        }
    }
    EditBuffer = std::make_shared<Program>();
    EditBuffer->INITIALIZE();
    EditBuffer->SetNameA(QStringLiteral("Glass Bells"));
    EditBuffer->SetCat(3);
}

// Opens the menu of that name from the main window's bar and saves it.
void saveMenu(const QString &menuName, const QString &file)
{
    // Looks the menu up by object name, so the name passed in must match one set on the main
    // window's menus.
    QMenu *menu = MainWindow::instance()->MainMenuBar->findChild<QMenu *>(menuName);
    // Pops up 40, 20 pixels inside the main window; it is painted before the grab and hidden
    // afterwards.
    menu->popup(MainWindow::instance()->mapToGlobal(QPoint(40, 20)));
    QApplication::processEvents();
    menu->grab().save(folder + QLatin1Char('/') + file);
    menu->hide();
}

}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AppLook::apply();
    folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);
    CoreHooks::install();
    // These globals are set before the parameters load and before any window is created.
    AppGlobals::ApplicationFolder = AppFolders::applicationFolder() + QLatin1Char('/');
    AppGlobals::SysexHeader = QByteArray("\xF0\x01\x2D", 3);
    EditBufferUndo::History = std::make_unique<UndoHistory>();
    ParameterTable::Load_Parameters();
    CategoryNames::storeDefaults();
    CategoryNames::setFixedNames();
    fillBanks();
    // Makes bank 2, program 37 the current program.
    CurrentProgram::SelectedBank = 2;
    CurrentProgram::SelectedProgram = 37;
    // Quitting asks nobody.
    struct QuitWithoutAsking : DialogInteraction {
        bool askYesNo(const QString &) override { return true; }
    };
    // Static, so the installed object outlives every use of the pointer.
    static QuitWithoutAsking interaction;
    UserInteraction::install(&interaction);

    // Half a second after the loop starts, the pictures are taken one after another in this order.
    QTimer::singleShot(500, &app, [&] {
        save(MainWindow::instance(), QStringLiteral("main-window.png"));
        saveMenu(QStringLiteral("EditMenu"), QStringLiteral("menu-edit.png"));
        saveMenu(QStringLiteral("FileMenu"), QStringLiteral("menu-file.png"));
        WriteProgramDialog::ShowMe();
        save(WriteProgramDialog::current(), QStringLiteral("write-dialog.png"));
        WriteProgramDialog::current()->close();
        auto *box = new QuestionBox;
        box->Label->setText(QStringLiteral("Program U2:37 has been changed. Save the changes before loading another?"));
        save(box, QStringLiteral("message-box.png"));
        // The box is answered once its picture is saved.
        box->cmdOK_Action(1);
        KeyPianoStatusPopup::ShowStatus(QStringLiteral("Octave 1"));
        save(KeyPianoStatusPopup::current(), QStringLiteral("status-popup.png"));
        // Scheduled before Set_Rename opens the dialog below, so 300 ms later the grab finds
        // RenameDialog::current() in place; then the dialog's first button action runs and the app
        // quits.
        QTimer::singleShot(300, &app, [&] {
            save(RenameDialog::current(), QStringLiteral("rename-dialog.png"));
            RenameDialog::current()->PushButton1_Action();
            app.quit();
        });
        RenameDialog::Set_Rename(*SharedState::EditBuffer, 0, 0, ProgramLocations::Location::EditBuffer);
    });
    return app.exec();
}
