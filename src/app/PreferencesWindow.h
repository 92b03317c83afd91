#pragma once

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The "Preferences" window: the mouse-wheel and knob-drag preferences,
// stored at once when chosen and written to the preference file on close.
class PreferencesWindow : public QWidget {
    Q_OBJECT
public:
    // The Preferences window, created on first use.
    static PreferencesWindow *get();

    QTabWidget *TabPanel1 = nullptr;
    std::array<QLabel *, 6> ST {};
    std::array<QComboBox *, 3> ECcom {};
    QPushButton *PushButton1 = nullptr;

    void PushButton1_Action();
    void ECcom_Change(int index);
    void Event_Activate();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    PreferencesWindow();

    bool m_written = false;
};
