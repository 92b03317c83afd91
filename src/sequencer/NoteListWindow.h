#pragma once

#include <QList>
#include <QWidget>

template <class Window>
class SingleWindow;
class QLabel;
class QSlider;
class QTableWidget;

// "Sequencer Note List": every sequencer byte of the edit buffer as a table
// of 64 steps by four rows per track (note, its hi bit, velocity, its hi
// bit), and an editing area for one step of one track. Each edit changes
// one byte and sends it as one NRPN. Destroyed when closed.
class NoteListWindow : public QWidget {
    Q_OBJECT

public:
    static NoteListWindow *instance();
    // The open window, or none.
    static NoteListWindow *existing();
    // Quit work.
    static void destroy();

    int Cur_Step = 0;   // 0-63
    int Cur_Note = 0;   // track 0-5
    bool Nogo = false;  // the sliders are being set by the window
    int nVelVal = 0;    // last value of each slider, as shown or sent
    int nNoteVal = 0;

    QTableWidget *const seq;
    QList<QLabel *> StL;
    QLabel *const NStat;
    QLabel *const NoteNo;
    QLabel *const NoteHB;
    QSlider *const NoteVal;
    QLabel *const NoteVel;
    QLabel *const NoteVelHB;
    QSlider *const NoteVelVal;

    static QString FlagOn(int value);

    // Fills the table and the editing area from the edit buffer.
    void Popolate();
    // The two cells of one sequencer byte (128-895); other indexes do nothing.
    void SetParam(int byte, int value);
    void Set_Note(int track, int step, int value);
    void Set_Velocity(int track, int step, int value);
    void Set_Current(int row, int column);
    void Set_Controls(int step);

    void NoteHB_MouseDown();
    void NoteVelHB_MouseDown();
    void NoteVal_ValueChanged(int value);
    void NoteVelVal_ValueChanged(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class SingleWindow<NoteListWindow>;
    NoteListWindow();
    void ResizeMe();
    void setCell(int row, int column, const QString &text);
};
