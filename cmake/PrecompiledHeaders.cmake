# Headers parsed once per library instead of once per source file. Only the
# layer libraries use them: a test program has one source of its own and a
# moc file that is mostly empty, and loading the large precompiled file
# costs those about as much as it saves. Each
# layer gets only what it may include: the core sees Qt Core alone, so a
# precompiled header never lets core code build against a widget class it
# does not include. Configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to
# check that every file includes what it uses.

set(ZV_PCH_CORE
  <array> <algorithm> <functional> <memory> <optional> <vector>
  <QByteArray> <QList> <QObject> <QString> <QStringList>)
set(ZV_PCH_GUI ${ZV_PCH_CORE}
  <QImage> <QKeyEvent> <QLabel> <QMenu> <QMouseEvent> <QPainter> <QPixmap>
  <QPointer> <QPushButton> <QTimer> <QWidget>)
