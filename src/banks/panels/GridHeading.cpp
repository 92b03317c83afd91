/*
 * Paints a heading bar for a list grid: a light fill and a bottom rule, then each heading
 * left-aligned in its column with a separator at the column's right edge.
 */
#include "banks/panels/GridHeading.h"
#include "ui/AppFont.h"

#include <QPainter>

GridHeading::GridHeading(const QStringList &headings, const GridSettings &settings, QWidget *parent)
    : QWidget(parent), m_headings(headings), m_settings(settings)
{
}

void GridHeading::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0xE8E8E8));
    g.setPen(QColor(0xA0A0A0));
    g.drawLine(0, height() - 1, width(), height() - 1);
    const QFont font = AppFont::arial(12);
    g.setFont(font);
    int left = 0;
    // The loop stops at whichever comes first, the last heading or six columns. With widths 40 and
    // 140, the separators fall at x 39 and x 179.
    for (int c = 0; c < m_headings.size() && c < 6; ++c) {
        g.setPen(Qt::black);
        g.drawText(QRect(left + 4, 0, std::max(0, m_settings.ColWidth[c] - 4), height()), Qt::AlignVCenter,
                   m_headings[c]);
        left += m_settings.ColWidth[c];
        g.setPen(QColor(0xA0A0A0));
        g.drawLine(left - 1, 2, left - 1, height() - 3);
    }
}
