#include "controls/ParameterPicture.h"
#include "editor/MainWindow.h"
#include "midi/core/CurrentProgram.h"
#include "midi/core/Midi.h"
#include "support/EditorState.h"
#include "support/SteppedReceive.h"
#include "support/TransferBench.h"
#include "support/WidgetTestMain.h"
#include "transfer/BankReceiveWindow.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Quitting the program while a bank receive waits for a silent instrument.
// It ends the application's event loops, so it has a program of its own.
class ReceiveQuitTest : public QObject {
    Q_OBJECT

private slots:
    void quitEndsTheReceiveWithoutAQuestion()
    {
        EditorState::reset();
        ParameterPicture::install();
        TransferBench bench;
        MainWindow *mainWindow = MainWindow::instance();
        mainWindow->show();
        SteppedReceive stepped(bench);
        stepped.muted = true;
        QPointer<BankReceiveWindow> window = BankReceiveWindow::instance();
        stepped.attach(window);
        const QString question = QStringLiteral("Data not received or received incomplete - request again?");
        QTimer::singleShot(0, window, [&] {
            window->StartCom->click();
            // Two questions, each answered OK, and the request goes again.
            stepped.advance(2 * BankReceiveJob::WatchdogPeriod + 100);
            QCOMPARE(bench.boxes, QStringList({question, question}));
            // Quit, as the menu item does; the question is answered Yes.
            mainWindow->close();
        });
        BankReceiveWindow::ShowMe(1);

        QCOMPARE(bench.boxes.last(), QStringLiteral("Are you sure you want to exit?"));
        const qsizetype asked = bench.boxes.size();
        const qsizetype requests = bench.requests().size();
        stepped.advance(10 * BankReceiveJob::WatchdogPeriod);
        QCOMPARE(bench.boxes.size(), asked);
        QCOMPARE(bench.requests().size(), requests);
        QVERIFY(!window || window->closed());
        QVERIFY(!CurrentProgram::BankReceiveRunning);
        QCOMPARE(Midi::TransferJobType, 0);
    }
};

ZV_WIDGET_TEST_MAIN(ReceiveQuitTest)
#include "tst_receive_quit.moc"
