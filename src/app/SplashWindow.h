#pragma once

#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTimer;

// The splash window: the splash picture in a frameless, shaped window with
// the version, scrolling credits and the legal notice. On the sixth tick of
// its 400 ms timer it shows the main editor window and closes 150 ms later.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // The splash window, created (and opened) on first use.
    static SplashWindow *get();

    static constexpr QRect Credlab { 227, 102, 166, 59 };

    int g3 = 0;
    QImage Pic;
    bool transparent = false; // the window took the picture's shape
    float CR = 0;
    QStringList NSS;

    QTimer *Timer3 = nullptr;
    QTimer *TimerCr = nullptr;
    QTimer *TimerClose = nullptr;
    QLabel *StaticText1 = nullptr;

    void Timer3_Action();
    void TimerCr_Action();
    void TimerClose_Action();
    void Event_Open();
    void InitSplash();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SplashWindow();

    // The splash picture as read, under the credits.
    const QPixmap &backdrop();

    QPixmap m_picture;
    bool m_pictureRead = false;
    QPixmap m_credits;
};

// The "Loading" window: shown and hidden at once during start-up.
class LoadingWindow : public QWidget {
    Q_OBJECT
public:
    static LoadingWindow *get();

private:
    LoadingWindow();
};
