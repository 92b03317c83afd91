/*
 * Builds the Preferences window, whose combo boxes edit EditorPreferences::Pref_Control entries 0
 * to 2. Each time the window is activated, the boxes are set from the stored values. Each choice
 * is written back at once through ECcom_Change. On close, the preference file is written once per
 * window object. The window deletes itself on close, so get() builds a new one the next time.
 */
#include "app/PreferencesWindow.h"

#include "app/SplashArt.h"
#include "app/core/EditorPreferences.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The desktop's own font is often wider than the one the window was laid out
// with and would cut the combo boxes' items; "Arial" keeps them whole.
QFont systemFont()
{
    return SplashArt::arial(12);
}

}

PreferencesWindow *PreferencesWindow::get()
{
    // The QPointer turns null after the window deletes itself on close, so the next call builds a
    // new window.
    static QPointer<PreferencesWindow> window;
    if (!window)
        window = new PreferencesWindow;
    return window;
}

PreferencesWindow::PreferencesWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(492, 311);
    setFont(systemFont());

    TabPanel1 = new QTabWidget(this);
    TabPanel1->setGeometry(20, 14, 452, 269);
    auto *tab = new QWidget;
    TabPanel1->addTab(tab, QStringLiteral("Editor Controls"));
    // The tab's page starts below its tab bar; the controls keep their window positions.
    const QPoint onTab = -QPoint(20, 14) - QPoint(0, TabPanel1->tabBar()->sizeHint().height() + 1);

    struct Row {
        int index;
        const char *label;
        int top;
        QStringList items;
    };
    const Row rows[] = {
        { 0, "Mouse wheel value adjustment:", 79,
          { QStringLiteral("Scroll Down to Increase values"), QStringLiteral("Scroll Up to Increase values") } },
        { 1, "Knob value adjustments", 111,
          { QStringLiteral("Circular motion"), QStringLiteral("Linear - vertical motion"),
            QStringLiteral("Linear -vertical/horizontal") } },
    };
    for (const Row &row : rows) {
        QLabel *label = new QLabel(QString::fromLatin1(row.label), tab);
        label->setGeometry(QRect(QPoint(43, row.top) + onTab, QSize(201, 20)));
        // The labels take slots 4 and 5 of ST; slots 0 to 3 stay null.
        ST[4 + row.index] = label;
        auto *combo = new QComboBox(tab);
        combo->addItems(row.items);
        combo->setGeometry(QRect(QPoint(256, row.top) + onTab, QSize(202, 20)));
        ECcom[row.index] = combo;
    }
    // The song start/stop choice lies outside the window and is never seen.
    ECcom[2] = new QComboBox(this);
    ECcom[2]->addItems({ QStringLiteral("Use MIDI song START/STOP commands"), QStringLiteral("Use SYSEX commands") });
    ECcom[2]->setGeometry(545, 32, 202, 20);

    // The boxes are connected only after their items are added. Adding items to an empty box moves
    // it to index 0 and would otherwise call ECcom_Change while the window is still being built.
    for (int i = 0; i < 3; ++i)
        connect(ECcom[i], &QComboBox::currentIndexChanged, this, [this, i] { ECcom_Change(i); });

    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setGeometry(361, 284, 80, 22);
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, &PreferencesWindow::PushButton1_Action);

    // While the window exists, quitting closes it, so the preferences are written on the way out.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QWidget::close);
}

void PreferencesWindow::Event_Activate()
{
    // Entry 0 is stored as 1 or -1, not as an index: 1 selects the first item and any other value
    // selects the second. Setting the index fires ECcom_Change, which stores the same value back.
    ECcom[0]->setCurrentIndex(EditorPreferences::Pref_Control[0] == 1 ? 0 : 1);
    ECcom[1]->setCurrentIndex(EditorPreferences::Pref_Control[1]);
    ECcom[2]->setCurrentIndex(EditorPreferences::Pref_Control[2]);
}

void PreferencesWindow::ECcom_Change(int index)
{
    const int selected = ECcom[index]->currentIndex();
    // A box with no selection reports -1; nothing is stored in that case.
    if (selected < 0)
        return;
    EditorPreferences::Pref_Control[index] = selected;
    // The wheel direction is stored as a sign: the first item (index 0) becomes 1 and the second
    // (index 1) becomes -1.
    if (index == 0)
        EditorPreferences::Pref_Control[0] = selected == 0 ? 1 : -1;
}

void PreferencesWindow::PushButton1_Action()
{
    close();
}

bool PreferencesWindow::event(QEvent *event)
{
    // Re-reading on every activation makes the boxes show values changed elsewhere while the
    // window was in the background.
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QWidget::event(event);
}

void PreferencesWindow::closeEvent(QCloseEvent *event)
{
    // A close can arrive more than once, for example from the OK button and then from quitting;
    // the flag makes the file get written only once per window.
    if (!m_written) {
        EditorPreferences::ReadWritePref(QStringLiteral("W"));
        m_written = true;
    }
    event->accept();
}
