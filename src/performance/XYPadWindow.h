#pragma once

#include <QByteArray>
#include <QWidget>

class PadControl;
template <class Window>
class SingleWindow;

// The "X-Y Pad" window: one XY pad in a small floating window that hides
// when closed and keeps the pad's current preset in "soundPad.prfn".
class MousePad : public QWidget {
    Q_OBJECT

public:
    static MousePad *instance();
    // The window when it was created in this run, else nullptr.
    static MousePad *existing();

    QByteArray GF_PADSET; // the record last read from or written to the file

    PadControl *PadC = nullptr;

    bool File_Load_Pad();
    void File_Save_Pad();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class SingleWindow<MousePad>;
    MousePad();
};
