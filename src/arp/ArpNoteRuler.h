#pragma once

#include <QImage>
#include <QWidget>

// The note ruler beside the note grid: the names of the grid's rows, in step
// with a grid of the same height, Rows and Offset.
class ArpNoteRuler : public QWidget {
    Q_OBJECT

public:
    explicit ArpNoteRuler(QWidget *parent);

    bool Initialized = false;
    int Offset = 36; // note of the bottom row
    int Rows = 36;

    void InitializeMe();
    // Renders the ruler again (after a change of Offset or Rows) and shows it.
    void PaintMe();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void PaintBack();

    QImage PPP;
};
