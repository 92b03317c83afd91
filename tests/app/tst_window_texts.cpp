// Every text of the dialogs built from standard widgets fits its control in
// the application's look: no label, row, box or button text is cut off.
#include "app/PreferencesWindow.h"
#include "app/core/SharedState.h"
#include "midi/MidiSetupWindow.h"
#include "programs/RenameDialog.h"
#include "programs/WriteProgramDialog.h"
#include "support/MenusTestState.h"
#include "support/WidgetTestMain.h"
#include "transfer/BankReceiveWindow.h"
#include "transfer/BankTransmitWindow.h"
#include "transfer/GlobalSettingsWindow.h"
#include "transfer/OSUpdate.h"
#include "ui/DialogInteraction.h"
#include "ui/ElidedPopUp.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Strips every '&' so that mnemonic markers in button texts do not count toward the measured
// width. The parameter is taken by value, so remove() changes only this function's copy.
QString shown(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The texts of the window that do not fit their controls, one line each.
// Controls of other tab pages and controls placed beyond the window's edge
// are never seen; those are left out.
bool seen(const QWidget *control, const QWidget *window)
{
    // A control counts only if it would be visible whenever the window is shown and its rectangle,
    // mapped into window coordinates, overlaps the window's own rectangle. A control lying wholly
    // past an edge is therefore skipped.
    return control->isVisibleTo(window)
           && window->rect().intersects(QRect(control->mapTo(window, QPoint()), control->size()));
}

// Each control kind is measured in the way its own text is laid out: labels with boundingRect,
// pop-up rows against the style's edit field, check boxes by size hint and buttons by text advance
// plus margin. Every mismatch adds one line to the returned list, and an empty list means
// everything fits.
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    // Appends a line only when the text needs more pixels than it has. For example, a QLabel
    // "Name" needing 120 pixels in 100 gives `QLabel "Name": needs 120, has 100`.
    const auto report = [&cut](const QWidget *control, const QString &text, int needed, int room) {
        if (needed > room)
            cut << QStringLiteral("%1 \"%2\": needs %3, has %4")
                       .arg(QString::fromLatin1(control->metaObject()->className()), text)
                       .arg(needed)
                       .arg(room);
    };
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // Hidden, empty, rich-text and picture labels are skipped because plain-character
        // measurement does not describe how they are drawn.
        if (!seen(label, window) || label->text().isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
            continue;
        const QRect room = label->contentsRect();
        const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::AlignLeft | Qt::AlignTop;
        const QString text = label->text().trimmed();
        // The width is held to the label's room so that word-wrapped text breaks as it would on
        // screen. The height of 10000 leaves space for any number of lines, so the returned height
        // is what the text really takes.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000), flags, text);
        report(label, text, needed.width(), room.width());
        // A line may lose its leading below the baseline, not its letters.
        if (label->wordWrap())
            report(label, text, needed.height() - label->fontMetrics().descent(), room.height());
    }
    for (const QComboBox *popUp : window->findChildren<QComboBox *>()) {
        // Pop-ups that elide their chosen row may hold longer rows.
        if (!seen(popUp, window) || dynamic_cast<const ElidedPopUp *>(popUp))
            continue;
        // The option is built as the style would build it for this pop-up, so the edit-field
        // rectangle leaves out the arrow and the frame.
        QStyleOptionComboBox option;
        option.initFrom(popUp);
        option.editable = popUp->isEditable();
        const int room = popUp->style()
                             ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popUp)
                             .width();
        // Every row is checked, not only the current one, because any row can become the shown
        // text.
        for (int row = 0; row < popUp->count(); ++row)
            report(popUp, popUp->itemText(row), popUp->fontMetrics().horizontalAdvance(popUp->itemText(row)), room);
    }
    // A check box's size hint covers its indicator, the spacing and the text, so it is compared
    // with the box's actual width.
    for (const QCheckBox *box : window->findChildren<QCheckBox *>())
        if (seen(box, window))
            report(box, box->text(), box->sizeHint().width(), box->width());
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!seen(button, window))
            continue;
        // The style's button margin is added to the text's advance, because the text shares the
        // button's width with that margin.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        report(button, shown(button->text()),
               button->fontMetrics().horizontalAdvance(shown(button->text())) + margin, button->width());
    }
    return cut;
}

// Shows the window, lists its cut texts and closes it again.
QStringList cutTextsShown(QWidget *window)
{
    // Layouts and geometry are only final once the window is exposed. If it never appears, a
    // single line is returned, so the test fails with that message rather than passing on an empty
    // list.
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return {QStringLiteral("the window was never shown")};
    const QStringList cut = cutTexts(window);
    window->close();
    return cut;
}

using CutTexts = std::function<QStringList()>;

}

// Data-driven test: each row holds a function that opens one window, measures it and returns its
// cut texts. Opening is deferred so that it runs inside the test function, under its test state.
class WindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    void textsFitTheirControls_data()
    {
        QTest::addColumn<CutTexts>("cutTextsOf");
        QTest::newRow("global settings") << CutTexts([] { return cutTextsShown(GlobalSettingsWindow::instance()); });
        QTest::newRow("bank receive") << CutTexts([] {
            BankReceiveWindow *window = BankReceiveWindow::instance();
            // The receive window is set up with SetJob(6) before it is shown, so its texts are
            // measured in that state.
            window->SetJob(6);
            return cutTextsShown(window);
        });
        QTest::newRow("bank transmit") << CutTexts([] { return cutTextsShown(BankTransmitWindow::instance()); });
        QTest::newRow("OS file chooser") << CutTexts([] { return cutTextsShown(new OSUpdateChooser); });
        QTest::newRow("OS update") << CutTexts([] { return cutTextsShown(new OSUpdateWindow); });
        QTest::newRow("MIDI setup") << CutTexts([] { return cutTextsShown(MidiSetupWindow::get()); });
        QTest::newRow("preferences") << CutTexts([] { return cutTextsShown(PreferencesWindow::get()); });
        QTest::newRow("write program") << CutTexts([] {
            // ShowMe() creates and shows the dialog, and current() then hands back the instance
            // that was shown.
            WriteProgramDialog::ShowMe();
            return cutTextsShown(WriteProgramDialog::current());
        });
        QTest::newRow("rename") << CutTexts([] {
            // The rename dialog runs modally: it is measured and closed from within.
            QStringList cut;
            // The timer fires inside the rename dialog's own event loop, before Set_Rename
            // returns, so cut is already filled when it is returned below.
            QTimer::singleShot(0, [&cut] { cut = cutTextsShown(RenameDialog::current()); });
            RenameDialog::Set_Rename(*SharedState::EditBuffer, 0, 0, ProgramLocations::Location::EditBuffer);
            return cut;
        });
        QTest::newRow("message box") << CutTexts([] { return cutTextsShown(new QuestionBox); });
        // The box grows with long texts: a damaged file's message with its
        // paths, and a four-line save failure.
        QTest::newRow("message box, long texts") << CutTexts([] {
            // The long home path widens both messages, so that the growing box must make room for
            // long lines.
            const QString home = QStringLiteral("/home/a-musician-with-a-long-name/.local/share/zevivav6/");
            QStringList cut;
            // The real box runs modally: it is measured and answered from within.
            const auto measureAndAnswer = [&cut] {
                QTimer::singleShot(0, [&cut] {
                    // The box that ask() is showing is found as the active modal widget. If there
                    // is none, the check is recorded as a failure and the lambda stops.
                    auto *box = qobject_cast<QuestionBox *>(QApplication::activeModalWidget());
                    QVERIFY(box);
                    cut << cutTextsShown(box);
                    // Answering the box ends ask() and lets the next step of the row run.
                    box->cmdOK_Action(1);
                });
            };
            DialogInteraction dialogs;
            // The timer is armed again before each ask() because each call blocks until its box is
            // answered.
            measureAndAnswer();
            dialogs.ask(QStringLiteral("%1vi6d_user.dat could not be used; it was kept as %1vi6d_user.dat.damaged-1."
                                       "\nThe built-in programs were loaded instead.")
                            .arg(home),
                        {false, true, false});
            measureAndAnswer();
            dialogs.ask(QStringLiteral("The file could not be saved:\n%1Basic Program.p6_p\nNo space left on "
                                       "device\nThe earlier file was kept as it was.")
                            .arg(home),
                        {false, true, false});
            return cut;
        });
    }

    void textsFitTheirControls()
    {
        QFETCH(CutTexts, cutTextsOf);
        // The test state exists for as long as the window function runs, and is torn down at the
        // end of each row.
        MenusTestState state;
        const QStringList cut = cutTextsOf();
        // On failure, the message lists every cut text, one per line.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

ZV_WIDGET_TEST_MAIN(WindowTextsTest)

#include "tst_window_texts.moc"
