#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The small status pop-up of the computer-keyboard piano ("Octave 1",
// "Note Velocity: 100"). It closes itself one second after the last text
// and is made again, centred, by the next one.
class KeyPianoStatusPopup : public QWidget {
    Q_OBJECT
public:
    // The open pop-up, created centred when there is none.
    static KeyPianoStatusPopup *get();
    // The open pop-up, or nullptr.
    static KeyPianoStatusPopup *current();
    // Puts the text into the pop-up, restarts its countdown and shows it.
    static void ShowStatus(const QString &text);

    QLabel *StatusText = nullptr;
    QTimer *Timer1 = nullptr;

    void Timer1_Action();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    KeyPianoStatusPopup();
};
