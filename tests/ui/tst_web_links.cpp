// Links that open a web page: each opens its address, and where no browser
// can be started the user is told what could not be opened.
#include "app/AboutWindow.h"
#include "app/Application.h"
#include "app/ModuleSetup.h"
#include "banks/manager/BankManagerWindow.h"
#include "editor/MainMenuBar.h"
#include "editor/MainWindow.h"
#include "editor/MenuCommands.h"
#include "support/BrowserDouble.h"
#include "support/MidiTestBench.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

// Follows the link as the user does; the address it should open.
QUrl follow(const QString &link)
{
    // Each branch triggers the link through the same UI path a user takes and returns the address
    // that link must open. The two help menu items both expect MenuCommands::helpAddress. Any
    // other link text presses the About window's support label.
    if (link == QLatin1String("Help On Line")) {
        MainMenuBar::item(MainWindow::instance()->MainMenuBar, QStringLiteral("HelpHelpOnLine"))->trigger();
        return MenuCommands::helpAddress();
    }
    if (link == QLatin1String("bank manager help")) {
        BankManagerWindow::instance()->menuItem(QStringLiteral("HelpZar2Help"))->trigger();
        return MenuCommands::helpAddress();
    }
    AboutWindow *about = AboutWindow::get();
    about->show();
    QTest::mousePress(about->URLCAP, Qt::LeftButton);
    return AboutWindow::supportAddress();
}

}

class WebLinksTest : public QObject {
    Q_OBJECT

private slots:
    void linksOpenOrSaySoWithoutABrowser_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("browserStarts");
        // Each of the three links runs twice: once with a browser that starts and once without.
        for (const char *link : {"Help On Line", "bank manager help", "About support link"}) {
            QTest::addRow("%s, browser starts", link) << link << true;
            QTest::addRow("%s, no browser", link) << link << false;
        }
    }

    void linksOpenOrSaySoWithoutABrowser()
    {
        QFETCH(QString, link);
        QFETCH(bool, browserStarts);
        MidiTestBench bench;
        // The message is replaced by a no-op, so it cannot wait for a user; prompts.shown still
        // records what was told.
        bench.prompts.onTell = [](const QString &) {};
        BrowserDouble browser(browserStarts);
        const QUrl address = follow(link);
        // In both cases exactly one address must be handed to the browser, and it must be the one
        // follow returned.
        QCOMPARE(browser.opened, QList<QUrl>{address});
        // A message is expected only when the browser fails to start, and it must name the
        // address.
        const QStringList told = browserStarts
            ? QStringList()
            : QStringList{QStringLiteral("No web browser could be opened for ") + address.toString()};
        QCOMPARE(bench.prompts.shown, told);
        // Closes every visible top-level window except the main window, so the next data row does
        // not begin with windows left open.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible() && window != MainWindow::instance())
                window->close();
    }
};

// Builds the Application and installs the modules before the tests run, since follow uses the main
// window, the bank manager and the About window.
int main(int argc, char *argv[])
{
    Application app(argc, argv);
    installModules();
    WebLinksTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_web_links.moc"
