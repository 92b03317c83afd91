#pragma once

#include <QTimer>
#include <QWidget>

#include <array>

template <class Window>
class SingleWindow;
class TransparentLedCheckBox;
class PictureSliderBar;
class PanelButton;
class QListWidget;
class SimpleLabel;

// "Sequencer Functions": applies a function or a riff to the ticked tracks
// over the step range of the sequence model, then sends the edit buffer as
// one dump under one undo step. The ticks and the range live in the model;
// the window is made anew at each opening and destroyed when closed.
class SequencerFunctionsWindow : public QWidget {
    Q_OBJECT

public:
    // The open window, or a new one, shown.
    static SequencerFunctionsWindow *instance();
    // The open window, or none.
    static SequencerFunctionsWindow *existing();
    // Quit work.
    static void destroy();

    static const QString NoTrackWarning;

    int Layer_ID = 0;
    QListWidget *const List2;
    QListWidget *const List11;
    std::array<TransparentLedCheckBox *, 6> TrE {};
    PanelButton *const KwlOK;
    PictureSliderBar *const ScrStart;
    PictureSliderBar *const ScrEnd;
    SimpleLabel *const StartCap;
    SimpleLabel *const EndCap;
    SimpleLabel *const StatusText;
    QTimer Timer1;

    void ShowMe(int layer);
    void ActivateMe();
    void ApplyFunction(const QString &name);
    void ApplyRiff(const QString &name);
    void Warning(bool changed);

    void List2_CellClick(int row);
    void List11_CellClick(int row);
    void TrE_Clicked(int index);
    void ScrStart_Changed();
    void ScrEnd_Changed();
    void Timer1_Action();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class SingleWindow<SequencerFunctionsWindow>;
    SequencerFunctionsWindow();
    void SetFunRange();
    // Records the undo step, runs the change on each ticked track, sends the
    // edit buffer once. False when no track is ticked; a sequence without
    // steps is left as it is.
    template<typename Change>
    bool changeTickedTracks(const QString &label, Change change);
};
