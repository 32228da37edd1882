#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Lumra");
    QMainWindow window;
    window.setWindowTitle("Lumra");
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
