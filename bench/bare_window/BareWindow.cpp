// The floor of the start-up benchmark: a bare Qt Widgets window filling the screen's work area,
// shown, painted once and ended, as the program is with LUMRA_QUIT_WHEN_PAINTED.
#include "shell/main/QuitWhenPainted.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    new CQuitWhenPainted(window);
    window.show();
    return app.exec();
}
