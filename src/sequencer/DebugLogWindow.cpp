/*
 * Collects diagnostic text in one plain-text area and keeps, apart in DebStr, a log of received
 * and transmitted byte listings. The Print methods append to whatever the area shows; PrintXR and
 * PrintXS add a line to DebStr and then replace the area's whole text with it, so earlier printed
 * lines disappear from view. Copy puts only DebStr on the clipboard, and Clear empties both.
 * Construction sets DiagnosticFlags::DebugLogShown and closing clears it; the SingleWindow
 * destroys the window once it is closed.
 */
#include "sequencer/DebugLogWindow.h"

#include "model/AppGlobals.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/model/DiagnosticFlags.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Log lines end in CR LF, while the Print methods end theirs with AppGlobals::NewLine.
const QString CrLf = QStringLiteral("\r\n");
constexpr int MaximumWidth = 491;
constexpr int TextMargin = 20;

QString hex(int value)
{
    // Upper case, no padding: 171 gives "AB" and 10 gives "A".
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
    // For example prefix "REC " and the bytes F0 7F give "REC (2) F0 7F " and CR LF; the length in
    // brackets is the real size even when count differs.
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
SingleWindow<DebugLogWindow> &theWindow()
{
    static SingleWindow<DebugLogWindow> window(SingleWindow<DebugLogWindow>::Destroy);
    return window;
}
}

DebugLogWindow *DebugLogWindow::instance()
{
    return SequencerWindow::shownOnCreation(theWindow());
}

DebugLogWindow *DebugLogWindow::existing()
{
    return theWindow().existing();
}

void DebugLogWindow::destroy()
{
    SequencerWindow::closeAndDestroy(theWindow());
}

DebugLogWindow::DebugLogWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint),
      BevelButton1(button(this, QStringLiteral("Copy"), 22)),
      Text1(new QPlainTextEdit(this)),
      BevelButton2(button(this, QStringLiteral("Clear"), 56))
{
    setWindowTitle(QStringLiteral("Debug"));
    setMinimumSize(64, 64);
    // Width is capped at 491 while the height may grow freely.
    setMaximumSize(MaximumWidth, 32000);
    resize(MaximumWidth, 300);
    Text1->setGeometry(13, 8, 374, 280);
    Text1->setTabChangesFocus(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(BevelButton1, &QPushButton::clicked, this, &DebugLogWindow::BevelButton1_Action);
    connect(BevelButton2, &QPushButton::clicked, this, &DebugLogWindow::ClearD);
    DiagnosticFlags::DebugLogShown = true;
}

void DebugLogWindow::append(const QString &text)
{
    // Every append rebuilds the whole text, which grows without limit until ClearD.
    Text1->setPlainText(Text1->toPlainText() + text);
}

void DebugLogWindow::Print(const QString &text)
{
    setWindowTitle(text);
    append(text + AppGlobals::NewLine);
}

void DebugLogWindow::PrintI(int value)
{
    setWindowTitle(QString::number(value));
    append(QString::number(value) + AppGlobals::NewLine);
}

void DebugLogWindow::PrintS(const QString &text)
{
    append(text + AppGlobals::NewLine);
}

void DebugLogWindow::PrintIL(int value)
{
    append(QLatin1Char(' ') + QString::number(value));
}

void DebugLogWindow::PrintC(int a, int b, int c)
{
    append(hex(a) + QLatin1Char(' ') + hex(b) + QLatin1Char(' ') + hex(c) + AppGlobals::NewLine);
}

void DebugLogWindow::PrintX(const QByteArray &bytes)
{
    append(listing(QString(), bytes, int(bytes.size())));
}

void DebugLogWindow::PrintXL(const QByteArray &bytes, int n)
{
    // Positions past the end show as 0.
    append(listing(QString(), bytes, n));
}

void DebugLogWindow::logLine(const QString &prefix, const QByteArray &bytes)
{
    // DebStr keeps every log line until ClearD, and the area now shows the log alone, without
    // earlier printed lines.
    DebStr += listing(prefix, bytes, int(bytes.size()));
    Text1->setPlainText(DebStr);
}

void DebugLogWindow::PrintXR(const QByteArray &bytes)
{
    logLine(QStringLiteral("REC "), bytes);
}

void DebugLogWindow::PrintXS(const QByteArray &bytes)
{
    logLine(QStringLiteral("TRN "), bytes);
}

void DebugLogWindow::ClearD()
{
    DebStr.clear();
    Text1->setPlainText(QString());
}

void DebugLogWindow::BevelButton1_Action()
{
    // Only the log goes to the clipboard, never the printed lines.
    QGuiApplication::clipboard()->setText(DebStr);
}

void DebugLogWindow::resizeEvent(QResizeEvent *event)
{
    // The text area follows the window height, keeping a margin of 20 below it.
    Text1->resize(Text1->width(), height() - TextMargin);
    QWidget::resizeEvent(event);
}

void DebugLogWindow::closeEvent(QCloseEvent *event)
{
    // The flag is cleared as the window closes, before the SingleWindow destroys it.
    DiagnosticFlags::DebugLogShown = false;
    QWidget::closeEvent(event);
}
