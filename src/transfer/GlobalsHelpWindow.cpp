/*
 * Shows the help text on the instrument's global settings: a caption above a plain text field
 * filled from the resource "help/GlobalSettingsHelp". instance() keeps a single window, and
 * resizeEvent keeps the field filling the window below the caption.
 */
#include "transfer/GlobalsHelpWindow.h"

#include "app/core/ResourceFile.h"

#include "ui/AppFont.h"
#include "ui/SingleWindow.h"

#include <QLabel>
#include <QPlainTextEdit>

// Sizes in pixels, so that the texts fit their places on every screen.
using AppFont::systemFont;

namespace {

// The caption's band; the text field starts below it.
constexpr int FieldTop = 27;

}

GlobalsHelpWindow *GlobalsHelpWindow::instance()
{
    // The function-local static creates the holder on the first call only, and later calls reuse
    // it.
    static SingleWindow<GlobalsHelpWindow> window(SingleWindow<GlobalsHelpWindow>::Destroy);
    return window.get();
}

GlobalsHelpWindow::GlobalsHelpWindow()
{
    setWindowTitle(QStringLiteral("Zevivav~6 Global Settings"));
    setMinimumSize(64, 64);
    resize(644, 419);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    StaticText1 = new QLabel(QStringLiteral("From Zevivav-6 Operation Manual:"), this);
    StaticText1->setGeometry(6, 0, 365, 20);
    StaticText1->setFont(systemFont(14));
    EditField1 = new QPlainTextEdit(this);
    EditField1->setGeometry(0, FieldTop, 644, 383);
    EditField1->setFont(systemFont(14));
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField1->setTabChangesFocus(true);
    // The text is read anew for each window, so edits made in the field are not kept.
    EditField1->setPlainText(QString::fromUtf8(ResourceFile::bytes(QStringLiteral("help/GlobalSettingsHelp"))));
}

// The field fills the window below the label.
void GlobalsHelpWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The null check covers resize events that arrive before the field exists.
    if (EditField1)
        EditField1->setGeometry(0, FieldTop, width(), height() - FieldTop);
}
