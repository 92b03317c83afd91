/*
 * Implements the list: each row is one item whose text is the number and whose NameRole data is
 * the name, painted as two columns by OffspringCells. Mouse and key events run through asUser,
 * which compares the selected row before and after, so only user gestures emit userSelected. Drags
 * go through DragData tags: dragTag decides what a row carries, acceptedTags filters drops, and
 * tagDropped receives the tag.
 */
#include "soundtools/OffspringList.h"

#include "ui/DragData.h"
#include "ui/AppFont.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

constexpr int NameRole = Qt::UserRole;

// Black cells, the text black on the selected row and in the list's colour
// on the others, over the style's selection highlight.
class OffspringCells : public QStyledItemDelegate {
public:
    OffspringCells(QRgb colour, QObject *parent) : QStyledItemDelegate(parent), m_colour(colour) {}

    // The number fills the first NumberWidth pixels, indented by 3, and the name starts at
    // NumberWidth.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->fillRect(option.rect, selected ? option.palette.highlight().color() : QColor(Qt::black));
        painter->setPen(selected ? QColor(Qt::black) : QColor::fromRgb(m_colour));
        painter->setFont(option.font);
        QRect number = option.rect;
        number.setWidth(OffspringList::NumberWidth);
        QRect name = option.rect;
        name.setLeft(option.rect.left() + OffspringList::NumberWidth);
        painter->drawText(number.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data(Qt::DisplayRole).toString());
        painter->drawText(name, Qt::AlignVCenter | Qt::AlignLeft, index.data(NameRole).toString());
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // Every row is RowHeight high, matching the uniform item sizes set on the list.
        return {option.rect.width(), OffspringList::RowHeight};
    }

private:
    QRgb m_colour;
};

}

OffspringList::OffspringList(QRgb textColour, QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setUniformItemSizes(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setDropIndicatorShown(false);
    setFrameShape(QFrame::NoFrame);
    const QFont font = AppFont::systemFont(12);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::black);
    setPalette(colours);
    // The delegate is parented to the list, so the list owns it.
    setItemDelegate(new OffspringCells(textColour, this));
}

void OffspringList::appendRow(const QString &number, const QString &name)
{
    auto *item = new QListWidgetItem(number);
    item->setData(NameRole, name);
    addItem(item);
}

QString OffspringList::cellText(int row, int column) const
{
    const QListWidgetItem *cell = item(row);
    if (!cell)
        return {};
    // Column 0 is the number and any other column the name; a missing row gives an empty string.
    return column == 0 ? cell->text() : cell->data(NameRole).toString();
}

int OffspringList::selectedRow() const
{
    const QList<QListWidgetItem *> items = selectedItems();
    // Returns -1 when nothing is selected.
    return items.isEmpty() ? -1 : row(items.first());
}

void OffspringList::asUser(const std::function<void()> &gesture)
{
    const int before = selectedRow();
    gesture();
    if (selectedRow() != before)
        emit userSelected();
}

void OffspringList::mousePressEvent(QMouseEvent *event)
{
    // The hook runs before the base class can change the selection.
    if (pressed)
        pressed();
    asUser([&] { QListWidget::mousePressEvent(event); });
}

void OffspringList::keyPressEvent(QKeyEvent *event)
{
    asUser([&] { QListWidget::keyPressEvent(event); });
}

void OffspringList::wheelEvent(QWheelEvent *event)
{
    QListWidget::wheelEvent(event);
    // Scrolling is per item, so the value sent is the index of the first shown row.
    emit wheelScrolled(verticalScrollBar()->value());
}

QMimeData *OffspringList::dragData()
{
    // No dragTag, or an empty tag for the current row, means no drag starts.
    if (!dragTag)
        return nullptr;
    const QString tag = dragTag(currentRow());
    return tag.isEmpty() ? nullptr : DragData::make(tag);
}

void OffspringList::startDrag(Qt::DropActions)
{
    QMimeData *data = dragData();
    if (!data)
        return;
    // The drag is parented to the list and always offers a copy.
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

bool OffspringList::accepts(const QMimeData *data) const
{
    const QString tag = DragData::tag(data);
    // An empty tag is refused even when acceptedTags holds one.
    return !tag.isEmpty() && acceptedTags.contains(tag);
}

void OffspringList::dragEnterEvent(QDragEnterEvent *event)
{
    // Entering uses the same test as moving, so a refused drag is ignored from its first event.
    dragMoveEvent(event);
}

void OffspringList::dragMoveEvent(QDragMoveEvent *event)
{
    if (accepts(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void OffspringList::dropEvent(QDropEvent *event)
{
    if (!accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The tag is read again from the drop's data and handed on only when the host set tagDropped.
    if (tagDropped)
        tagDropped(DragData::tag(event->mimeData()));
}
