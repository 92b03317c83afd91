#pragma once

#include <QList>
#include <QObject>
#include <QRect>

class PanelButton;
class ProgramListGrid;
class QWidget;

// A program picker of the morpher or the sound mutator: bank buttons above
// a compact program list, all placed on the host panel. A button fills the
// list; a row the user selects is the picked program (the grid's
// ValueChanged). Fills and selections made by code raise nothing.
class ProgramListPicker : public QObject {
    Q_OBJECT

public:
    struct Layout {
        int top = 0;           // first row of buttons; the second is 21 below
        QList<int> lefts;      // buttons 0-4 (and 5-9)
        QList<QRect> third;    // buttons 10, 11 (and 12), each 18 high
        QRect grid;
    };
    static Layout morpherA();
    static Layout morpherB();
    static Layout mommy();
    static Layout daddy();

    ProgramListPicker(QWidget *host, const Layout &layout, int buttons);

    ProgramListGrid *grid() const { return m_grid; }
    PanelButton *button(int index) const { return m_buttons.value(index); }
    int buttonCount() const { return static_cast<int>(m_buttons.size()); }

    // The picked slot, or false when no row is selected.
    bool selected(int &bank, int &program) const;
    // Lists a bank and selects a row from code.
    void showBank(int bank, int row = -1);
    // What a click on the button does.
    void buttonClicked(int index);

private:
    QList<PanelButton *> m_buttons;
    ProgramListGrid *m_grid = nullptr;
};
