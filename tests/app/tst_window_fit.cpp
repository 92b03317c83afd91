// Every window and view, opened as the user opens it, at 96 dpi: each text
// fits the rectangle it is drawn in (or the control elides it on purpose),
// and each text stands out from the colour behind it.
#include "app/ModuleSetup.h"
#include "app/core/WindowRegistry.h"
#include "controls/PanelButton.h"
#include "editor/MainMenuBar.h"
#include "editor/MainWindow.h"
#include "editor/ViewSwitching.h"
#include "files/core/CategoryNames.h"
#include "files/core/FileFormats.h"
#include "midi/MidiSetupWindow.h"
#include "performance/SplitPointWindow.h"
#include "performance/ZEvediWindow.h"
#include "programs/RenameDialog.h"
#include "sequencer/SequencerFunctionsWindow.h"
#include "soundtools/AddToLibraryWindow.h"
#include "soundtools/ExcludedParametersList.h"
#include "soundtools/SoundMutatorView.h"
#include "support/FactoryDumps.h"
#include "support/PaintRecorder.h"
#include "support/SequencerTestState.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestMain.h"
#include "transfer/OSUpdate.h"
#include "ui/ElidedPopUp.h"
#include "ui/MessageBox.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

bool elidesOnPurpose(const QWidget *control)
{
    for (const QWidget *w = control; w; w = w->parentWidget())
        if (w->property("elidesOnPurpose").toBool())
            return true;
    return false;
}

// Relative luminance contrast of two colours.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The part of a control that shows: cut by every parent and by the window.
QRect visiblePart(const QWidget *control)
{
    QRect part = control->rect();
    QPoint offset;
    for (const QWidget *w = control; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        offset += w->pos();
        part &= w->parentWidget()->rect().translated(-offset);
    }
    return part;
}

struct Findings {
    QStringList cut, faint, elided;
};

QString where(const QWidget *control)
{
    const QString object = control->objectName();
    return QString::fromLatin1(control->metaObject()->className()) + (object.isEmpty() ? QString() : QLatin1Char(' ') + object);
}

// Every text painted on the surface (a window or a pop-up menu).
void checkPainted(Findings &findings, QWidget *surface)
{
    const QRectF whole(QPointF(0, 0), QSizeF(surface->size()));
    // Half a pixel for antialiased edges.
    constexpr double Slack = 0.5;
    for (const PaintRecorder::Text &painted : PaintRecorder::record(surface)) {
        const QString text = painted.text;
        if (text.trimmed().isEmpty())
            continue;
        // The control the text is clipped to, or else starts in: its shown part is the text's room.
        const bool clipped = painted.clip.width() < surface->width() * 4;
        const QPointF start(painted.advance.left() + 1, painted.advance.center().y());
        QWidget *control = surface->childAt((clipped ? (painted.clip & painted.widgetArea).center() : start).toPoint());
        if (!control)
            control = surface;
        const QString name = where(control) + QStringLiteral(" \"") + text + QLatin1Char('"');
        // Texts scrolled out of their control do not show at all.
        QRectF room = painted.clip & whole & QRectF(visiblePart(control).translated(control->mapTo(surface, QPoint())));
        // Nor do texts painted outside their own widget; a row at a scrolled
        // list's edge is cut by it in height only.
        const QRectF shown = room & painted.widgetArea;
        if (!shown.intersects(painted.advance))
            continue;
        room.setLeft(shown.left());
        room.setRight(shown.right());
        // A text field shows its text as it stands: an ellipsis there is the text's own.
        const auto *field = control->parentWidget();
        const bool ownText = field && (qobject_cast<const QPlainTextEdit *>(field) || qobject_cast<const QTextEdit *>(field));
        if (text.contains(QChar(0x2026)) && !ownText) {
            if (elidesOnPurpose(control))
                findings.elided << text;
            else
                findings.cut << name + QStringLiteral(": elided");
        }
        const QFontMetricsF metrics(painted.font);
        // Blanks at the end take no room that shows.
        const double trailing = metrics.horizontalAdvance(text) - metrics.horizontalAdvance(QString(text).remove(QRegularExpression(QStringLiteral("\\s+$"))));
        const double right = painted.advance.right() - trailing;
        // A list taller than a line scrolls: its row at the edge may show in part.
        const bool scrolls = control->objectName() == QLatin1String("qt_scrollarea_viewport") &&
                             control->height() >= 2 * metrics.height();
        const bool upright = painted.ink.top() >= room.top() - Slack && painted.ink.bottom() <= room.bottom() + Slack;
        // A list wider than its view, and whole in its window, scrolls sideways:
        // its column at the edge may show in part, but the text still fits its cell.
        const auto *area = scrolls ? qobject_cast<const QAbstractScrollArea *>(control->parentWidget()) : nullptr;
        const bool sideways = area && area->horizontalScrollBar()->maximum() > 0 && visiblePart(area) == area->rect();
        const QRectF across = sideways ? painted.clip : room;
        if (painted.advance.left() < across.left() - Slack || right > across.right() + Slack || (!upright && !scrolls))
            findings.cut << name + QStringLiteral(": text %1,%2 to %3,%4 in %5,%6 to %7,%8")
                                       .arg(painted.advance.left()).arg(painted.ink.top()).arg(right).arg(painted.ink.bottom())
                                       .arg(room.left()).arg(room.top()).arg(room.right()).arg(room.bottom());
        if (painted.behind && control->isEnabled()) {
            const double ratio = contrast(painted.colour, *painted.behind);
            if (ratio < 4.5)
                findings.faint << name + QStringLiteral(": %1 on %2, %3:1").arg(painted.colour.name(), painted.behind->name()).arg(ratio, 0, 'f', 1);
        }
    }
}

// The rows of a pop-up that are not shown until it opens.
void checkPopUp(Findings &findings, const QComboBox *popUp)
{
    // Pop-ups that elide their chosen row may hold longer rows.
    if (dynamic_cast<const ElidedPopUp *>(popUp))
        return;
    QStyleOptionComboBox option;
    option.initFrom(popUp);
    option.editable = popUp->isEditable();
    const int room = popUp->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popUp).width();
    for (int row = 0; row < popUp->count(); ++row) {
        const int needed = popUp->fontMetrics().horizontalAdvance(popUp->itemText(row));
        if (needed > room)
            findings.cut << QStringLiteral("%1 \"%2\": needs %3, has %4").arg(where(popUp), popUp->itemText(row)).arg(needed).arg(room);
    }
}

Findings examine(QWidget *window)
{
    Findings findings;
    checkPainted(findings, window);
    // A pop-up placed outside the window is never opened.
    for (QComboBox *popUp : window->findChildren<QComboBox *>())
        if (popUp->isVisible() && !visiblePart(popUp).isEmpty())
            checkPopUp(findings, popUp);
    // The menus of the window's bar, as they open.
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        if (!bar->isVisible())
            continue;
        for (QAction *top : bar->actions()) {
            if (QMenu *menu = top->menu()) {
                menu->ensurePolished();
                menu->adjustSize();
                checkPainted(findings, menu);
            }
        }
    }
    return findings;
}

// The menus' state with a sequence to work on and every module's windows installed.
struct WindowsState : SequencerTestState {
    WindowsState()
    {
        CategoryNames::storeDefaults();
        CategoryNames::setFixedNames();
        WindowRegistry::clear();
        installModules();
        prompts.onYesNo = [](const QString &) { return false; };
        prompts.onAsk = [](const QString &, UserInteraction::Buttons) { return UserInteraction::OK; };
    }
    ~WindowsState() { WindowRegistry::clear(); }
};

// Opens a window as the user does.
using Opener = std::function<void()>;

// The shown window of that class; some windows show from a timer.
QWidget *shownWindow(const QString &windowClass)
{
    QWidget *found = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && QString::fromLatin1(w->metaObject()->className()) == windowClass)
                found = w;
        return found != nullptr;
    }, 1000);
    return shown ? found : nullptr;
}

// A command of the main window's menu bar.
Opener menuItem(const char *name)
{
    return [name] {
        MainWindow::instance()->show();
        MainMenuBar::choose(QString::fromLatin1(name));
    };
}

Opener registered(const char *name)
{
    return [name] {
        MainWindow::instance()->show();
        WindowRegistry::open(QString::fromLatin1(name));
    };
}

// A modal dialog on the way to the window measured: the watch leaves it to
// `step`, which moves on from it.
QString passingThrough;

Opener through(const char *dialogClass, std::function<void(QWidget *)> step, Opener open)
{
    return [dialogClass, step, open] {
        passingThrough = QString::fromLatin1(dialogClass);
        QTimer stepper;
        stepper.setInterval(0);
        QObject::connect(&stepper, &QTimer::timeout, &stepper, [&] {
            QWidget *shown = QApplication::activeModalWidget();
            if (!shown || QString::fromLatin1(shown->metaObject()->className()) != passingThrough)
                return;
            stepper.stop();
            passingThrough.clear();
            step(shown);
        });
        stepper.start();
        open();
        passingThrough.clear();
    };
}

}

Q_DECLARE_METATYPE(Opener)

class WindowFitTest : public QObject {
    Q_OBJECT

    void windows_data()
    {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<Opener>("open");
        QTest::newRow("main window, program banks") << "MainWindow" << menuItem("FileProgramBanks");
        QTest::newRow("main window, oscillators") << "MainWindow" << menuItem("ParametersOscillators");
        QTest::newRow("program genetics") << "MainWindow" << menuItem("OptionsProgramGenetics");
        QTest::newRow("morpher") << "MainWindow" << menuItem("OptionsMorpher");
        QTest::newRow("bank manager") << "BankManagerWindow" << menuItem("FileZoz208BankManagerLibrarian");
        QTest::newRow("phantom banks") << "PhantomBanksWindow" << menuItem("FilePhantomBanks");
        QTest::newRow("preferences") << "PreferencesWindow" << menuItem("FilePreferences");
        QTest::newRow("write program") << "WriteProgramDialog" << menuItem("EditWriteProgram");
        QTest::newRow("MIDI setup") << "MidiSetupWindow" << Opener([] {
            MidiSetupWindow::get()->show();
        });
        QTest::newRow("global settings") << "GlobalSettingsWindow" << menuItem("mueMainSet");
        QTest::newRow("bank receive") << "BankReceiveWindow" << menuItem("ReceiveBankProgramBankU1");
        QTest::newRow("poly sequencer") << "PolySequencerWindow" << menuItem("ParametersSequencerA");
        // With a riff chosen: the selected row must stay readable.
        QTest::newRow("sequencer functions") << "SequencerFunctionsWindow" << Opener([] {
            registered("SequencerFunctionsWindow.ShowMe")();
            QListWidget *riffs = SequencerFunctionsWindow::existing()->List11;
            QTest::mouseClick(riffs->viewport(), Qt::LeftButton, {}, riffs->visualItemRect(riffs->item(0)).center());
        });
        QTest::newRow("sequencer note list") << "NoteListWindow" << registered("NoteListWindow");
        QTest::newRow("sequencer data monitor") << "DataMonitorWindow" << menuItem("Debug_Seq_Data");
        QTest::newRow("debug window") << "DebugLogWindow" << menuItem("Debug_Window");
        QTest::newRow("arpeggiator") << "ArpEditorWindow" << registered("ArpEditorWindow");
        QTest::newRow("snapshots") << "SnapshotsWindow" << menuItem("SnapShotViewSnapShots");
        QTest::newRow("sequencer templates") << "TemplateLibraryWindow" << menuItem("FileSequencerTemplates");
        QTest::newRow("arpeggiator templates") << "TemplateLibraryWindow" << menuItem("FileArpTemplates");
        QTest::newRow("filter templates") << "TemplateLibraryWindow" << menuItem("FileFilterTemplates");
        QTest::newRow("patch maker") << "PatchMakerWindow" << menuItem("SoundGeneratorsPatchMaker");
        QTest::newRow("Z-Evedi") << "ZEvediWindow" << menuItem("OptionsVPiano");
        QTest::newRow("X-Y pad") << "XYPadWindow" << menuItem("OptionsXYPad");
        QTest::newRow("about") << "AboutWindow" << menuItem("AppleAbout");
        QTest::newRow("add to librarian") << "AddToLibraryWindow" << Opener([] {
            MainMenuBar::choose(QStringLiteral("OptionsProgramGenetics"));
            QTest::mouseClick(MainWindow::instance()->SndMut->GFT->BUT_ADD, Qt::LeftButton, {}, QPoint(5, 5));
        });
        QTest::newRow("rename program") << "RenameDialog" << menuItem("EditRenameProgram");
        QTest::newRow("split point") << "SplitPointWindow" << Opener([] {
            SplitPointWindow::instance()->ShowMe(0);
        });
        QTest::newRow("bank loader") << "BankLoaderWindow" << Opener([] {
            QFile file(TestEnvironment::fixturePath(FactoryDumps::FileName));
            if (file.open(QIODevice::ReadOnly))
                FileFormats::LoadSysexFileToBanks(file.readAll());
        });
        QTest::newRow("globals help") << "GlobalsHelpWindow" << Opener([] {
            MidiSetupWindow::get()->show();
            MidiSetupWindow::get()->Gtt1->click();
        });
        QTest::newRow("OS update chooser") << "OSUpdateChooser" << registered("OSUpdate.OSUPDATER");
        // With a small update file chosen in the chooser.
        QTest::newRow("OS update sending") << "OSUpdateWindow" << Opener([] {
            QTemporaryDir folder;
            QFile file(folder.filePath(QStringLiteral("update.syx")));
            if (file.open(QIODevice::WriteOnly))
                file.write(hexBytes("F0 01 2D 06 F7"));
            file.close();
            ExpectedPrompts prompts;
            prompts.expectFile(file.fileName());
            through("OSUpdateChooser", [](QWidget *chooser) { qobject_cast<OSUpdateChooser *>(chooser)->PushBut->click(); },
                    registered("OSUpdate.OSUPDATER"))();
        });
        QTest::newRow("bank transmit") << "BankTransmitWindow" << Opener([] {
            ExpectedPrompts prompts;
            prompts.expectYesNo(QStringLiteral("This will replace Bank U"), true);
            menuItem("TransmitBankProgramBankU1")();
        });
        QTest::newRow("question box") << "QuestionBox" << menuItem("TransmitBankAllFactoryBanksCategorized");
        QTest::newRow("keyboard status") << "KeyPianoStatusPopup" << Opener([] {
            MainWindow::instance()->show();
            // Down and up again: the velocity stays as it was.
            QTest::keyClick(MainWindow::instance(), Qt::Key_U);
            QTest::keyClick(MainWindow::instance(), Qt::Key_I);
        });
        QTest::newRow("transparency") << "TransparencyPopup" << Opener([] {
            menuItem("OptionsVPiano")();
            QTest::mouseClick(ZEvediWindow::existing()->CTrans, Qt::LeftButton, {}, QPoint(3, 3));
        });
    }

    void windows(const std::function<void(const QString &, const Findings &)> &verify)
    {
        QFETCH(QString, windowClass);
        QFETCH(Opener, open);
        // The bank loader opens on the shared file of real programs.
        if (windowClass == QLatin1String("BankLoaderWindow")) {
            ZV_REQUIRE_FIXTURE(path, FactoryDumps::FileName);
        }
        WindowsState state;
        // A dialog that runs modally is measured and closed from within.
        QString modal;
        Findings modalFindings;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, &watch, [&] {
            QWidget *shown = QApplication::activeModalWidget();
            if (!shown || !modal.isEmpty() || QString::fromLatin1(shown->metaObject()->className()) == passingThrough)
                return;
            modal = QString::fromLatin1(shown->metaObject()->className());
            modalFindings = examine(shown);
            // The question box ignores a close: its Cancel answers it.
            if (auto *box = qobject_cast<QuestionBox *>(shown))
                box->cmdOK[0]->click();
            else
                shown->close();
        });
        watch.start();
        open();
        QWidget *window = modal.isEmpty() ? shownWindow(windowClass) : nullptr;
        watch.stop();
        if (!modal.isEmpty()) {
            QCOMPARE(modal, windowClass);
            verify(modal, modalFindings);
            return;
        }
        QVERIFY2(window, "the window did not open");
        QVERIFY(QTest::qWaitForWindowExposed(window));
        verify(window->windowTitle(), examine(window));
        // Closing the main window would quit.
        for (QWidget *other : QApplication::topLevelWidgets()) {
            if (qobject_cast<MainWindow *>(other))
                other->hide();
            else
                other->close();
        }
    }

private slots:
    void textsFitTheirRectangles_data() { windows_data(); }
    void textsFitTheirRectangles()
    {
        windows([](const QString &window, const Findings &findings) {
            if (!findings.elided.isEmpty())
                qInfo().noquote() << window << "elides on purpose:" << findings.elided.join(QStringLiteral(" | "));
            QVERIFY2(findings.cut.isEmpty(), qPrintable(window + QLatin1Char('\n') + findings.cut.join(QLatin1Char('\n'))));
        });
    }

    void textsStandOutFromTheirBackground_data() { windows_data(); }
    void textsStandOutFromTheirBackground()
    {
        windows([](const QString &window, const Findings &findings) {
            QVERIFY2(findings.faint.isEmpty(), qPrintable(window + QLatin1Char('\n') + findings.faint.join(QLatin1Char('\n'))));
        });
    }
};

ZV_WIDGET_TEST_MAIN(WindowFitTest)

#include "tst_window_fit.moc"
