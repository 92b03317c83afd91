/*
 * Builds the application's own menu bar with an Edit menu and a Parameters menu. Each item carries
 * a name as its object name and emits commandChosen with that name when triggered, so a listener
 * needs only the string to run a command. menuBarApp() builds the bar once, on first call.
 */
#include "app/ApplicationMenuBar.h"

#include "ui/MenuShortcut.h"

#include <QMenu>

ApplicationMenuBar::ApplicationMenuBar()
{
    Untitled0();
    Untitled1();
}

QAction *ApplicationMenuBar::addItem(QMenu *menu, const QString &name, const QString &text, const QString &shortcut)
{
    QAction *item = menu->addAction(text);
    item->setObjectName(name);
    // An empty shortcut string leaves the item without a key.
    if (!shortcut.isEmpty())
        item->setShortcut(MenuShortcut(shortcut));
    // The name is captured by value, so each item always reports its own name.
    connect(item, &QAction::triggered, this, [this, name] { emit commandChosen(name); });
    return item;
}

void ApplicationMenuBar::Untitled0()
{
    QMenu *edit = addMenu(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    addItem(edit, QStringLiteral("EditUndo"), QStringLiteral("Undo"), QStringLiteral("Cmd+Z"));
    addItem(edit, QStringLiteral("EditRedo"), QStringLiteral("Redo"), QStringLiteral("Cmd+Y"));
}

void ApplicationMenuBar::Untitled1()
{
    QMenu *parameters = addMenu(QStringLiteral("Parameters"));
    parameters->setObjectName(QStringLiteral("ParametersMenu"));
    addItem(parameters, QStringLiteral("VoiceMenu"), QStringLiteral("Voice"), QStringLiteral("Cmd+O"));
    addItem(parameters, QStringLiteral("ParametersSequencer"), QStringLiteral("Sequencer"),
            QStringLiteral("Control+S"));
    // The separator is named like the items, so it can also be found by object name.
    parameters->addSeparator()->setObjectName(QStringLiteral("UntitledSeparator"));
    addItem(parameters, QStringLiteral("ParametersArpAOnOff"), QStringLiteral("Arp A On/Off            [8]"),
            QStringLiteral("F8"));
    addItem(parameters, QStringLiteral("ParametersSequencerOnOff"), QStringLiteral("Sequencer On/Off     [9]"),
            QStringLiteral("F9"));
}

ApplicationMenuBar *menuBarApp()
{
    // Built on the first call; every later call returns the same bar.
    static ApplicationMenuBar *bar = new ApplicationMenuBar;
    return bar;
}
