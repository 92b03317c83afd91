#pragma once

#include "arp/core/ArpPattern.h"

#include <QList>
#include <QWidget>

class ArpCaptionStrip;
class ArpNoteRuler;
class ArpNoteGrid;
class ArpVelocityStrip;
class PictureScrollBar;
class QLabel;
class QListWidget;
template <class Window> class SingleWindow;

// "ARPEGGIATOR": the 32 arpeggiator steps of the edit buffer, large, with
// the note grid, velocity strip, their captions and ruler, a note scroller,
// three adjust sliders, a chord list and the arpeggiator group's parameter
// objects. Closing destroys it; SharedState::ArpEditorShown is true
// exactly while it is open.
class ArpEditorWindow : public QWidget {
    Q_OBJECT

public:
    // The open window, or a new one.
    static ArpEditorWindow *instance();
    // The open window, or none.
    static ArpEditorWindow *existing();
    // A click on a compact step control: opens the window when it is
    // closed, closes it when it is open.
    static void toggleFromCompact();

    ~ArpEditorWindow() override;

    ArpNoteGrid *Arp_Surf;
    PictureScrollBar *Scroller;
    ArpVelocityStrip *Arp_Vel;
    ArpNoteRuler *Arp_Note;
    QWidget *Canvas1;
    ArpCaptionStrip *Arp_Cap;
    ArpCaptionStrip *Arp_NoteNum;
    PictureScrollBar *Adj_pos;
    PictureScrollBar *Adj_note;
    PictureScrollBar *Adj_Vel;
    QLabel *StaticText1;
    QListWidget *List1;
    QLabel *Chords;

    int ParEnd = 0;
    int CurControl = 0;
    QList<int> CntNo {0};
    int Offset = 0;

    ArpPattern &pattern() { return m_pattern; }

    void ShowMe();
    // Loads the 32 steps from the edit buffer and scrolls to the lowest note.
    void SetArpeggioA();
    void SetOffset(int note);
    void SetArpPosition();
    // Collects the arpeggiator group's parameter objects.
    void InitializeMe();
    // Program byte of the parameter object under the point, -1 when none.
    int FindControl(int x, int y) const;
    // Shows a new value of a parameter object; sends nothing.
    void Par_SetValue(int byte, int value);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SingleWindow<ArpEditorWindow>;
    ArpEditorWindow();

    void createStepControls();
    void createAdjustSliders();
    void createChordList();
    void showLoadedSteps(int offset);
    PictureScrollBar *slider(ArpSteps::Slider which) const;
    void PaintRect(QPainter &painter);

    ArpPattern m_pattern;
    bool m_parameterPressed = false;
};
