#pragma once

#include "performance/core/PadModel.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

class PanelButton;
class LedCheckBox;
class XYPadField;

// The XY pad: a 170 x 170 field whose mouse position drives up to four
// program parameters, a preset button and four assignment buttons, and the
// "Timed reset" option. Hosts embed it (184 pixels wide) and keep its
// current preset through LoadPad and SavePad.
class XYPad : public QWidget {
    Q_OBJECT

public:
    static constexpr int DesignWidth = 184;
    static constexpr int DesignHeight = 373;

    explicit XYPad(QWidget *parent = nullptr);

    PadModel &model() { return m_model; }
    const PadModel &model() const { return m_model; }

    void Set_Preset(int index);
    void LoadPad(const QByteArray &record);
    QByteArray SavePad() const;
    void SetMousePad(const QString &name, int xa, int xb, int ya, int yb);
    void setSlot(PadModel::Slot slot, int row);

    PanelButton *presetsButton() const { return Presets; }
    PanelButton *assignButton(PadModel::Slot slot) const { return m_assign.at(slot); }
    LedCheckBox *resetButton() const { return ResetB; }
    QWidget *pad() const;
    const QTimer &timer() const { return TimePar; }

    // The milliseconds handed to the model; tests install their own clock.
    using Clock = std::function<qint64()>;
    void setClock(Clock clock) { m_now = std::move(clock); }

    // Gestures on the field, in its own coordinates.
    void padMouseDown();
    void padMouseDrag(int x, int y);
    void padMouseUp(int x, int y);

signals:
    void Event_Pad_Mouse_Up(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PanelButton *makeButton(int left, int top, int width);
    void chooseRow(PadModel::Slot slot);
    void choosePreset();
    void TimePar_Action();
    void redrawPad();

    PadModel m_model;
    XYPadField *P_A_D = nullptr;
    PanelButton *Presets = nullptr;
    std::array<PanelButton *, 4> m_assign {};
    LedCheckBox *ResetB = nullptr;
    QTimer TimePar;
    QElapsedTimer m_clock;
    Clock m_now;
};
