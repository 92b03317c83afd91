#pragma once

#include <QListWidget>
#include <QStringList>

#include <functional>

class QMimeData;

// A program list of the sound mutator (the kids, the kept offspring): two
// painted columns (number and name) on black, one row selectable, no
// scroll bars of its own. Only selections the user makes raise
// userSelected, so refills and selections by code audition nothing. Rows
// are dragged out under the editor's private drag type with the tag the
// host gives; drops of the accepted tags go back to the host.
class OffspringList : public QListWidget {
    Q_OBJECT

public:
    OffspringList(QRgb textColour, QWidget *parent);

    static constexpr int RowHeight = 16;
    static constexpr int NumberWidth = 45;

    void appendRow(const QString &number, const QString &name);
    QString cellText(int row, int column) const;
    int selectedRow() const;

    // The drag tag for a drag starting at the row, or empty for no drag.
    std::function<QString(int row)> dragTag;
    // A drop carrying one of acceptedTags: its tag.
    std::function<void(const QString &tag)> tagDropped;
    QStringList acceptedTags;
    // Any press, before the list acts on it.
    std::function<void()> pressed;

    // What a drag of the current row carries (the host's dragTag fills the
    // drag buffer), or nullptr when the row is not dragged.
    QMimeData *dragData();

signals:
    void userSelected();
    // The list scrolled by the wheel; the value is its first shown row.
    void wheelScrolled(int topRow);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool accepts(const QMimeData *data) const;
    // Runs a user gesture and tells when it changed the selected row.
    void asUser(const std::function<void()> &gesture);
};
