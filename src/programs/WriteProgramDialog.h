#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Write Program to Zevivav 6": writes the edit buffer under a new name and
// category into a slot of a user bank, in the bank store and on the
// instrument. Built at each opening and destroyed when it closes.
class WriteProgramDialog : public QDialog {
    Q_OBJECT
public:
    // Opens the dialog (modal) and returns at once.
    static void ShowMe();
    // The open dialog, or nullptr.
    static WriteProgramDialog *current();

    int categX = 0;

    QLabel *Label1 = nullptr;
    QComboBox *Combo2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *sper = nullptr;
    QLabel *Categ11 = nullptr;
    QLabel *Categ = nullptr;
    QTableWidget *BankCombo = nullptr;
    QPushButton *scl = nullptr;
    QPushButton *oks = nullptr;

    void Combo2_Change();
    void Event_Activate();
    void oks_Action();
    void scl_Action();
    // The category chosen in the pop-up.
    void setCategory(int category);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    WriteProgramDialog();
};
