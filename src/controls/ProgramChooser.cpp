/*
 * Shows a bank and program choice held in gBank and gProg and lets the user change it. The face
 * shows the bank and program code and the name stored in SharedState::BankPrograms. A click opens
 * a menu of all ten banks. The wheel steps through programs across bank boundaries, or, over the
 * right-hand zone, toggles gLayer. Every change of program goes through SelectItem, which repaints
 * and raises Changed; the layer toggle raises Changed itself.
 */
#include "controls/ProgramChooser.h"

#include "app/core/SharedState.h"
#include "controls/ControlText.h"
#include "ui/AppFont.h"
#include "ui/ControlMenus.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

constexpr int Banks = 10;
constexpr int Programs = 100;
constexpr int LayerZone = 38;

QString bankLetter(int bank)
{
    // Banks 0 to 4 carry the letter U, and banks 5 to 9 carry F.
    return bank < 5 ? QStringLiteral("U") : QStringLiteral("F");
}

QString storedName(int bank, int program)
{
    const ProgramRef &stored = SharedState::BankPrograms[bank][program];
    // An empty slot in the bank table gives an empty name.
    return stored ? stored->Name() : QString();
}

}

ProgramChooser::ProgramChooser(QWidget *parent) : QWidget(parent)
{
}

QString ProgramChooser::get_BankProg() const
{
    // Example: bank 6, program 42 gives "F6 642"; bank 0, program 7 gives "U0 007".
    return bankLetter(gBank) + QString::number(gBank) + QLatin1Char(' ')
           + QStringLiteral("%1").arg(gBank * 100 + gProg, 3, 10, QLatin1Char('0'));
}

QString ProgramChooser::get_LayerName() const
{
    return gLayer == 0 ? QStringLiteral("A") : QStringLiteral("B");
}

void ProgramChooser::PaintMe()
{
    update();
}

void ProgramChooser::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(0, 0, width(), height(), Qt::black);
    g.setPen(QColor::fromRgb(0xAAAAAA));
    g.drawRect(0, 0, width() - 1, height() - 1);
    const QFont f = AppFont::arial(12);
    ControlText::draw(g, f, 0xCCCCCC, 6, 15, get_BankProg());
    // gBank and gProg are public and can hold any value, so the name is looked up only inside the
    // 10 by 100 table.
    if (gBank >= 0 && gBank < Banks && gProg >= 0 && gProg < Programs)
        ControlText::draw(g, f, 0xFFFFFF, 60, 15, storedName(gBank, gProg));
    PaintLR();
}

void ProgramChooser::SelectItem(int bank, int program)
{
    gBank = bank;
    gProg = program;
    PaintMe();
    emit Changed();
}

void ProgramChooser::Increment(int delta)
{
    // Crossing a bank boundary always lands on the last or first program of the neighbouring bank,
    // whatever the size of delta. From bank 2, program 0, a delta of -1 gives bank 1, program 99.
    // At the very first or very last program nothing changes and Changed is not raised.
    const int n = gProg + delta;
    if (n < 0) {
        if (gBank > 0)
            SelectItem(gBank - 1, Programs - 1);
    } else if (n >= Programs) {
        if (gBank < Banks - 1)
            SelectItem(gBank + 1, 0);
    } else {
        SelectItem(gBank, n);
    }
}

void ProgramChooser::PopUp_gMenu()
{
    QMenu root;
    QMenu *banks[Banks];
    for (int b = 0; b < Banks; ++b)
        banks[b] = new QMenu(QStringLiteral("Bank %1%2 ").arg(bankLetter(b)).arg(b), &root);
    for (int p = 0; p < Programs; ++p)
        for (int b = 0; b < Banks; ++b)
            banks[b]->addAction(QStringLiteral("%1%2 P%3  %4").arg(bankLetter(b)).arg(b).arg(p + 1).arg(storedName(b, p)))
                ->setData(b * 100 + p);
    for (QMenu *bank : banks)
        root.addMenu(bank);
    QAction *chosen = ControlMenus::exec(root, QCursor::pos());
    if (!chosen)
        return;
    const int tag = chosen->data().toInt();
    // Example: tag 742 gives bank 7, program 42.
    SelectItem(tag / 100, tag - tag / 100 * 100);
}

bool ProgramChooser::Event_MouseDown(int, int)
{
    PopUp_gMenu();
    return false;
}

bool ProgramChooser::Event_MouseWheel(int x, int, int, int deltaY)
{
    // Over the rightmost 38 pixels, any wheel event toggles the layer, whatever its direction,
    // even with no vertical turn.
    if (x > width() - LayerZone) {
        gLayer = gLayer == 0 ? 1 : 0;
        PaintLR();
        emit Changed();
    } else if (deltaY < 0) {
        Increment(-1);
    } else if (deltaY > 0) {
        Increment(1);
    }
    return true;
}

void ProgramChooser::mousePressEvent(QMouseEvent *event)
{
    Event_MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void ProgramChooser::wheelEvent(QWheelEvent *event)
{
    // A wheel turned towards the user is a positive step, as on the instrument's host.
    const QPoint at = event->position().toPoint();
    Event_MouseWheel(at.x(), at.y(), -event->angleDelta().x(), -event->angleDelta().y());
    // The wheel is accepted here, so it does not reach the parent.
    event->accept();
}
