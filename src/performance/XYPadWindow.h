#pragma once

#include <QByteArray>
#include <QWidget>

class XYPad;
template <class Window>
class SingleWindow;

// The "X-Y Pad" window: one XY pad in a small floating window that hides
// when closed and keeps the pad's current preset in "soundPad.prfn".
class XYPadWindow : public QWidget {
    Q_OBJECT

public:
    static XYPadWindow *instance();
    // The window when it was created in this run, else nullptr.
    static XYPadWindow *existing();

    QByteArray GF_PADSET; // the record last read from or written to the file

    XYPad *PadC = nullptr;

    bool File_Load_Pad();
    void File_Save_Pad();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class SingleWindow<XYPadWindow>;
    XYPadWindow();
};
