#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

// A paint device that keeps what is painted on it instead of pixels: each
// text with its font, colour, place and clip, and each filled area with its
// colour, so that tests can measure texts and their contrast as the
// controls set them.
class PaintRecorder : public QPaintDevice {
public:
    struct Text {
        QString text;
        QFont font;
        QRectF advance; // from the pen position across the advance, ascent to descent
        QRectF ink;     // the glyphs' own outline
        QRectF clip;
        QRectF widgetArea; // the painting widget's own area: nothing shows outside it
        QColor colour;
        std::optional<QColor> behind; // none where a picture lies behind
    };

    explicit PaintRecorder(QSize size);
    ~PaintRecorder() override;

    // Renders the widget with its children and records it.
    static QList<Text> record(QWidget *widget);

    QList<Text> texts() const;
    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    std::unique_ptr<class RecordingEngine> m_engine;
};
