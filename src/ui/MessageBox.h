#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

// The system's own question box: a text and up to three buttons, Cancel (0),
// OK (1) and No (2). The pressed button's index is left in
// SharedState::MessageAnswer.
class QuestionBox : public QDialog {
    Q_OBJECT
public:
    QuestionBox();

    QLabel *Label = nullptr;
    std::array<QPushButton *, 3> cmdOK {};

    void cmdOK_Action(int index);
    void ShowMe();
    // Grows the box from its usual size until the label's text fits whole.
    void FitText();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;
};

namespace MessageBox {

// Asks through the installed UserInteraction (the real one shows this box
// modally) and leaves the pressed button in SharedState::MessageAnswer.
void MOKBox(const QString &text, bool showCancel, bool showOK, bool showNo);

}
