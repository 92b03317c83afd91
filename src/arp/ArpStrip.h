#pragma once

#include <QWidget>

#include <vector>

class QPainter;

// A strip of step columns, each drawn from the strip's values when it is
// painted, so a change redraws one column. Neighbouring columns are one
// pixel apart. A column stays black until it is shown.
class ArpStrip : public QWidget {
    Q_OBJECT

public:
    int Cols = 32;

    // Step under x, held in 0 .. Cols - 1.
    int getCol(int x) const;

protected:
    explicit ArpStrip(QWidget *parent);

    float columnWidth() const;
    int columnLeft(int step) const;
    // Columns 0 .. Cols, one pixel narrower than a column, all black.
    void makeColumns();
    bool hasColumns() const { return !m_shown.empty(); }
    // Draws the column from now on and repaints it.
    void showColumn(int step);
    // Draws one shown column over its black; the painter's origin is the
    // column's top left and it draws only inside the column.
    virtual void paintColumn(QPainter &painter, int step) const = 0;

    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<bool> m_shown;
    QSize m_columnSize;
};
