#pragma once

#include "banks/core/ListGridModel.h"
#include "banks/panels/GridSettings.h"

#include <QList>
#include <QWidget>

#include <functional>

class QMimeData;

// The owner-drawn program list: one row per (bank BN[row], program PR[row])
// slot, with its own scroll bar in the right 20 pixels. It holds no program:
// every cell text is asked of the host at each paint, so repainting is all
// that other code does after changing the bank store. The bank lists, the
// compact picker lists and the template lists are this one class with the
// settings of GridSettings.
class ProgramListGrid : public QWidget {
    Q_OBJECT

public:
    using CaptionSource = std::function<QString(int row, int column)>;

    explicit ProgramListGrid(int style = 0, QWidget *parent = nullptr);
    ProgramListGrid(const GridSettings &settings, QWidget *parent = nullptr);

    // Styles 0 and 1 apply their preset; any other style is only stored and
    // draws nothing.
    void Set_Style(int style);
    void applySettings(const GridSettings &settings);
    const GridSettings &settings() const { return m_settings; }
    int Style() const { return m_settings.Style; }

    void setCaptions(CaptionSource captions) { m_captions = std::move(captions); }
    // The text a cell shows now.
    QString caption(int row, int column) const { return m_captions ? m_captions(row, column) : QString(); }

    // The slot index of the grid: the bank of each of the ten bank lists,
    // negative for a grid that cannot exchange programs.
    int index = -1;
    QList<int> BN;
    QList<int> PR;

    // Shows the given slots, none selected, the first row at the top.
    void fill(const QList<int> &banks, const QList<int> &programs);

    int Rows() const { return m_model.Rows; }
    // Keeps the selection and the scroll position inside the new rows.
    void setRows(int rows);
    int Row() const { return m_model.Row; }
    int TopIndex() const { return m_model.TopIndex; }
    int Value() const { return m_model.Value; }
    int Max() const { return m_model.Max; }
    bool scrollVisible() const { return m_model.scrollVisible; }
    const ListGridModel &model() const { return m_model; }

    // Selects a row from code: no event, no scrolling.
    void ListIndex(int row);
    // Clears the selection and shows the first row.
    void ResetTopIndex();
    void SetPosition(int position);
    void PaintMe() { update(); }

    int find_column(int x) const;
    int get_Row(int y) const { return m_model.get_Row(y); }
    // Where the scroll-bar thumb is drawn, in the grid's coordinates.
    QRect thumbRect() const;

signals:
    void ValueChanged(int row);
    void Pop(int row, int column, int x, int y);
    void Pop_Menu(int row, int column, int x, int y);
    void mouse_DoubleClick();
    // The slot exchange: the first slot (a selection or the start of a
    // drag), the slot under a program drag, and a program dropped here.
    void exchangeSourceA(int index, int row);
    void exchangeSourceB(int index, int row);
    void exchangeDropped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // Runs the platform drag of a program; tests replace it.
    virtual void runDrag(QMimeData *data);

private:
    // The model with the grid's present height; a hidden grid gets its
    // resize event only when shown.
    ListGridModel &state();
    bool press(QMouseEvent *event);
    // Names the slot under a program drag; false for any other item.
    bool programOver(QDropEvent *event);
    void paintRow(QPainter &g, int row, int y) const;
    void paintScrollBar(QPainter &g) const;
    int rowsWidth() const { return std::max(0, width() - 20); }

    GridSettings m_settings;
    ListGridModel m_model;
    CaptionSource m_captions;
    bool m_claimed = false;
    bool m_thumbDrag = false;
    bool m_dragArmed = false;
    bool m_dragStarted = false;
};
