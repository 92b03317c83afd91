#pragma once

#include "performance/core/PianoKeys.h"

#include <QString>
#include <QWidget>

// The small keyboard: all 128 keys in one picture, the pressed key drawn
// over it, and the key under the hovering mouse reported with ShowKey.
class SmallKeyboard : public QWidget {
    Q_OBJECT

public:
    explicit SmallKeyboard(QWidget *parent = nullptr);

    SmallKeyboardKeys &keys() { return m_keys; }
    // A key name written over the keyboard; the next ShowKey redraws under it.
    void showName(const QString &text);
    QString shownName() const { return m_name; }

signals:
    void KeyOFF(int key);
    void KeyON(int key);
    void ShowKey(int key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    SmallKeyboardKeys m_keys;
    QString m_name;
    bool m_pressed = false;
};
