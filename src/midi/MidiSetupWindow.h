#pragma once

#include <QWidget>

#include <array>
#include <functional>

template <class Window>
class SingleWindow;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// "MIDI Setup": the instrument's input and output ports, the controller
// keyboard, the instrument's global channel, clock thru and the status line.
// One instance, created hidden by its getter.
class MidiSetupWindow : public QWidget {
    Q_OBJECT

public:
    // The window, created hidden when there is none.
    static MidiSetupWindow *get();
    // True while the window exists (it is re-created after a real close).
    static bool exists();
    static void showInFront();
    // Destroys the window if there is one; the quit work of the window.
    static void destroy();
    ~MidiSetupWindow() override;

    // Chosen channel row (0 all channels, 1-16): tells the instrument and
    // makes it the editor's channel.
    static inline std::function<void(int row)> SetMidiChan;
    // Shows the help on the instrument's global settings.
    static inline std::function<void()> ShowGlobalSetup;

    // Refills the three port lists and reselects the chosen ports.
    void DisplayDevices();
    // Each time the window comes to the front: lists the ports anew and polls.
    void Event_Activate();

    QLabel *StatusText = nullptr;
    QTabWidget *TabPanel1 = nullptr;
    QTreeWidget *cbi = nullptr;
    QTreeWidget *Cbo = nullptr;
    QTreeWidget *cbk = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *UnitNote = nullptr; // which unit is used when several were found
    QCheckBox *ChKbd = nullptr;
    QCheckBox *MIDIClock1 = nullptr;
    QCheckBox *VS_Check = nullptr;
    QCheckBox *XP_Check = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText4 = nullptr;
    QPushButton *Gtt1 = nullptr;
    QLabel *StaticText3 = nullptr;
    QComboBox *qSc = nullptr;
    QPushButton *Gtt = nullptr;
    QPushButton *Welcl = nullptr;
    QCheckBox *RealCheck = nullptr;
    QCheckBox *SysChk = nullptr;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class SingleWindow<MidiSetupWindow>;
    MidiSetupWindow();

    void Event_Open();
    void showPage(int page);
    void cbi_Change();
    void Cbo_Change();
    void cbk_Change();
    void ChKbd_Action();
    void qSc_Change();
    void switchKeyboardOff();
    // Connects the highlighted input and output unless they are connected;
    // true when one was opened.
    bool connectListedPorts();
    void connectClickedRow();
    // Listens to the keyboard on the row while the box is ticked, to none otherwise.
    void followKeyboardTick(int row);
    void chooseSysexStyle(bool whole);

    std::array<QList<QWidget *>, 3> m_pages;
};
