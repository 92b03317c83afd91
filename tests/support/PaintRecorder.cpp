/*
 * Records the texts and filled areas a widget paints instead of its pixels. PaintRecorder is the
 * device that render draws on, and it hands QPainter its RecordingEngine. The engine maps every
 * rectangle to device coordinates and keeps fills in paint order. For each text, it works out the
 * colour behind the text's centre from the fills painted earlier. record renders a widget into a
 * fresh recorder and returns the texts.
 */
#include "support/PaintRecorder.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <QWidget>

namespace {

// The colour a brush lays down, or none for a picture.
std::optional<QColor> brushColour(const QBrush &brush)
{
    // A solid brush gives its colour and a gradient the plain average of its stops, so a
    // red-to-blue gradient of two stops counts as (0.5, 0, 0.5); any other brush gives none.
    if (brush.style() == Qt::SolidPattern)
        return brush.color();
    if (const QGradient *gradient = brush.gradient()) {
        const QGradientStops stops = gradient->stops();
        if (stops.isEmpty())
            return std::nullopt;
        double r = 0, g = 0, b = 0, a = 0;
        for (const QGradientStop &stop : stops) {
            r += stop.second.redF();
            g += stop.second.greenF();
            b += stop.second.blueF();
            a += stop.second.alphaF();
        }
        const auto n = static_cast<double>(stops.size());
        return QColor::fromRgbF(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n),
                                static_cast<float>(a / n));
    }
    return std::nullopt;
}

}

class RecordingEngine : public QPaintEngine {
public:
    struct Fill {
        QRectF area;
        std::optional<QColor> colour;
    };

    // Claiming every feature lets QPainter pass drawing calls straight to this engine rather than
    // emulate them.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QList<PaintRecorder::Text> texts;
    QList<Fill> fills;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Nothing is kept here: each draw reads pen, brush, clip and transform from painter() at that
    // moment.
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }

    // Pictures are stored as fills without a colour, so a text over one gets no colour behind it.
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override { fills.append({mapped(r), std::nullopt}); }
    void drawImage(const QRectF &r, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        fills.append({mapped(r), std::nullopt});
    }
    void drawTiledPixmap(const QRectF &r, const QPixmap &, const QPointF &) override
    {
        fills.append({mapped(r), std::nullopt});
    }
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            fill(rects[i]);
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            fill(QRectF(rects[i]));
    }
    void drawPath(const QPainterPath &path) override { fill(path.boundingRect()); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        // A polyline is only an outline and covers nothing; lines and points below are not
        // recorded either.
        if (mode != PolylineMode)
            fill(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
    {
        if (mode != PolylineMode)
            fill(QPolygon(QList<QPoint>(points, points + count)).boundingRect());
    }
    void drawLines(const QLineF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawPoints(const QPointF *, int) override {}
    void drawPoints(const QPoint *, int) override {}

    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        const QFontMetricsF metrics(item.font());
        const QString text = item.text();
        // The advance box starts at the pen position on the baseline and spans from ascent above
        // it to descent below it; tightBoundingRect is relative to the baseline origin, hence the
        // translation by at.
        const QRectF advance(at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(text),
                             metrics.ascent() + metrics.descent());
        const QRectF ink = metrics.tightBoundingRect(text).translated(at);
        PaintRecorder::Text recorded{text, item.font(), mapped(advance), mapped(ink), clip(), widgetArea(), penColour(), {}};
        // Only fills recorded before this text count, so a fill painted over it later does not
        // change what lies behind.
        recorded.behind = behind(recorded.advance.center(), fills.size());
        texts.append(recorded);
    }

private:
    // deviceTransform maps painter coordinates to the recorder's, so every stored rectangle is in
    // device pixels.
    QRectF mapped(const QRectF &r) const { return painter()->deviceTransform().mapRect(r); }

    QColor penColour() const
    {
        const QPen pen = painter()->pen();
        return brushColour(pen.brush()).value_or(pen.color());
    }

    QRectF clip() const
    {
        // With no clip, this huge rectangle stands for unlimited.
        QRectF area(-1e6, -1e6, 2e6, 2e6);
        if (painter()->hasClipping())
            area &= mapped(painter()->clipBoundingRect());
        return area;
    }

    // Qt clips each widget to its own area, apart from the painter's clip.
    QRectF widgetArea() const
    {
        const QRegion area = systemClip();
        return area.isEmpty() ? QRectF(-1e6, -1e6, 2e6, 2e6) : QRectF(area.boundingRect());
    }

    void fill(const QRectF &r)
    {
        const QBrush brush = painter()->brush();
        // A shape drawn with no brush covers nothing.
        if (brush.style() == Qt::NoBrush)
            return;
        // The clipped-away part is cut off, so a fill hidden by the clip cannot lie behind a text.
        fills.append({mapped(r) & clip(), brushColour(brush)});
    }

    // The colour under a point from the fills painted before it, see-through
    // fills blended over what lies below them.
    std::optional<QColor> behind(const QPointF &point, qsizetype before) const
    {
        // Walks back from the newest fill under the point. An opaque fill decides and a picture
        // gives none. A see-through fill is blended over what lies below it, found by recursing
        // with its own index as the bound. A 50% red (1, 0, 0) over opaque blue gives an opaque
        // (0.5, 0, 0.5).
        for (qsizetype i = before - 1; i >= 0; --i) {
            const Fill &f = fills[i];
            if (!f.area.contains(point))
                continue;
            if (!f.colour)
                return std::nullopt;
            if (f.colour->alpha() == 255)
                return f.colour;
            const std::optional<QColor> below = behind(point, i);
            if (!below)
                return std::nullopt;
            const double a = f.colour->alphaF();
            return QColor::fromRgbF(static_cast<float>(f.colour->redF() * a + below->redF() * (1 - a)),
                                    static_cast<float>(f.colour->greenF() * a + below->greenF() * (1 - a)),
                                    static_cast<float>(f.colour->blueF() * a + below->blueF() * (1 - a)));
        }
        return std::nullopt;
    }
};

PaintRecorder::PaintRecorder(QSize size) : m_size(size), m_engine(std::make_unique<RecordingEngine>()) {}

PaintRecorder::~PaintRecorder() = default;

QList<PaintRecorder::Text> PaintRecorder::record(QWidget *widget)
{
    PaintRecorder recorder(widget->size());
    // An empty region renders the whole widget at the recorder's origin, window background and
    // children included.
    widget->render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return recorder.texts();
}

QList<PaintRecorder::Text> PaintRecorder::texts() const
{
    return m_engine->texts;
}

QPaintEngine *PaintRecorder::paintEngine() const
{
    return m_engine.get();
}

int PaintRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return m_size.width();
    case PdmHeight: return m_size.height();
    // Millimetres follow from the 96 dots per inch below: 960 pixels are 254 mm.
    case PdmWidthMM: return m_size.width() * 254 / 960;
    case PdmHeightMM: return m_size.height() * 254 / 960;
    case PdmNumColors: return 0;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return QPaintDevice::metric(metric);
    }
}
