#include "sequencer/DebugWin.h"

#include "model/Declarations.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/model/DiagnosticFlags.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString CrLf = QStringLiteral("\r\n");
constexpr int MaximumWidth = 491;
constexpr int TextMargin = 20;

QString hex(int value)
{
    return QString::number(value, 16).toUpper();
}

QString hexList(const QByteArray &bytes, int count)
{
    QString list;
    for (int i = 0; i < count; ++i)
        list += hex(i < bytes.size() ? quint8(bytes.at(i)) : 0) + QLatin1Char(' ');
    return list;
}

QString listing(const QString &prefix, const QByteArray &bytes, int count)
{
    return prefix + QLatin1Char('(') + QString::number(bytes.size()) + QStringLiteral(") ") + hexList(bytes, count) +
           CrLf;
}

QPushButton *button(QWidget *parent, const QString &caption, int top)
{
    auto *push = new QPushButton(caption, parent);
    push->setGeometry(405, top, 60, 22);
    push->setFocusPolicy(Qt::NoFocus);
    return push;
}

}

namespace {
SingleWindow<DebugWin> &theWindow()
{
    static SingleWindow<DebugWin> window(SingleWindow<DebugWin>::Destroy);
    return window;
}
}

DebugWin *DebugWin::instance()
{
    return SequencerWindow::shownOnCreation(theWindow());
}

DebugWin *DebugWin::existing()
{
    return theWindow().existing();
}

void DebugWin::destroy()
{
    SequencerWindow::closeAndDestroy(theWindow());
}

DebugWin::DebugWin()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint),
      BevelButton1(button(this, QStringLiteral("Copy"), 22)),
      Text1(new QPlainTextEdit(this)),
      BevelButton2(button(this, QStringLiteral("Clear"), 56))
{
    setWindowTitle(QStringLiteral("Debug"));
    setMinimumSize(64, 64);
    setMaximumSize(MaximumWidth, 32000);
    resize(MaximumWidth, 300);
    Text1->setGeometry(13, 8, 374, 280);
    Text1->setTabChangesFocus(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(BevelButton1, &QPushButton::clicked, this, &DebugWin::BevelButton1_Action);
    connect(BevelButton2, &QPushButton::clicked, this, &DebugWin::ClearD);
    DiagnosticFlags::DebugWin_ON = true;
}

void DebugWin::append(const QString &text)
{
    Text1->setPlainText(Text1->toPlainText() + text);
}

void DebugWin::Print(const QString &text)
{
    setWindowTitle(text);
    append(text + Declarations::NL);
}

void DebugWin::PrintI(int value)
{
    setWindowTitle(QString::number(value));
    append(QString::number(value) + Declarations::NL);
}

void DebugWin::PrintS(const QString &text)
{
    append(text + Declarations::NL);
}

void DebugWin::PrintIL(int value)
{
    append(QLatin1Char(' ') + QString::number(value));
}

void DebugWin::PrintC(int a, int b, int c)
{
    append(hex(a) + QLatin1Char(' ') + hex(b) + QLatin1Char(' ') + hex(c) + Declarations::NL);
}

void DebugWin::PrintX(const QByteArray &bytes)
{
    append(listing(QString(), bytes, int(bytes.size())));
}

void DebugWin::PrintXL(const QByteArray &bytes, int n)
{
    // Positions past the end show as 0.
    append(listing(QString(), bytes, n));
}

void DebugWin::logLine(const QString &prefix, const QByteArray &bytes)
{
    DebStr += listing(prefix, bytes, int(bytes.size()));
    Text1->setPlainText(DebStr);
}

void DebugWin::PrintXR(const QByteArray &bytes)
{
    logLine(QStringLiteral("REC "), bytes);
}

void DebugWin::PrintXS(const QByteArray &bytes)
{
    logLine(QStringLiteral("TRN "), bytes);
}

void DebugWin::ClearD()
{
    DebStr.clear();
    Text1->setPlainText(QString());
}

void DebugWin::BevelButton1_Action()
{
    QGuiApplication::clipboard()->setText(DebStr);
}

void DebugWin::resizeEvent(QResizeEvent *event)
{
    Text1->resize(Text1->width(), height() - TextMargin);
    QWidget::resizeEvent(event);
}

void DebugWin::closeEvent(QCloseEvent *event)
{
    DiagnosticFlags::DebugWin_ON = false;
    QWidget::closeEvent(event);
}
