#pragma once

#include <QTreeWidget>

#include <functional>

class QStyledItemDelegate;

// One of the bank manager's two program lists: a heading row, a hidden last
// column with each row's index, several rows selectable, no sorting. Rows
// are dragged out under the editor's private drag type with the tag the
// host gives; drops of that type, and of files of one extension, go back
// to the host. A contextual click goes to the host instead of the list.
class ManagerList : public QTreeWidget {
    Q_OBJECT

public:
    ManagerList(const QStringList &headings, const QList<int> &widths, QWidget *parent);

    // The drag tag for a drag starting at the row, or empty for no drag.
    std::function<QString(int row)> dragTag;
    // A private drag dropped: its tag.
    std::function<void(const QString &tag)> tagDropped;
    // A file of the accepted extension dropped: its path.
    std::function<void(const QString &path)> fileDropped;
    // A contextual click at a screen point.
    std::function<void(const QPoint &at)> contextClicked;
    // Any press, before the list acts on it.
    std::function<void()> pressed;
    QString acceptedExtension;   // with its dot

    // The selected rows in row order, and the first of them (-1 for none).
    QList<int> selectedRows() const;
    int selectionIndex() const;
    void selectRow(int row);
    // Sets a row's texts, the hidden index column included.
    void setRow(int row, const QStringList &texts);
    QString cellText(int row, int column) const;
    // Only the row at the selection index gets black text (the bank list).
    void setBlackOnlyAtSelectionIndex(bool on);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool accepts(const QMimeData *data) const;
    QString droppedFile(const QMimeData *data) const;

    QStyledItemDelegate *m_colours = nullptr;
};
