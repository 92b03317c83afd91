/*
 * Shows bytes 398 to 1023 of a program next to their parameter-table caption, range and NRPN
 * number, and asks the instrument for its edit buffer once or every second. The window is a single
 * instance kept by a SingleWindow that destroys it on close and shown through the SequencerWindow
 * helpers. DispSq rebuilds the whole list from the program it is given. "Request" sends one
 * edit-buffer dump request; "Sense" toggles Timer1, which sends the same request on each tick, and
 * sets DiagnosticFlags::ParSensing; closing stops the timer and sets the flag to true.
 */
#include "midi/core/SysexDispatch.h"
#include "sequencer/DataMonitorWindow.h"

#include "midi/core/Midi.h"
#include "model/ParameterTable.h"
#include "model/Program.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/model/DiagnosticFlags.h"
#include "ui/AppFont.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Timer interval in milliseconds: one request a second while sensing runs.
constexpr int SensingPeriod = 1000;
// The request kind passed to Dump_Reqest by both the button and the timer.
constexpr int EditBufferRequest = 6;

QPushButton *button(QWidget *parent, const QString &caption, int top)
{
    auto *push = new QPushButton(caption, parent);
    push->setGeometry(556, top, 76, 22);
    // Clicking the buttons leaves keyboard focus in the list.
    push->setFocusPolicy(Qt::NoFocus);
    push->setFont(AppFont::systemFont(14));
    return push;
}

QTableWidget *byteList(QWidget *parent)
{
    auto *list = new QTableWidget(0, 6, parent);
    list->setGeometry(6, 0, 525, 362);
    list->setHorizontalHeaderLabels({QStringLiteral("Byte"), QStringLiteral("Caption"), QStringLiteral("Val"),
                                     QStringLiteral("min"), QStringLiteral("max"), QStringLiteral(" NRPN")});
    const int widths[] = {60, 120, 60, 60, 60, 60};
    for (int column = 0; column < 6; ++column)
        list->setColumnWidth(column, widths[column]);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->hide();
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setGridStyle(Qt::DotLine);
    return list;
}

}

namespace {
SingleWindow<DataMonitorWindow> &theWindow()
{
    // With Destroy the window is deleted when closed, and the next instance() builds a new one.
    static SingleWindow<DataMonitorWindow> window(SingleWindow<DataMonitorWindow>::Destroy);
    return window;
}
}

DataMonitorWindow *DataMonitorWindow::instance()
{
    return SequencerWindow::shownOnCreation(theWindow());
}

DataMonitorWindow *DataMonitorWindow::existing()
{
    return theWindow().existing();
}

void DataMonitorWindow::destroy()
{
    SequencerWindow::closeAndDestroy(theWindow());
}

DataMonitorWindow::DataMonitorWindow()
    : ListDS(byteList(this)),
      BevelButton1(button(this, QStringLiteral("Request"), 14)),
      BevelButton2(button(this, QStringLiteral("Sense"), 49))
{
    setWindowTitle(QStringLiteral("Untitled"));
    setMinimumSize(64, 64);
    resize(750, 369);
    Timer1.setInterval(SensingPeriod);
    connect(&Timer1, &QTimer::timeout, this, &DataMonitorWindow::Timer1_Action);
    connect(BevelButton1, &QPushButton::clicked, this, &DataMonitorWindow::BevelButton1_Action);
    connect(BevelButton2, &QPushButton::clicked, this, &DataMonitorWindow::BevelButton2_Action);
}

void DataMonitorWindow::DispSq(const Program &program)
{
    ListDS->setRowCount(0);
    // Clearing first drops every old item; 1023 - 398 + 1 gives 626 rows, row r holding byte 398 +
    // r.
    ListDS->setRowCount(LastByte - FirstByte + 1);
    for (int byte = FirstByte; byte <= LastByte; ++byte) {
        const ParameterTable::ParameterEntry &entry = ParameterTable::ParV(byte);
        const QStringList cells {QString::number(byte),         entry.Caption,
                                 QString::number(program.byteAt(byte)), QString::number(entry.Min),
                                 QString::number(entry.Max),    QString::number(entry.NRPN)};
        for (int column = 0; column < cells.size(); ++column)
            ListDS->setItem(byte - FirstByte, column, new QTableWidgetItem(cells[column]));
    }
}

void DataMonitorWindow::BevelButton1_Action()
{
    SysexDispatch::Dump_Reqest(EditBufferRequest, 0, 0);
}

void DataMonitorWindow::Timer1_Action()
{
    SysexDispatch::Dump_Reqest(EditBufferRequest, 0, 0);
}

void DataMonitorWindow::BevelButton2_Action()
{
    // Each click flips the timer: stopping it sets ParSensing to true, starting it sets the flag
    // to false, and the caption names the new state.
    if (Timer1.isActive()) {
        Timer1.stop();
        BevelButton2->setText(QStringLiteral("Sense OFF"));
        DiagnosticFlags::ParSensing = true;
    } else {
        Timer1.start();
        BevelButton2->setText(QStringLiteral("Sense ON"));
        DiagnosticFlags::ParSensing = false;
    }
}

void DataMonitorWindow::resizeEvent(QResizeEvent *event)
{
    // The list takes the window's full height and keeps its width.
    ListDS->resize(ListDS->width(), height());
    QWidget::resizeEvent(event);
}

void DataMonitorWindow::closeEvent(QCloseEvent *event)
{
    // The timer stops before the window goes, so no request follows the close, and ParSensing is
    // left as when sensing is off.
    Timer1.stop();
    DiagnosticFlags::ParSensing = true;
    QWidget::closeEvent(event);
}
