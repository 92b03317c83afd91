#pragma once

#include <QDialog>
#include <QStringList>
#include <QUrl>

class QLabel;
class QPushButton;
class QTimer;

// The About window: version, scrolling credits, the support link, the legal
// notice and an OK button that closes (and destroys) it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    // The About window, created on first use.
    static AboutWindow *get();

    static QUrl supportAddress();

    static constexpr QRect Credlab { 28, 240, 166, 59 };

    QStringList NSS;
    int CR = 0;

    QLabel *StaticText1 = nullptr;
    QLabel *URLCAP = nullptr;
    QPushButton *KwlBut1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QTimer *TimerCr = nullptr;

    void URLCAP_MouseDown();
    void KwlBut1_Changed();
    void TimerCr_Action();
    void Event_Open();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AboutWindow();

    // The splash picture cut to the window.
    QPixmap m_picture;
    QPixmap m_credits;
};
