#pragma once

#include <QWidget>


// The simulated instrument display: program number, name, category and the
// connection text.
class InstrumentDisplay : public QWidget {
    Q_OBJECT

public:
    explicit InstrumentDisplay(QWidget *parent);

    QString CurSndT;
    QString CurSndC;
    double ScaleWN = 0;
    QString CurSndN;
    bool ONLINE_V = false;
    bool No_ONLINE = false;

    void setLCD(const QString &name, const QString &category, const QString &number);
    void ScaleMe(double scale);
    void setProg(const QString &text);
    void setCat(const QString &text);
    void setNum(const QString &text);
    void setONLINE(bool online);

    // Opens the rename dialog for the edit buffer; installed by whoever owns it.

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
