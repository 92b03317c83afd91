#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

template <class Window>
class SingleWindow;
class QPlainTextEdit;
class QPushButton;

// "Debug": a text window that collects diagnostic lines, and keeps apart a
// log of received and transmitted byte strings that its Copy button puts on
// the clipboard. Destroyed when closed.
class DebugLogWindow : public QWidget {
    Q_OBJECT

public:
    static DebugLogWindow *instance();
    // The open window, or none.
    static DebugLogWindow *existing();
    // Quit work.
    static void destroy();

    QString DebStr; // the received/transmitted log
    QPushButton *const BevelButton1;
    QPlainTextEdit *const Text1;
    QPushButton *const BevelButton2;

    // Print and PrintI also make the text the window's title.
    void Print(const QString &text);
    void PrintI(int value);
    void PrintS(const QString &text);
    // " " and the number, no line end.
    void PrintIL(int value);
    // Three values in hexadecimal.
    void PrintC(int a, int b, int c);
    // "(length) " and the bytes in hexadecimal; PrintXL lists only the first n.
    void PrintX(const QByteArray &bytes);
    void PrintXL(const QByteArray &bytes, int n);
    // One line of the log ("REC (" or "TRN ("); the area then shows the log alone.
    void PrintXR(const QByteArray &bytes);
    void PrintXS(const QByteArray &bytes);
    void ClearD();

    void BevelButton1_Action();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class SingleWindow<DebugLogWindow>;
    DebugLogWindow();
    void append(const QString &text);
    void logLine(const QString &prefix, const QByteArray &bytes);
};
