#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

// A strip of step columns: each column is drawn into a picture of its own
// and copied onto the strip, so a change redraws one column. Neighbouring
// columns are one pixel apart.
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
    // A fresh picture for each column 0 .. Cols, one pixel narrower than a column.
    void makePictures();
    bool hasPictures() const { return !m_pictures.empty(); }
    // The column's picture, to draw into; copyColumn then shows it.
    QImage &picture(int step);
    void copyColumn(int step);

    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<QImage> m_pictures;
};
