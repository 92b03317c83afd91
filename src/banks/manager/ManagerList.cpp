/*
 * Implements the program lists. The constructor fixes columns, selection and drag modes and
 * installs a colouring delegate. The selection helpers read each row's selected state directly.
 * Drags leave as a copy that carries only a tag obtained from the host's dragTag callback.
 * Incoming drops and contextual clicks are handed to host callbacks rather than changing the list
 * itself.
 */
#include "banks/manager/ManagerList.h"

#include "ui/DragData.h"
#include "ui/AppFont.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

// Text colours by column on black. Selected rows are drawn black on the
// highlight; in a list with `firstOnly` only the row at the selection index
// is, the others keep their colours.
class CellColours : public QStyledItemDelegate {
public:
    // Colours are indexed by column number, and any column past the end of the colour list is
    // drawn white.
    CellColours(QList<QRgb> colours, ManagerList *list)
        : QStyledItemDelegate(list), m_colours(std::move(colours)), m_list(list)
    {
    }
    bool firstOnly = false;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QRgb colour = index.column() < m_colours.size() ? m_colours.at(index.column()) : 0xFFFFFF;
        const bool selected = option->state.testFlag(QStyle::State_Selected);
        // Example: with firstOnly set and rows 3 and 5 selected, selectionIndex() is 3. Row 3 gets
        // black text, while row 5 keeps its column colours on the highlight.
        const bool black = selected && (!firstOnly || index.row() == m_list->selectionIndex());
        const QColor text = black ? QColor(Qt::black) : QColor::fromRgb(colour);
        option->palette.setColor(QPalette::Text, text);
        option->palette.setColor(QPalette::HighlightedText, text);
        // Selected cells get the palette highlight and all others a black background.
        option->backgroundBrush = QBrush(selected ? option->palette.highlight().color() : QColor(Qt::black));
    }

private:
    QList<QRgb> m_colours;
    ManagerList *m_list;
};

}

ManagerList::ManagerList(const QStringList &headings, const QList<int> &widths, QWidget *parent)
    : QTreeWidget(parent)
{
    // The last entry of widths is the hidden index column, so only the columns before it are
    // visible.
    setColumnCount(widths.size());
    setHeaderLabels(headings);
    for (int column = 0; column < widths.size(); ++column)
        setColumnWidth(column, widths.at(column));
    setColumnHidden(widths.size() - 1, true);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setSortIndicatorShown(false);
    setSortingEnabled(false);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list does not take focus from clicks or tabbing.
    setFocusPolicy(Qt::NoFocus);
    setFont(AppFont::systemFont(13));
    setStyleSheet(QStringLiteral("QTreeWidget { background: black; } QTreeView::item { height: 18px; }"));
    // A name of twenty wide letters is longer than its column: it ends in "…".
    setTextElideMode(Qt::ElideRight);
    setProperty("elidesOnPurpose", true);
    // The delegate is parented to the list. The three colours cover the first three columns.
    m_colours = new CellColours({0xFFFFFF, 0x5BD3F7, 0x889FFB}, this);
    setItemDelegate(m_colours);
}

void ManagerList::setBlackOnlyAtSelectionIndex(bool on)
{
    // The cast matches the constructor, which always stores a CellColours in m_colours.
    static_cast<CellColours *>(m_colours)->firstOnly = on;
}

// Scans every top-level row, so rows come out in ascending order and the cost grows with the row
// count.
QList<int> ManagerList::selectedRows() const
{
    QList<int> rows;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->isSelected())
            rows << row;
    }
    return rows;
}

int ManagerList::selectionIndex() const
{
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

void ManagerList::selectRow(int row)
{
    // Clearing first makes this a single selection. A row with no item leaves nothing selected and
    // nothing scrolled.
    clearSelection();
    if (QTreeWidgetItem *item = topLevelItem(row)) {
        item->setSelected(true);
        scrollToItem(item);
    }
}

void ManagerList::setRow(int row, const QStringList &texts)
{
    QTreeWidgetItem *item = topLevelItem(row);
    if (!item)
        return;
    // Only as many columns as texts holds are written; later columns keep their old text.
    for (int column = 0; column < texts.size(); ++column)
        item->setText(column, texts.at(column));
}

QString ManagerList::cellText(int row, int column) const
{
    const QTreeWidgetItem *item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

void ManagerList::startDrag(Qt::DropActions)
{
    // The drag starts from the current item, not the whole selection. With no current item, no
    // dragTag or an empty tag, no drag starts.
    const QTreeWidgetItem *item = currentItem();
    if (!item || !dragTag)
        return;
    const QString tag = dragTag(indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)));
    if (tag.isEmpty())
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(DragData::make(tag));
    // The supported actions passed in are ignored; every drag is a copy that carries only the tag.
    drag->exec(Qt::CopyAction);
}

bool ManagerList::accepts(const QMimeData *data) const
{
    // Accepts either a non-empty private tag or a file whose path passes droppedFile.
    return !DragData::tag(data).isEmpty() || !droppedFile(data).isEmpty();
}

QString ManagerList::droppedFile(const QMimeData *data) const
{
    // Only the first URL is examined. The suffix test ignores letter case, so "A.ABC" matches
    // ".abc", and an empty acceptedExtension matches no file.
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QString path = data->urls().first().toLocalFile();
    return !acceptedExtension.isEmpty() && path.endsWith(acceptedExtension, Qt::CaseInsensitive) ? path : QString();
}

void ManagerList::dragEnterEvent(QDragEnterEvent *event)
{
    if (accepts(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ManagerList::dragMoveEvent(QDragMoveEvent *event)
{
    if (accepts(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ManagerList::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    const QString path = droppedFile(data);
    const QString tag = DragData::tag(data);
    // When the data carries both a file and a tag, the file wins. The drop is accepted even if the
    // matching callback is unset.
    if (path.isEmpty() && tag.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (!path.isEmpty()) {
        if (fileDropped)
            fileDropped(path);
    } else if (tagDropped) {
        tagDropped(tag);
    }
}

void ManagerList::mousePressEvent(QMouseEvent *event)
{
    // pressed runs for every button before the contextual check, so the host learns of the press
    // even when the list then ignores it.
    if (pressed)
        pressed();
    if (event->button() == Qt::RightButton
        || (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::MetaModifier))) {
        if (contextClicked)
            contextClicked(event->globalPosition().toPoint());
        return;
    }
    QTreeWidget::mousePressEvent(event);
}
