#pragma once

#include <QApplication>
#include <QByteArray>
#include <QLockFile>
#include <QStringList>

#include <exception>
#include <memory>

// The application object: the launch sequence, the open and close handlers
// in their fixed order, the six commands of the application's menu bar, and
// a last stop for exceptions no handler caught.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    // The one application object.
    static Application *get();

    // The launch sequence: file types, menu bar, splash window, open
    // handler, then the event loop until quit; returns the exit code.
    int run();

    void Event_Open();
    void Event_Close();
    bool Event_UnhandledException(std::exception_ptr exception);

    bool _EditUndo_Action();
    bool _EditRedo_Action();
    bool _VoiceMenu_Action();
    bool _ParametersSequencer_Action();
    bool _ParametersArpAOnOff_Action();
    bool _ParametersSequencerOnOff_Action();

    // Runs the application's own command of that name; false when it has none.
    bool handleCommand(const QString &name);

    void StartMeUp();
    void GetSystemFolders();
    void InitCat();

    QString path_Preferences() const;
    QByteArray Preference_File_Load_Bin(const QString &name) const;
    void Preference_File_Save_Bin(const QString &name, const QByteArray &buffer) const;
    QStringList Preference_File_Load_txt(const QString &name) const;
    void Preference_File_Save_txt(const QString &name, const QStringList &lines) const;

    // Double-click detection for the program grids: a second click within
    // half a second and one pixel of the first.
    bool is_DoubleClick(int x, int y);
    bool is_DoubleClickAt(int x, int y, qint64 ticks);

    // The system tick counter, 60 ticks a second.
    static qint64 Ticks();

    int DB_X = 0;
    int DB_Y = 0;
    qint64 m_Ticks = 0;

    bool notify(QObject *receiver, QEvent *event) override;

private:
    // Takes the application's folder for this run (a lock file in it); false
    // when this copy may not use it, after telling the user why.
    bool takeFolder();
    // Lets the window system put the window on the screen and paint it.
    void showOnScreen(QWidget *window);

    bool m_closed = false;
    std::unique_ptr<QLockFile> m_folderLock;
};
