#include "app/MainWindowProvider.h"

#include "app/Declaration_Module_Windows.h"
#include "app/PlatformMessage.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>

namespace MainWindowProvider {

namespace {

class StandInMainWindow : public QWidget {
public:
    StandInMainWindow()
    {
        setWindowTitle(QStringLiteral("Zevivav 6"));
        resize(960, 630);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        Declaration_Module::PaintBackground(painter, width(), height());
    }

    void closeEvent(QCloseEvent *event) override
    {
        // Ignoring the close event keeps the window open when the user answers no.
        if (PlatformMessage::askYesNo(QStringLiteral("Are you sure you want to exit?")))
            event->accept();
        else
            event->ignore();
    }
};

Getter installed;

QWidget *standIn()
{
    static QPointer<StandInMainWindow> window;
    if (!window)
        window = new StandInMainWindow;
    return window;
}

}

void setGetter(Getter getter)
{
    installed = std::move(getter);
}

QWidget *EditX()
{
    return installed ? installed() : standIn();
}

void showEditX()
{
    QWidget *window = EditX();
    window->show();
    window->raise();
    window->activateWindow();
}

}
