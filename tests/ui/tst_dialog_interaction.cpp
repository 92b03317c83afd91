#include "support/FreshState.h"
#include "support/WidgetTestMain.h"
#include "ui/DialogInteraction.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The real question box while it is open in its own event loop: the program
// closes the box of a question it no longer needs, and only that one.
class DialogInteractionTest : public QObject {
    Q_OBJECT

private slots:
    void init() { FreshState::reset(); }

    void programClosesTheOpenQuestionItNames_data()
    {
        QTest::addColumn<QString>("closed");
        QTest::addColumn<int>("answer");
        QTest::newRow("the open question") << "Request again?" << int(UserInteraction::Cancel);
        QTest::newRow("another question") << "Replace Bank 3?" << int(UserInteraction::OK);
    }

    void programClosesTheOpenQuestionItNames()
    {
        QFETCH(QString, closed);
        QFETCH(int, answer);
        DialogInteraction dialogs;
        QObject context;
        bool pressedOK = false;
        QTimer::singleShot(0, &context, [&] {
            QVERIFY(qobject_cast<QuestionBox *>(QApplication::activeModalWidget()));
            dialogs.closeQuestion(closed, UserInteraction::Cancel);
            // A box the program left open gets its answer from the user.
            QTimer::singleShot(0, &context, [&] {
                if (auto *box = qobject_cast<QuestionBox *>(QApplication::activeModalWidget())) {
                    pressedOK = true;
                    box->cmdOK[UserInteraction::OK]->click();
                }
            });
        });
        QCOMPARE(int(dialogs.ask(QStringLiteral("Request again?"), {true, true, false})), answer);
        QCOMPARE(pressedOK, answer == UserInteraction::OK);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

ZV_WIDGET_TEST_MAIN(DialogInteractionTest)
#include "tst_dialog_interaction.moc"
