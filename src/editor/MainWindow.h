#pragma once

#include <QMainWindow>


class VoiceView;
class MorpherView;
class Program;
class BankView;
class QMenuBar;
class QTimer;
class SoundMutatorView;
class TopFrame;
class SidePanel;

// The main editor window. Every control lies in content coordinates on the
// central widget; the menu bar sits above them.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The one main window, built on first use; while it is being built the
    // window under construction is returned.
    static MainWindow *instance();
    // Whether the window has been built.
    static bool exists();
    // Builds the window when needed, shows it and brings it to the front.
    static void showInFront();
    // Builds the window without showing it, so that showing it later is quick.
    static void prepare();
    // Deletes the window; the application does so once its quit work has run.
    static void destroy();
    ~MainWindow() override;

    QWidget *Content = nullptr;
    QMenuBar *MainMenuBar = nullptr;
    QTimer *Timer1 = nullptr;
    VoiceView *EdP = nullptr;
    TopFrame *DSPL = nullptr;
    BankView *PRBK = nullptr;
    SoundMutatorView *SndMut = nullptr;
    MorpherView *Morpher = nullptr;
    SidePanel *WoodL = nullptr;
    SidePanel *WoodR = nullptr;

    // Width and height of the content area.
    int contentWidth() const;
    int contentHeight() const;
    // Sets the content area's size (the window grows by the menu bar).
    void setSize(int width, int height);

    void Timer1_Action();

    // The sequencer run switch was pressed: the new state.
    static void switchSequencer(int state);
    // Repaints the left side panel and the frame after a voice arrangement.
    static void repaintFrameAfterArrangement();

    // Shows the program in every control (the window half of Display_Sound).
    void showProgram(Program &program);
    // Shows one changed byte (the window half of SetParamChange).
    void showParameter(int byte, int value);
    // The connection text of the display.
    void setOnline(bool online);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    MainWindow();
    void Event_Open();
};
