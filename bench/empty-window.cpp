// The reference for the start-up times: a Qt program that shows one empty
// window of the splash's size and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(863, 486);
    window.show();
    return app.exec();
}
