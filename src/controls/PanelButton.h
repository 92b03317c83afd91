#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>

// The owner-drawn button: a command button (its command number goes to the
// command dispatcher, or 9999 raises Changed), a state display (Value), or a
// pop-up menu button once entries are added.
class PanelButton : public QWidget {
    Q_OBJECT

public:
    explicit PanelButton(QWidget *parent = nullptr, int index = 0);

    // Clicks with a command number go to ParameterChange::SendCommandMessage
    // (control-array index, command, 0, 0) unless a test installs its own.
    using Dispatcher = std::function<void(int index, int command, int, int)>;
    static void setDispatcher(Dispatcher dispatcher);

    int CommandFlag = 0;
    QImage BackG;
    QRgb UpFrame = 0, DnFrame = 0, BackColor = 0, BackColorDn = 0, BackColorOn = 0, ForeColor = 0, ForeColorOn = 0;
    int Style = 0;
    int FontSize = 0;
    int leftOffset = 0;
    int topOffset = 0;
    int Justific = 0;
    bool Value = false;
    QString Caption;
    bool Down = false;
    QStringList Menu_Item {QString()};
    int MenuItemsCount = 0;
    QList<bool> Menu_Check {false};
    QList<bool> Menu_Enabled {true};
    int Tag = 0;
    int Index = 0;

    void SetMe(const QString &caption, int command, int style);
    void SetCaption(const QString &text);
    void SetValue(bool on, QRgb onBack, QRgb onFore);
    void setBounds(int left, int top, int width, int height);
    void AddMenuItem(const QString &text, bool tick, bool ignored = false);
    // Greys out a row (0-based, as PopMenu counts them) that has nothing to do.
    void setMenuItemEnabled(int position, bool enabled);
    void PaintMe();
    void Clicked();
    void SetJustific(int justific, int fontSize, int left, int top);

    // Mouse handling in the button's own coordinates; mouse-down answers
    // whether the release comes back to the button.
    bool Event_MouseDown(int x, int y);
    void Event_MouseUp(int x, int y);

    // Shifts every colour channel by the amount (positive lighter).
    static QImage ChangeBrightnessAbsolute(const QImage &picture, double amount);

signals:
    void OpenMe();
    void Changed();
    void PopMenu(int position);
    void MenuStatus();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void PopUp_Menu(int x, int y);
    void paintFace(QPainter &g);

    bool m_opened = false;
    bool m_tracking = false;
};
