/*
 * Packs a drag source tag into a QMimeData as UTF-8 under the editor's private type, and reads it
 * back only from data carrying that type.
 */
#include "ui/DragData.h"

#include <QMimeData>

namespace DragData {

QMimeData *make(const QString &tag)
{
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(MimeType), tag.toUtf8());
    return data;
}

QString tag(const QMimeData *data)
{
    if (!data || !data->hasFormat(QString::fromLatin1(MimeType)))
        return {};
    return QString::fromUtf8(data->data(QString::fromLatin1(MimeType)));
}

} // namespace DragData
