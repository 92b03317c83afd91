#pragma once

#include <QMenuBar>

// The application's own menu bar with the six commands the application
// object answers when the frontmost window does not. Each item's object
// name is the name commands are dispatched by.
class ApplicationMenuBar : public QMenuBar {
    Q_OBJECT
public:
    ApplicationMenuBar();

    void Untitled0(); // Edit menu
    void Untitled1(); // Parameters menu

signals:
    // An item was chosen; the argument is its name.
    void commandChosen(const QString &name);

private:
    QAction *addItem(QMenu *menu, const QString &name, const QString &text, const QString &shortcut);
};

// The one application menu bar, created on first use.
ApplicationMenuBar *menuBarApp();
