#pragma once

#include <QString>

class QMimeData;

// Items dragged inside the editor travel under one private type whose data
// is the tag of the source ("Program" for a slot of a program list); plain
// text from elsewhere is never taken for one of them.
namespace DragData {

inline constexpr char MimeType[] = "application/x-zevivav6-drag";
inline const QString ProgramTag = QStringLiteral("Program");

QMimeData *make(const QString &tag);
// The source tag, or the empty text when the item is not the editor's.
QString tag(const QMimeData *data);

} // namespace DragData
