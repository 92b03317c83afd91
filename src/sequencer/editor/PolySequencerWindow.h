#pragma once

#include <QWidget>

class SequencerEditor;
template <class Window>
class SingleWindow;

// "Poly Sequencer ": the frame of the step sequencer editor, one instance,
// its rectangle kept between openings for the run.
class PolySequencerWindow : public QWidget {
    Q_OBJECT

public:
    // The open window, or a new one.
    static PolySequencerWindow *instance();
    // The open window, or none.
    static PolySequencerWindow *existing();
    // Quit work.
    static void destroy();

    int Layer_ID = 0;
    SequencerEditor *const SeqPE;

    void ShowMe(int layer);
    void Sequencer_SetValue_All();
    void ResizeMe();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class SingleWindow<PolySequencerWindow>;
    PolySequencerWindow();
};
