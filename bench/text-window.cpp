// The second reference for the start-up times: a window of the splash's size
// that, like the splash, draws a line of text into its picture before it is
// shown and carries a text label. Beside the empty window it shows what
// setting up the fonts costs before the first paint.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace {

class PictureWindow : public QWidget
{
public:
    explicit PictureWindow(const QImage &picture) : m_picture(picture) { resize(picture.size()); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_picture);
    }

private:
    QImage m_picture;
};

}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QImage picture(863, 486, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        painter.setFont(QFont(QStringLiteral("Arial"), 12));
        painter.setPen(Qt::white);
        painter.drawText(200, 20, QStringLiteral("Version. 1.0"));
    }
    PictureWindow window(picture);
    QLabel notice(QStringLiteral("A line of text"), &window);
    notice.setGeometry(452, 242, 299, 21);
    window.show();
    return app.exec();
}
